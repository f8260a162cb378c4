/*
 * Builds the modal picker dialog: a TWindowFrameList above a row of preset-size, rotate and save
 * buttons. The window being placed is kept only in the list's ResizeForm field, and every action
 * reads it from there. The constructor sizes the dialog and puts it beside that window. Each own
 * show refreshes the colours and captions and passes the dialog's position to FrameShow. Every
 * button and the list's closePicker signal end the dialog with accept; the mouse leaving ends it
 * with reject.
 */
#include "suite_ui/select_window_form.h"
#include "suite_ui/widget_message_handler.h"

#include <QBoxLayout>
#include <QShowEvent>

#include "suite_ui/dialog_palette.h"
#include "framework/message_seam.h"
#include "framework/window_placement.h"

namespace {

struct Preset {
  const char* caption;
  QSize size;
};

// The count sizes the pointer array in buildPresets as well, so the table, the count and the four
// Panel fields must agree.
constexpr int kPresetCount = 4;
const Preset kPresets[kPresetCount] = {
    {"1366x768", {1366, 768}}, {"1600x900", {1600, 900}}, {"1920x1080", {1920, 1080}}, {"1024x768", {1024, 768}}};

}  // namespace

QPoint pickerPosition(const QRect& window, const QSize& picker, int screenBottom) {
  // The picker's right edge lands on the window's right() pixel. For example, a window at x = 100
  // that is 1200 wide, with an 800-wide picker, gives left = 500.
  const int left = window.left() + window.width() - picker.width();
  int top = window.top();
  // For example, top 700 with a 500-high picker and screenBottom 1080 gives 1200 > 1080, so top
  // becomes 580.
  if (top + picker.height() > screenBottom) top = screenBottom - picker.height();
  return {left, top};
}

TSelectWindowForm::TSelectWindowForm(QWidget* resizeForm, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("SelectWindowForm"));
  setWindowTitle(QStringLiteral("Vel posisjon på skjerm"));
  setFont(suiteFont(kWindowFontPixels));
  setStyleSheet(suiteButtonStyle());
  fillWithColour(this, dialogPaletteColor(kWindowColor));

  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
  frame->setSpacing(0);
  WindowFrameList1 = new TWindowFrameList(this);
  fillWithColour(WindowFrameList1, dialogPaletteColor(kClientColor));
  frame->addWidget(WindowFrameList1);
  frame->addWidget(buildPresets());
  // The close image and layout choices in the list end the dialog as accepted.
  connect(WindowFrameList1, &TWindowFrameList::closePicker, this, &QDialog::accept);

  // Captions are set before adjustSize, because Panel5 and Button1 are created without text and
  // the size must include their captions.
  setCaptions();
  WindowFrameList1->ResizeForm = resizeForm;
  adjustSize();
  if (resizeForm) {
    const QList<ScreenArea> screens = platform::screens();
    const QRect window = resizeForm->frameGeometry();
    // bottom() + 1 is the first row below the screen, matching the check in pickerPosition. The
    // screen is the one monitorIndexOf picks for the window's frame. With no screens, the window's
    // own bottom is used.
    const int bottom = screens.isEmpty() ? window.bottom() + 1
                                         : screens[monitorIndexOf(window, screens)].geometry.bottom() + 1;
    // size() here is already the adjusted size.
    move(pickerPosition(window, size(), bottom));
  }
}

QWidget* TSelectWindowForm::buildPresets() {
  Panel6 = new QWidget(this);
  auto* row = new QHBoxLayout(Panel6);
  row->setContentsMargins(16, 12, 16, 12);
  row->setSpacing(8);
  // Holds pointers to the member fields, so the loop fills Panel1 to Panel4 in table order.
  QPushButton** panels[kPresetCount] = {&Panel1, &Panel2, &Panel3, &Panel4};
  for (int i = 0; i < kPresetCount; ++i) {
    auto* b = new QPushButton(QLatin1StringView(kPresets[i].caption), Panel6);
    b->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    const QSize size = kPresets[i].size;
    // Each button captures its own preset size by value.
    connect(b, &QPushButton::clicked, this, [this, size] { PresetClick(size); });
    *panels[i] = b;
    row->addWidget(b);
  }
  row->addSpacing(6);
  Panel5 = new QPushButton(Panel6);
  Panel5->setObjectName(QStringLiteral("Panel5"));
  connect(Panel5, &QPushButton::clicked, this, &TSelectWindowForm::Panel5Click);
  row->addWidget(Panel5);
  row->addStretch(1);
  Button1 = new QPushButton(Panel6);
  Button1->setObjectName(QStringLiteral("Button1"));
  connect(Button1, &QPushButton::clicked, this, &TSelectWindowForm::Button1Click);
  row->addWidget(Button1);
  for (QPushButton* b : {Panel1, Panel2, Panel3, Panel4, Panel5, Button1}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(34);
  }
  return Panel6;
}

void TSelectWindowForm::setCaptions() {
  Panel5->setText(QStringLiteral("Roter 90°"));
  Button1->setText(QStringLiteral("Lagre som standard"));
}

void TSelectWindowForm::FormShow() {
  // pos() is where the constructor moved the dialog, and FrameShow uses it to choose the monitor.
  fillWithColour(Panel6, dialogPaletteColor(kPickerPanelColor));
  setCaptions();
  WindowFrameList1->FrameShow(pos());
}

void TSelectWindowForm::PresetClick(const QSize& size) {
  // Sets the geometry at (0, 0), in the preset size.
  if (resizeForm()) resizeForm()->setGeometry(QRect(QPoint(0, 0), size));
  accept();
}

void TSelectWindowForm::Panel5Click() {
  // Swaps width and height and keeps the position. For example, 1366x768 becomes 768x1366.
  if (resizeForm()) resizeForm()->resize(resizeForm()->height(), resizeForm()->width());
  accept();
}

void TSelectWindowForm::Button1Click() {
  // Saves geometry(), the area without the window frame.
  if (resizeForm()) writeWinFrame(resizeForm()->geometry());
  accept();
}

void TSelectWindowForm::showEvent(QShowEvent* e) {
  // Spontaneous show events come from the window system, such as restoring the window. Only the
  // dialog's own show refreshes the picker.
  if (!e->spontaneous()) FormShow();
  QDialog::showEvent(e);
}

void TSelectWindowForm::leaveEvent(QEvent* e) {
  QDialog::leaveEvent(e);
  // Moving the pointer out of the dialog cancels it. exec() then returns Rejected, which
  // PickWindowPlace ignores.
  reject();
}

void PickWindowPlace(QWidget* window) {
  if (!canShowModalWidgets()) return;
  // The picker lives on the stack, has no parent, and is destroyed when exec() returns.
  TSelectWindowForm picker(window);
  picker.exec();
}
