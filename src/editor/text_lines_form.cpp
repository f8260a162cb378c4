/*
 * Implements the shared text-lines window and a blocking call that edits a text in it. showText
 * splits a text into lines and a frame flag, and text() joins them back. editTextLines shows the
 * single instance application-modal and runs a local event loop until FormClose emits closed.
 */
#include "editor/text_lines_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "editing/text_lines.h"

TTextLinesForm::TTextLinesForm(QWidget* parent)
    : TDialogForm(QStringLiteral("TextLinesForm"), QRect(0, 0, 360, 320), parent) {
  setHeaderText(QStringLiteral("Tekstlinjer"));
  Memo = new QPlainTextEdit(ClientPanel);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  FrameBox = new QCheckBox(QStringLiteral("Ramme"), ClientPanel);
  FrameBox->setObjectName(QStringLiteral("FrameBox"));
  FrameBox->setChecked(true);
  auto* column = new QVBoxLayout(ClientPanel);
  column->setContentsMargins(10, 8, 10, 10);
  column->addWidget(Memo, 1);
  column->addWidget(FrameBox);
}

void TTextLinesForm::showText(const QString& text) {
  const TextLines lines = splitFrameText(text);
  Memo->clear();
  FrameBox->setChecked(lines.framed);
  Memo->setPlainText(lines.lines.join(u'\n'));
}

QString TTextLinesForm::text() const {
  return joinFrameText({Memo->toPlainText().split(u'\n'), FrameBox->isChecked()});
}

void TTextLinesForm::FormClose() {
  TDialogForm::FormClose();
  emit closed();
}

TTextLinesForm& textLinesForm() {
  // QPointer becomes null if the window is deleted, so a later call builds a new window instead of
  // using a dangling pointer.
  static QPointer<TTextLinesForm> form;
  if (!form) {
    form = new TTextLinesForm;
    // Windows must go before the application object does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, &QObject::deleteLater);
  }
  return *form;
}

QString editTextLines(const QString& text) {
  TTextLinesForm& form = textLinesForm();
  form.showText(text);
  QEventLoop loop;
  QObject::connect(&form, &TTextLinesForm::closed, &loop, &QEventLoop::quit);
  form.setWindowModality(Qt::ApplicationModal);
  form.show();
  form.raise();
  form.activateWindow();
  form.Memo->setFocus();
  // Blocks here, with events still processed, until the closed signal quits the loop.
  loop.exec();
  return form.text();
}
