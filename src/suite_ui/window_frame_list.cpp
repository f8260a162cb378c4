/*
 * Builds the body of the window picker: a header with a close image and caption, a monitor row
 * with numbered checkable buttons, a size label and a taskbar switch, and the grid of layout
 * miniatures. The owner sets ResizeForm. FrameShow must run first: it stores the picker's
 * position, which pickerMonitor uses for every layout click. Clicks place ResizeForm through
 * PlaceWindow or the saved frame and emit closePicker, except the dock layout and the monitor
 * buttons, which keep the picker open.
 */
#include "suite_ui/window_frame_list.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>

#include "suite_ui/dialog_palette.h"
#include "suite_ui/place_window.h"
#include "framework/settings_store.h"
#include "framework/window_placement.h"

namespace {

// This value is the header's fixed height, the close image's size and the header row's right
// margin.
constexpr int kPickerHeaderHeight = 44;

// The miniatures in rows: halves, vertical thirds, horizontal thirds and
// quarters (-1: a cell the centred layout spans).
constexpr int kMainGrid[4][4] = {{1, 2, 3, 4}, {6, 7, 8, -1}, {9, 10, 11, -1}, {12, 13, 14, 15}};

}  // namespace

TWindowFrameList::TWindowFrameList(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("WindowFrameList1"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(buildHeader());
  auto* body = new QVBoxLayout;
  body->setContentsMargins(16, 6, 16, 14);
  body->setSpacing(12);
  body->addWidget(buildMonitorRow());
  body->addWidget(buildLayouts());
  column->addLayout(body);
  // Must follow the builders, because setCaptions reaches layout buttons 0 and kDockLayout through
  // layoutButton().
  setCaptions();
}

void TWindowFrameList::setCaptions() {
  CaptionLabel->setText(QStringLiteral("Vel posisjon på skjerm"));
  ShowTaskbar->setText(QStringLiteral("Vis oppgåvelinja"));
  layoutButton(0)->setCaption(QStringLiteral("Full skjerm"));
  layoutButton(kDockLayout)->setCaption(QStringLiteral("Dokkvindu"));
  Label1->setText(QStringLiteral("Skjerm nr."));
}

QWidget* TWindowFrameList::buildHeader() {
  auto* header = new QWidget(this);
  header->setFixedHeight(kPickerHeaderHeight);
  auto* row = new QHBoxLayout(header);
  // The right margin equals the close image width on the left, so the stretched caption is centred
  // across the whole header.
  row->setContentsMargins(0, 0, kPickerHeaderHeight, 0);
  row->setSpacing(0);
  CloseImage = new HeaderImage(HeaderImage::Close, kPickerHeaderHeight, header);
  CloseImage->setToolTip(QStringLiteral("Lukk"));
  CaptionLabel = new QLabel(header);
  CaptionLabel->setAlignment(Qt::AlignCenter);
  CaptionLabel->setFont(suiteFont(kHeaderFontPixels));
  QPalette p = CaptionLabel->palette();
  p.setColor(QPalette::WindowText, headerTextColor());
  CaptionLabel->setPalette(p);
  row->addWidget(CloseImage);
  row->addWidget(CaptionLabel, 1);
  // The close image closes the picker through the owning dialog.
  connect(CloseImage, &QAbstractButton::clicked, this, &TWindowFrameList::closePicker);
  return header;
}

QWidget* TWindowFrameList::buildMonitorRow() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  Label1 = new QLabel(box);
  row->addWidget(Label1);
  // A QButtonGroup is exclusive by default, so checking one monitor button unchecks the others.
  // Each button's id is its tag.
  auto* group = new QButtonGroup(box);
  // The fixed lookups of buttons 0 to 3 below need kMonitorButtons to be at least 4.
  for (int tag = 0; tag < kMonitorButtons; ++tag) {
    auto* b = new QPushButton(QString::number(tag + 1), box);
    b->setObjectName(QStringLiteral("M%1").arg(tag + 1));
    b->setCheckable(true);
    b->setFixedSize(34, 30);
    b->setFocusPolicy(Qt::NoFocus);
    group->addButton(b, tag);
    row->addWidget(b);
    monitorButtons_.append(b);
    connect(b, &QPushButton::clicked, this, [this, tag] { MonitorButtonClick(tag); });
  }
  M1 = monitorButtons_[0];
  M2 = monitorButtons_[1];
  M3 = monitorButtons_[2];
  M4 = monitorButtons_[3];
  row->addSpacing(10);
  SizeLabel = new QLabel(box);
  QPalette navy = SizeLabel->palette();
  navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
  SizeLabel->setPalette(navy);
  SizeLabel->setFont(suiteFont(kWindowFontPixels, true));
  row->addWidget(SizeLabel);
  row->addStretch(1);
  ShowTaskbar = new QCheckBox(box);
  // Checked by default, so layouts start with the task bar height taken off.
  ShowTaskbar->setChecked(true);
  ShowTaskbar->setFocusPolicy(Qt::NoFocus);
  row->addWidget(ShowTaskbar);
  return box;
}

