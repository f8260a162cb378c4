// The title-fields window and the print window as the owners of a
// document's head lines 1 and 2: the editor's file commands build and read
// those lines through them. Made by the editor window, which it then serves:
// the menu item "Tittelfelt", the tree's "[Tittelfelt]" and
// "[Utskriftsoppsett]" nodes and the print command call in here.
//
// The title-fields window is made at once; the print window when first
// needed (a load, a save, a new diagram or the print dialog) and kept. Its
// settings go straight into the canvas walker's print settings.
#pragma once

#include <QObject>

#include "editing/head_sections.h"

class TDiagramPrintForm;
class TDrawingDataFieldsForm;
class TPipeDrawForm;

class TitlePrintWindows : public QObject, public HeadSections {
  Q_OBJECT

 public:
  // Installs itself as the owner of the head lines and wires "Tittelfelt".
  explicit TitlePrintWindows(TPipeDrawForm& form);

  // Shows the title fields without blocking the editor; the document counts
  // as changed, since the user is about to edit them.
  void ShowTitleFields();
  // Runs the print dialog modally; true when the user chose "Skriv ut".
  bool ExecutePrintDialog();

  TDrawingDataFieldsForm& drawingDataFields() { return *fields_; }
  // The print window, made now when it does not exist yet.
  TDiagramPrintForm& printForm();
  bool hasPrintForm() const { return print_ != nullptr; }

  QString titleFieldsLine() override;
  void readTitleFields(const QString& line) override;
  void clearTitleFields() override;
  QString printSettingsLine() override;
  bool applyPrintSettings(const QString& line) override;
  void titleFieldsWritten(const QString& line) override;

 private:
  TPipeDrawForm& form_;
  TDrawingDataFieldsForm* fields_ = nullptr;
  TDiagramPrintForm* print_ = nullptr;
};
