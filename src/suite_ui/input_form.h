// TInputForm: the suite's single-line input. The prompt stands in the
// header; the field is a combo box whose list holds the input history.
// Made on first use and kept for the rest of the run. What the field starts
// with and what is remembered afterwards are the rules of input_prompt.h.
#pragma once

#include <QComboBox>
#include <QPushButton>

#include "suite_ui/dialog_form.h"
#include "framework/message_seam.h"

class TInputForm : public TDialogForm {
  Q_OBJECT

 public:
  explicit TInputForm(QWidget* parent = nullptr);

  // Sets the window up for a prompt; `text` is what the field shows.
  void prepare(const QString& prompt, const QString& text);
  // The field's text, and whether "O&k" closed the window.
  InputAnswer answer() const { return {Edit1->currentText(), confirmed_}; }

  void BitBtn1Click();
  void CloseImageClick() override;

  QWidget* Panel1;
  QComboBox* Edit1;
  QPushButton* BitBtn1;

 signals:
  void closed();

 protected:
  void FormShow();
  void FormClose() override;
  bool FormKeyDown(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool confirmed_ = false;
};

// The input window of the run, made on first use.
TInputForm& inputForm();
// Asks modally with the real window.
InputAnswer askInputWithForm(const QString& prompt, const QString& text);
