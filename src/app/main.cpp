// rennograf: the desktop editor. Starts the framework, installs the suite's
// dialogs as the answer to every question, and shows the editor window on
// the diagram of the command line (or the last one used).
#include <QApplication>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include "editing/editor_command_line.h"
#include "editor/autosave_controller.h"
#include "editor/menu_script.h"
#include "editor/pipe_draw_form.h"
#include "editor/print_dialog_setup.h"
#include "editor/progress_dialog.h"
#include "editor/screenshot.h"
#include "editor/tfm_form.h"
#include "framework/console_answers.h"
#include "framework/message_seam.h"
#include "framework/startup.h"
#include "output/printer_setup.h"
#include "output/text_print.h"
#include "render/walker.h"
#include "suite_ui/editor_icons.h"
#include "suite_ui/text_print_hook.h"
#include "suite_ui/widget_message_handler.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The desktop finds the menu entry, and with it the icon, by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("rennograf"));
  QApplication::setWindowIcon(editorIcon(QStringLiteral("rennograf")));
  const QStringList arguments = app.arguments().mid(1);
  const EditorCommandLine commandLine = parseEditorCommandLine(arguments);
  if (!commandLine.error.isEmpty()) {
    QTextStream(stderr) << commandLine.error << Qt::endl;
    return 2;
  }
  // A screenshot run asks nothing and writes no configuration.
  const bool screenshot = !commandLine.screenshot.isEmpty();
  FrameworkSession framework(arguments, screenshot ? RunMode::ReadOnly : RunMode::Editor);
  WidgetMessageHandler widgets;
  ScriptedMessageHandler noUser;
  // Answers given ahead replace the dialogs (scripts and tests).
  const QString scriptedAnswers = qEnvironmentVariable("RENNOGRAF_ANSWERS");
  const std::optional<std::deque<bool>> answers = parseYesNoAnswers(scriptedAnswers);
  if (!answers) {
    QTextStream(stderr) << QStringLiteral("Ukjende svar i RENNOGRAF_ANSWERS: ") << scriptedAnswers << Qt::endl;
    return 2;
  }
  ConsoleAnswers console(*answers);
  MessageHandler* user = qEnvironmentVariableIsSet("RENNOGRAF_ANSWERS") ? static_cast<MessageHandler*>(&console)
                                                                          : &widgets;
  ScopedMessageHandler handler(screenshot ? static_cast<MessageHandler*>(&noUser) : user);

  // Printing asks the user through the system's print dialog; a screenshot run prints nothing.
  ScopedPrinterSetupHandler printerSetup(screenshot ? PrinterSetupHandler()
                                                    : PrinterSetupHandler(showPrintDialogSetup));
  setTextPrintHook([](const QString& title, const QString& text, bool toPdf) { printText(title, text, toPdf); });
  TPipeDrawForm form(theWalker(), commandLine.files);
  if (screenshot) form.autosave().setActive(false);
  else form.autosave().watchSignals();
  // Long work shows its progress over the window; a screenshot run shows none.
  DialogProgress progress(&form);
  ScopedProgressReporter progressReporter(screenshot ? nullptr : &progress);
  // Without a window manager nobody maximises the window: it takes the
  // screen's work area itself.
  if (QScreen* screen = QGuiApplication::primaryScreen()) form.setGeometry(screen->availableGeometry());
  form.showMaximized();
  // One tag builder is made at start-up and kept hidden; the menu makes new ones.
  TTFMform hiddenTagBuilder;
  if (screenshot) {
    QTimer::singleShot(0, &form, [&] { app.exit(takeScreenshot(form, commandLine) ? 0 : 1); });
  } else if (qEnvironmentVariableIsSet("RENNOGRAF_RUN_MENU")) {
    QTimer::singleShot(0, &form, [&] {
      const QString missing = runMenuItems(form, qEnvironmentVariable("RENNOGRAF_RUN_MENU").split(u'\n', Qt::SkipEmptyParts));
      if (missing.isEmpty()) return;
      QTextStream(stderr) << QStringLiteral("Finn ikkje menyvalet ") << missing << Qt::endl;
      app.exit(1);
    });
  }
  return app.exec();
}