QWidget* TWindowFrameList::buildLayouts() {
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  auto* blocks = new QHBoxLayout;
  blocks->setSpacing(26);
  column->addLayout(blocks);

  // Each miniature is recorded in layoutButtons_, which is the list layoutButton() searches.
  auto addButton = [this, box](int layout) {
    auto* b = new LayoutButton(layout, box);
    layoutButtons_.append(b);
    connect(b, &QAbstractButton::clicked, this, [this, layout] { LayoutButtonClick(layout); });
    return b;
  };

  // Halves, thirds and quarters in rows, the centred layout between the
  // rows of thirds; the ninths beside them as the grid they are.
  auto* main = new QGridLayout;
  main->setSpacing(8);
  // Skips the -1 cells.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (kMainGrid[r][c] >= 0) main->addWidget(addButton(kMainGrid[r][c]), r, c);
  // The centred layout spans rows 1 and 2 of column 3, vertically centred between the rows of
  // thirds.
  main->addWidget(addButton(5), 1, 3, 2, 1, Qt::AlignVCenter);
  blocks->addLayout(main);
  blocks->addStretch(1);

  auto* ninths = new QGridLayout;
  ninths->setSpacing(8);
  // Row i / 3 and column i % 3 match layoutRect's mapping. For example, layout 21 is i = 5, row 1,
  // column 2, the same cell it covers on screen.
  for (int i = 0; i < 9; ++i) ninths->addWidget(addButton(16 + i), i / 3, i % 3);
  auto* right = new QVBoxLayout;
  // The stretches above and below centre the ninths vertically beside the taller main grid.
  right->addStretch(1);
  right->addLayout(ninths);
  right->addStretch(1);
  blocks->addLayout(right);

  auto* whole = new QHBoxLayout;
  whole->setSpacing(8);
  // Full screen, dock and Virkapakka share the row equally.
  whole->addWidget(addButton(0), 1);
  whole->addWidget(addButton(kDockLayout), 1);
  Virkapakka = new QPushButton(QStringLiteral("Virkapakka"), box);
  // Matched to the miniature height so the three buttons line up.
  Virkapakka->setFixedHeight(LayoutButton::kHeight);
  Virkapakka->setFocusPolicy(Qt::NoFocus);
  whole->addWidget(Virkapakka, 1);
  connect(Virkapakka, &QPushButton::clicked, this, &TWindowFrameList::VirkapakkaClick);
  column->addLayout(whole);
  return box;
}

LayoutButton* TWindowFrameList::layoutButton(int layout) const {
  // Returns nullptr for a number with no button; setCaptions assumes 0 and kDockLayout exist.
  for (LayoutButton* b : layoutButtons_)
    if (b->layout() == layout) return b;
  return nullptr;
}

void TWindowFrameList::FrameShow(const QPoint& formPos) {
  FormPos = formPos;
  setCaptions();
  const qsizetype monitors = platform::screens().size();
  // Button 0 is always enabled. Button tag is enabled only when there are more than tag monitors:
  // with 2 monitors, buttons 0 and 1 are enabled.
  for (int tag = 1; tag < kMonitorButtons; ++tag) monitorButtons_[tag]->setEnabled(monitors > tag);
  const int here = pickerMonitor();
  // A monitor index past the last button leaves the check as it was.
  if (here < kMonitorButtons) monitorButtons_[here]->setChecked(true);
  showMonitorSize(here);
}

int TWindowFrameList::pickerMonitor() const { return monitorIndexAt(FormPos, platform::screens()); }

void TWindowFrameList::showMonitorSize(int monitor) {
  const QList<ScreenArea> screens = platform::screens();
  // An index outside the screen list leaves the label unchanged.
  if (monitor < 0 || monitor >= screens.size()) return;
  const QRect g = screens[monitor].geometry;
  // Shows the width and height, for example "1920x1080".
  SizeLabel->setText(QStringLiteral("%1x%2").arg(g.width()).arg(g.height()));
}

void TWindowFrameList::LayoutButtonClick(int layout) {
  // The monitor comes from FormPos, the monitor the picker was shown on. Clicking a monitor button
  // does not change it.
  PlaceWindow(ResizeForm, layout, ShowTaskbar->isChecked(), pickerMonitor());
  // The dock layout keeps the picker open; every other layout closes it.
  if (layout != kDockLayout) emit closePicker();
}

void TWindowFrameList::VirkapakkaClick() {
  // Takes the frame from defaultFrame, given the saved frame and the primary monitor's work area.
  // The picker closes even when ResizeForm is null.
  if (ResizeForm) ResizeForm->setGeometry(defaultFrame(readWinFrame(), primaryWorkArea()));
  emit closePicker();
}

void TWindowFrameList::MonitorButtonClick(int tag) {
  // Tags past the number of monitors are ignored. Otherwise the window fills that monitor with
  // layout 0, the label shows its size, and the picker stays open.
  if (tag < 0 || tag >= platform::screens().size()) return;
  PlaceWindow(ResizeForm, 0, ShowTaskbar->isChecked(), tag);
  showMonitorSize(tag);
}
