// The operating-system values the framework reads: environment variables,
// two registry values, the program's path, the working directory and the
// monitors. On Windows they are the real ones; elsewhere they are mapped to
// their nearest equivalents (APPDATA -> XDG data home, USERPROFILE -> $HOME,
// TEMP -> $TMPDIR or /tmp, no registry).
//
// Tests replace the whole set with a PlatformFake so that nothing reaches the
// real home folder or the real environment.
#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

struct ScreenArea {
  QRect geometry;   // the monitor's bounds on the virtual desktop
  QRect workArea;   // the bounds without task bars
};

struct PlatformFake {
  // The complete environment: a variable missing here is unset.
  QHash<QString, QString> environment;
  std::optional<QString> logonUserName;  // registry "Network\Logon", value "Username"
  std::optional<QString> spoolFolder;    // registry "DefaultSpoolDirectory"
  QString programPath;
  QString workingFolder;
  QList<ScreenArea> screens;  // the primary monitor first
  bool windows = false;       // answer as the Windows platform would
};

// Installs the fake (not owned; nullptr returns to the real platform).
void installPlatformFake(const PlatformFake* fake);

namespace platform {

bool isWindows();

// The environment variable, or the empty string when unset.
QString environment(const QString& name);

// Folders come with forward slashes and without a trailing separator.
QString appData();
QString userProfile();
QString temp();
QString winDir();
QString computerName();
QString userDomain();
QString userName();

// Registry values; nothing when the key cannot be opened.
std::optional<QString> logonUserName();
std::optional<QString> spoolFolder();

QString programPath();    // full path of the running program
QString workingFolder();  // the current working directory
QList<ScreenArea> screens();

// A file whose read-only attribute (owner write permission) is off. Checked
// on the permission bits rather than by access(), which says yes to root.
bool isReadOnlyFile(const QString& path);

}  // namespace platform
