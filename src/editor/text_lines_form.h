// TTextLinesForm ("Tekstlinjer"): the lines of a text frame in a memo and
// whether the text is framed ("Ramme"). Shown on a text, it returns the text
// as the memo holds it when it closes, however it is closed. Made on first
// use and kept for the run; the edit-text tool, new text frames, the list's
// text-line editing and the import dialog share it.
#pragma once

#include "suite_ui/dialog_form.h"

class QCheckBox;
class QPlainTextEdit;

class TTextLinesForm : public TDialogForm {
  Q_OBJECT

 public:
  explicit TTextLinesForm(QWidget* parent = nullptr);

  // The memo and "Ramme" filled from the text.
  void showText(const QString& text);
  // The memo's lines joined, framed when "Ramme" is ticked.
  QString text() const;

  QPlainTextEdit* Memo;
  QCheckBox* FrameBox;  // "Ramme"

 signals:
  void closed();

 protected:
  void FormClose() override;
};

TTextLinesForm& textLinesForm();
// Shows the window modally on the text and returns the text it closed with.
QString editTextLines(const QString& text);
