#include "suite_ui/widget_message_handler.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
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

// A file dialog of the question's kind; the answer is the chosen file, or
// empty when the dialog was cancelled.
QString askFileName(const FileQuestion& q, QFileDialog::AcceptMode mode) {
  if (!canShowModalWidgets()) return {};
  QFileDialog dialog(nullptr, q.caption, q.folder, q.filter);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!q.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(q.defaultSuffix);
  if (!q.selectedFilter.isEmpty()) dialog.selectNameFilter(q.selectedFilter);
  if (mode == QFileDialog::AcceptSave && !q.folder.isEmpty()) dialog.selectFile(q.folder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

QString WidgetMessageHandler::askOpenFileName(const FileQuestion& q) { return askFileName(q, QFileDialog::AcceptOpen); }

QString WidgetMessageHandler::askSaveFileName(const FileQuestion& q) { return askFileName(q, QFileDialog::AcceptSave); }

// Qt's own (non-native) save dialog, so that the encoding list can sit under
// the file type list as one more row of its grid.
FileAnswer WidgetMessageHandler::askSaveFileAndEncoding(const FileQuestion& q) {
  if (!canShowModalWidgets()) return {};
  QFileDialog dialog(nullptr, q.caption, q.folder, q.filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!q.folder.isEmpty()) dialog.selectFile(q.folder);
  auto* encodings = new QComboBox(&dialog);
  encodings->addItems(q.encodings);
  encodings->setCurrentText(q.encoding);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Teiknsett:"), &dialog), row, 0);
    grid->addWidget(encodings, row, 1);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return {dialog.selectedFiles().first(), encodings->currentText()};
}

std::optional<QFont> WidgetMessageHandler::askFont(const QFont& initial) {
  if (!canShowModalWidgets()) return std::nullopt;
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, initial);
  if (!ok) return std::nullopt;
  return font;
}
