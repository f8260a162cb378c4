/*
 * Holds the drawing's title block texts in twelve line edits and converts them to and from a
 * TitleFields value. fields and setFields copy between the edits and that value. ReadTitleFields
 * and BuildTitleFieldsLine use the section-line helpers, and lRev shows when the document was last
 * saved.
 */
#include "editor/drawing_data_fields_form.h"

#include <QGridLayout>

#include "suite_ui/dialog_palette.h"

namespace {

// Starting geometry passed to TDialogForm.
constexpr int kFormWidth = 660;
constexpr int kFormHeight = 400;
const QString kSavedCaption = QStringLiteral("Sist lagra: ");

}  // namespace

TDrawingDataFieldsForm::TDrawingDataFieldsForm(QWidget* parent)
    : TDialogForm(QStringLiteral("TDrawingDataFieldsForm"), QRect(0, 0, kFormWidth, kFormHeight), parent) {
  setHeaderText(QStringLiteral("Tittelfelt / teikningsdata"));
  setWindowTitle(QStringLiteral("Teikningsdata"));
  buildControls();
}

// The fields stand as on the printed title block: the number and title on
// their own rows, each name beside its date, the two free texts at the end.
void TDrawingDataFieldsForm::buildControls() {
  auto* grid = new QGridLayout(ClientPanel);
  grid->setContentsMargins(18, 14, 18, 14);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(8);
  // Columns 1 and 3 hold the edits and share spare width in a 3 to 2 ratio; caption columns 0 and
  // 2 get no stretch.
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(3, 2);

  auto field = [this] { return new QLineEdit(ClientPanel); };
  eNo = field();
  eTitle = field();
  eDate = field();
  eRev = field();
  eRevBy = field();
  eRevDate = field();
  eCons = field();
  eApproved = field();
  eConsDate = field();
  eApprovedDate = field();
  eText1 = field();
  eText2 = field();

  // The caption goes in the given column when there is one, and the edit one column to the right
  // spanning span columns; a span of 3 covers columns 1 to 3.
  auto add = [&](int row, int column, const char* caption, QLineEdit* edit, int span) {
    if (caption) grid->addWidget(new QLabel(QString::fromUtf8(caption), ClientPanel), row, column);
    grid->addWidget(edit, row, column + 1, 1, span);
  };
  add(0, 0, "Nummer:", eNo, 3);
  add(1, 0, "Tittel:", eTitle, 3);
  add(2, 0, "Dato:", eDate, 1);
  add(2, 2, "Revisjon:", eRev, 1);
  add(3, 0, "Revidert av:", eRevBy, 1);
  add(3, 2, "Dato:", eRevDate, 1);
  add(4, 0, "Teikna av:", eCons, 1);
  add(4, 2, "Dato:", eConsDate, 1);
  add(5, 0, "Godkjent av:", eApproved, 1);
  add(5, 2, "Dato:", eApprovedDate, 1);
  add(6, 0, "Tekst:", eText1, 3);
  // The second free text has no caption and sits directly under the first.
  add(7, 0, nullptr, eText2, 3);

  lRev = new QLabel(ClientPanel);
  grid->addWidget(lRev, 8, 0, 1, 4);
  // The empty row 9 takes all spare height, which keeps the fields at the top.
  grid->setRowStretch(9, 1);
}

TitleFields TDrawingDataFieldsForm::fields() const {
  TitleFields f;
  f.no = eNo->text();
  f.title = eTitle->text();
  f.date = eDate->text();
  f.rev = eRev->text();
  f.revBy = eRevBy->text();
  f.revDate = eRevDate->text();
  f.cons = eCons->text();
  f.approved = eApproved->text();
  f.consDate = eConsDate->text();
  f.approvedDate = eApprovedDate->text();
  f.text1 = eText1->text();
  f.text2 = eText2->text();
  return f;
}

void TDrawingDataFieldsForm::setFields(const TitleFields& f) {
  eNo->setText(f.no);
  eTitle->setText(f.title);
  eDate->setText(f.date);
  eRev->setText(f.rev);
  eRevBy->setText(f.revBy);
  eRevDate->setText(f.revDate);
  eCons->setText(f.cons);
  eApproved->setText(f.approved);
  eConsDate->setText(f.consDate);
  eApprovedDate->setText(f.approvedDate);
  eText1->setText(f.text1);
  eText2->setText(f.text2);
}

void TDrawingDataFieldsForm::ReadTitleFields(const QString& line) {
  TitleFields read;
  // readTitleFields decides whether the line is a title-fields line; on false, the fields and the
  // saved caption stay as they were.
  if (!readTitleFields(line, read)) return;
  setFields(read);
  lRev->setText(kSavedCaption + read.saved);
}

QString TDrawingDataFieldsForm::BuildTitleFieldsLine(const QDateTime& now) {
  TitleFields f = fields();
  const QString line = buildTitleFieldsLine(f, now);
  // f is read back after buildTitleFieldsLine: an empty revision or date edit shows what f then
  // holds, and edits the user filled stay as typed.
  if (eRev->text().isEmpty()) eRev->setText(f.rev);
  if (eDate->text().isEmpty()) eDate->setText(f.date);
  return line;
}

void TDrawingDataFieldsForm::ClearTitleFields() {
  // Resets every edit from a default-made TitleFields and clears the saved caption too.
  setFields(TitleFields());
  lRev->clear();
}

void TDrawingDataFieldsForm::ShowSaved(const QString& line) {
  // With no SAVED section, the caption shows just the prefix.
  lRev->setText(kSavedCaption + sectionValue(line, QStringLiteral("SAVED")).value_or(QString()));
}
