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

namespace {

QString askFileName(const FileQuestion& q, QFileDialog::AcceptMode mode) {
  if (!canShowModalWidgets()) return {};
  QFileDialog dialog(nullptr, q.caption, q.folder, q.filter);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(q.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString WidgetMessageHandler::askOpenFileName(const FileQuestion& q) { return askFileName(q, QFileDialog::AcceptOpen); }

QString WidgetMessageHandler::askSaveFileName(const FileQuestion& q) { return askFileName(q, QFileDialog::AcceptSave); }
