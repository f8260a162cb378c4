// TDiagramImportForm ("Import"): the reference that ties another diagram to
// the selected object ("Referanse:") and that diagram's file ("Filnamn:",
// chosen with "..." in the editor's open dialog). "Legg til import" closes it
// only when both fields hold text that can stand in an INSERT line; any other
// way of closing it counts as cancelled. Made on first use and kept.
#pragma once

#include "suite_ui/dialog_form.h"

class QLineEdit;
class QPushButton;

class TDiagramImportForm : public TDialogForm {
  Q_OBJECT

 public:
  explicit TDiagramImportForm(QWidget* parent = nullptr);

  // Shows the window modally. "Referanse:" starts with `reference` (the
  // panel's XREF), "Filnamn:" empty; a file chosen with "..." is named
  // relative to `diagramFolder`. True when left with "Legg til import".
  bool Execute(const QString& reference, const QString& diagramFolder);
  QString reference() const;
  QString fileName() const;

  // Event handlers, public so that the window can be driven without a mouse.
  void FileButtonClick();
  void OkButtonClick();
  void CloseImageClick() override;

  QLineEdit* RefEdit;       // "Referanse:"
  QLineEdit* FileNameEdit;  // "Filnamn:"
  QPushButton* FileButton;  // "..."
  QPushButton* OkButton;    // "Legg til import"

 signals:
  void closed();

 protected:
  void FormClose() override;
  bool FormKeyDown(QKeyEvent* event) override;

 private:
  QString folder_;
  bool confirmed_ = false;
};
