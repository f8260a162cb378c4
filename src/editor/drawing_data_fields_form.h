// TDrawingDataFieldsForm: the title-fields window "Teikningsdata". Its
// fields hold the drawing's title block texts while the program runs: a
// loaded document's TITLEFIELDS line fills them, a save builds the line from
// them, a new diagram empties them. There is no OK or cancel: whatever the
// fields hold when the document is saved is written.
//
// Made at start-up after the editor window and kept for the whole run.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "document/section_lines.h"
#include "suite_ui/dialog_form.h"

class TDrawingDataFieldsForm : public TDialogForm {
  Q_OBJECT

 public:
  explicit TDrawingDataFieldsForm(QWidget* parent = nullptr);

  // Fills the fields from a TITLEFIELDS line; any other line changes nothing.
  void ReadTitleFields(const QString& line);
  // The line for a save. An empty revision becomes "1" and an empty first
  // date today, and the fields show them; the rest stays as typed.
  QString BuildTitleFieldsLine(const QDateTime& now = QDateTime::currentDateTime());
  void ClearTitleFields();
  // Shows when the document was last written, from the line it was written with.
  void ShowSaved(const QString& line);

  // The fields as a value.
  TitleFields fields() const;

  QLineEdit* eNo;
  QLineEdit* eTitle;
  QLineEdit* eDate;
  QLineEdit* eRev;
  QLineEdit* eRevBy;
  QLineEdit* eRevDate;
  QLineEdit* eCons;
  QLineEdit* eApproved;
  QLineEdit* eConsDate;
  QLineEdit* eApprovedDate;
  QLineEdit* eText1;
  QLineEdit* eText2;
  QLabel* lRev;

 private:
  void buildControls();
  void setFields(const TitleFields& values);
};
