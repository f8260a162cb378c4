#include "suite_ui/widget_message_handler.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "suite_ui/input_form.h"
#include "suite_ui/yes_no_form.h"

// Modal widgets need a QApplication and a platform a user can see; the
// offscreen and minimal platforms would wait for an answer nobody can give.
bool canShowModalWidgets() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1StringView("offscreen") && platform != QLatin1StringView("minimal");
}

void WidgetMessageHandler::showMessage(const QString& caption, const QString& text) {
  if (!canShowModalWidgets()) return writeToConsole(caption, text);
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
  box.exec();
}

bool WidgetMessageHandler::askYesNo(const QString& question, bool defaultAnswer) {
  if (!canShowModalWidgets()) {
    writeToConsole({}, question);
    return defaultAnswer;
  }
  return askYesNoWithForm(question, defaultAnswer);
}

InputAnswer WidgetMessageHandler::askInput(const QString& prompt, const QString& defaultText) {
  if (!canShowModalWidgets()) {
    writeToConsole({}, prompt);
    return {defaultText, true};
  }
  return askInputWithForm(prompt, defaultText);
}

QString WidgetMessageHandler::askOpenFileName(const FileQuestion& q) {
  if (!canShowModalWidgets()) return {};
  return QFileDialog::getOpenFileName(nullptr, q.caption, q.folder, q.filter);
}

QString WidgetMessageHandler::askSaveFileName(const FileQuestion& q) {
  if (!canShowModalWidgets()) return {};
  return QFileDialog::getSaveFileName(nullptr, q.caption, q.folder, q.filter);
}
