/*
 * Builds and shows the suite's yes/no question. The constructor creates the panel, label and two
 * buttons and may widen the form for a long question. Colours, button texts, layout, focus and
 * screen position are applied only in FormShow, which showEvent runs before each show the program
 * itself asks for. The answer lives in InnBo: it starts as the default, and JaKnappClick or
 * NeiKnappClick overwrite it before accepting or rejecting. askYesNoWithForm builds a form centred
 * on questionCentre, runs it modally and returns InnBo, so a dialog closed without either button
 * keeps the default answer.
 */
#include "suite_ui/yes_no_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>

#include "framework/desktop_bounds.h"
#include "suite_ui/dialog_palette.h"

namespace {

constexpr int kButtonWidth = 201;
constexpr int kButtonHeight = 65;
// Both buttons stand this far from the form's middle. With width 812 and the 2-pixel inset, Ja's
// left edge is 406 - 201 - 45 - 2 = 158 and Nei's is 406 + 45 - 2 = 449.
constexpr int kButtonGap = 45;  // from the middle of the form to each button
constexpr int kLabelTop = 42;
constexpr int kLabelHeight = 75;
constexpr int kButtonTop = 150;
constexpr int kScreenMargin = 20;

// The width of the widest line of the text.
int textWidth(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(u'\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

}  // namespace

// Clamps in this order: the top down to the desktop's top, then the left edge back so the right
// edge fits, then both up to at least kScreenMargin. Because the margin comes last, a form wider
// than the desktop still starts at x 20. Example: centre (300, 100), size 812x267, desktop 0,0
// 1920x1080 gives left -106 and top -33; the top becomes 0, then max gives (20, 20).
QPoint yesNoPosition(const QPoint& centre, const QSize& size, const QRect& desktop) {
  int left = centre.x() - size.width() / 2;
  int top = centre.y() - size.height() / 2;
  if (top < desktop.top()) top = desktop.top();
  if (left + size.width() > desktop.left() + desktop.width()) left = desktop.left() + desktop.width() - size.width();
  return {std::max(left, kScreenMargin), std::max(top, kScreenMargin)};
}

TJaNeiForm::TJaNeiForm(const QString& question, bool defaultAnswer, const QPoint& centre, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), InnBo(defaultAnswer), defaultAnswer_(defaultAnswer),
      centre_(centre) {
  setObjectName(QStringLiteral("JaNeiForm"));
  setFont(suiteFont(kWindowFontPixels));
  setStyleSheet(suiteButtonStyle());
  resize(kYesNoWidth, kYesNoHeight);

  Panel1 = new QWidget(this);
  Label1 = new QLabel(question, Panel1);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  Label1->setFont(suiteFont(19));
  JaKnapp = new QPushButton(Panel1);
  NeiKnapp = new QPushButton(Panel1);
  for (QPushButton* b : {JaKnapp, NeiKnapp}) {
    b->setFixedSize(kButtonWidth, kButtonHeight);
    b->setFont(suiteFont(19, true));
    b->setAutoDefault(true);
  }
  connect(JaKnapp, &QPushButton::clicked, this, &TJaNeiForm::JaKnappClick);
  connect(NeiKnapp, &QPushButton::clicked, this, &TJaNeiForm::NeiKnappClick);
  setWindowTitle(question);
  widenFor(question);
}

// A question wider than the form widens it, up to the width of the desktop;
// beyond that the question wraps onto more lines.
void TJaNeiForm::widenFor(const QString& question) {
  // The extra 50 matches the label, which FormShow makes 50 narrower than the form. With an empty
  // desktop rectangle there is no cap. The outer std::max never lets the form shrink below its
  // current width, even if the desktop is narrower.
  const int wanted = textWidth(QFontMetrics(Label1->font()), question) + 50;
  const QRect desktop = virtualDesktop();
  const int widest = desktop.isEmpty() ? wanted : desktop.width() - 2 * kScreenMargin;
  if (width() < wanted) resize(std::max(width(), std::min(wanted, widest)), height());
}

void TJaNeiForm::FormShow() {
  JaKnapp->setText(QStringLiteral("&Ja"));
  NeiKnapp->setText(QStringLiteral("&Nei"));
  fillWithColour(this, dialogPaletteColor(kWindowColor));
  fillWithColour(Panel1, dialogPaletteColor(kQuestionColor));
  QPalette text = Label1->palette();
  text.setColor(QPalette::WindowText, Qt::black);
  Label1->setPalette(text);

  // Panel1 sits 2 pixels in from each edge, so the window colour shows as a frame around the gold
  // panel. The label and buttons are children of Panel1, so their form-relative positions subtract
  // the inset.
  const int inset = 2;
  Panel1->setGeometry(inset, inset, width() - 2 * inset, height() - 2 * inset);
  Label1->setGeometry(25 - inset, kLabelTop, width() - 50, kLabelHeight);
  JaKnapp->move(width() / 2 - kButtonWidth - kButtonGap - inset, kButtonTop);
  NeiKnapp->move(width() / 2 + kButtonGap - inset, kButtonTop);
  (defaultAnswer_ ? JaKnapp : NeiKnapp)->setFocus();
  // Placement runs here, not in the constructor, so it uses the final size after widenFor.
  move(yesNoPosition(centre_, size(), virtualDesktop()));
}

void TJaNeiForm::JaKnappClick() {
  InnBo = true;
  accept();
}

void TJaNeiForm::NeiKnappClick() {
  InnBo = false;
  reject();
}

void TJaNeiForm::showEvent(QShowEvent* e) {
  // Spontaneous show events come from the window system, so layout and focus are redone only when
  // the program shows the form.
  if (!e->spontaneous()) FormShow();
  QDialog::showEvent(e);
}

void TJaNeiForm::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      // Escape goes through the Nei button, so InnBo becomes false and the dialog rejects, just as
      // after a click.
      NeiKnapp->click();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Return or Enter clicks whichever answer button has focus. With focus anywhere else the key
      // is swallowed and never reaches QDialog's own handling.
      if (focusWidget() == JaKnapp || focusWidget() == NeiKnapp) static_cast<QPushButton*>(focusWidget())->click();
      return;
    default:
      QDialog::keyPressEvent(e);
  }
}

QPoint questionCentre() {
  if (const QWidget* active = QApplication::activeWindow()) return active->frameGeometry().center();
  return virtualDesktop().center();
}

bool askYesNoWithForm(const QString& question, bool defaultAnswer) {
  // The wait cursor covers only construction, where the question is measured; it is restored
  // before exec so the user answers with the normal cursor.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  TJaNeiForm form(question, defaultAnswer, questionCentre());
  QGuiApplication::restoreOverrideCursor();
  form.exec();
  return form.InnBo;
}
