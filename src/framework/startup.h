// The framework's start-up and exit sequences, which the programs' `main`
// functions run around their windows:
//
//   QApplication app(argc, argv);
//   FrameworkSession framework(app.arguments().mid(1), RunMode::Editor);
//   ... create the windows, return app.exec() ...
//
// (or startFramework / finishFramework called by hand).
//
// Start-up initialises the basic helpers, finds and opens the configuration
// file, starts the log and writes its first lines. The exit writes the
// configuration back (unless read-only), may clear temporary files, and
// last of all saves the log.
#pragma once

#include <QString>
#include <QStringList>

enum class RunMode {
  Editor,    // the desktop program: reads and writes the configuration
  ReadOnly,  // the headless renderer: reads the configuration, writes no file
};

struct CommandLineSwitches {
  bool debug = false;    // "--debug": verbose logging for this run
  bool install = false;  // "-install": verbose, and the folder tree is created
  QString userOverride;  // the argument after "--user"
};

// Every argument is compared exactly with the options; an option's value is
// itself compared with the options like any other argument.
CommandLineSwitches parseCommandLine(const QStringList& arguments);

// `arguments` are the command-line arguments without the program name.
void startFramework(const QStringList& arguments, RunMode mode);
void finishFramework();

// Runs the start-up sequence when made and the exit sequence when it goes
// out of scope. Made right after the application object and before the
// windows, it ends after every window is gone, as the exit must.
class FrameworkSession {
 public:
  FrameworkSession(const QStringList& arguments, RunMode mode) { startFramework(arguments, mode); }
  ~FrameworkSession() { finishFramework(); }
  FrameworkSession(const FrameworkSession&) = delete;
  FrameworkSession& operator=(const FrameworkSession&) = delete;
};

// Forgets everything the framework holds (store, flags, log, user name,
// trace), as at program start; lets tests run several programs in one process.
void resetFramework();
