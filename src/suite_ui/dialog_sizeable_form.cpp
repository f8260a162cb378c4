/*
 * Extends the fixed window with sizing. Construction adds a dark header with images at the right,
 * a right strip, a bottom strip and a corner grip, then recomputes the colours and the placement
 * with the sizeable rule. A press on a strip or on the grip records the grab point and the size,
 * moves resize by the mouse delta, and release rechecks the border. The border drops to zero while
 * the window fills the work area; this is checked after each show, drag, sizing, F11 and maximise.
 * Closing also stores the size.
 */
#include "suite_ui/dialog_sizeable_form.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QShowEvent>

#include "suite_ui/dialog_palette.h"
#include "framework/keyboard_state.h"
#include "suite_ui/place_window.h"
#include "suite_ui/select_window_form.h"
#include "framework/settings_store.h"

namespace {

// Returns an empty rectangle when no screen is reported.
QRect primaryScreen() {
  const QList<ScreenArea> screens = platform::screens();
  return screens.isEmpty() ? QRect() : screens.first().geometry;
}

}  // namespace

TDialogSizeableForm::TDialogSizeableForm(const QString& name, const QRect& designed, QWidget* parent)
    : TDialogForm(name, designed, parent) {
  // The base constructor already placed the window by the fixed rule, and this FormCreate replaces
  // that with the sizeable rule. buildSizingControls must come first, because LoadDefaultColors
  // now also colours WidthSizePanel.
  buildSizingControls();
  FormCreate(designed);
}

void TDialogSizeableForm::buildSizingControls() {
  HeaderLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  HeaderLabel->setMargin(3);

  TopRightPanel = new QWidget(Headerpanel);
  TopRightPanel->setFixedWidth(56);
  auto* images = new QHBoxLayout(TopRightPanel);
  images->setContentsMargins(0, 0, 1, 0);
  images->setSpacing(0);
  MinimizeWindowImage = new HeaderImage(HeaderImage::MinimizeWindow, 18, TopRightPanel);
  MinimizeWindowImage->setToolTip(QStringLiteral("Minimer programmet"));
  MaxWindowImage = new HeaderImage(HeaderImage::MaxWindow, 18, TopRightPanel);
  MaxWindowImage->setToolTip(QStringLiteral("Hold nede shift-tasten for å maksimere til hele skjermen "));
  SetupImage = new HeaderImage(HeaderImage::Setup, 18, TopRightPanel);
  SetupImage->setToolTip(QStringLiteral("Oppsett / Innstillinger"));
  SetupImage->hide();
  // The stretch pushes the images to the right edge of the 56-pixel panel.
  images->addStretch(1);
  for (HeaderImage* image : {SetupImage, MinimizeWindowImage, MaxWindowImage}) {
    image->setOnDarkHeader(true);
    images->addWidget(image, 0, Qt::AlignVCenter);
  }
  headerLayout()->addWidget(TopRightPanel);

  // The right strip sits in the body row after ClientPanel; the bottom strip goes below the
  // progress bar.
  WidthSizePanel = new QWidget(FirstPanel);
  WidthSizePanel->setFixedWidth(5);
  WidthSizePanel->setCursor(Qt::SizeHorCursor);
  bodyLayout()->addWidget(WidthSizePanel);

  BottomPanel = new QWidget(FirstPanel);
  BottomPanel->setFixedHeight(6);
  BottomPanel->setCursor(Qt::SizeVerCursor);
  auto* bottom = new QHBoxLayout(BottomPanel);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->addStretch(1);
  Sizer = new QWidget(BottomPanel);
  Sizer->setFixedSize(8, 6);
  Sizer->setCursor(Qt::SizeFDiagCursor);
  bottom->addWidget(Sizer);
  firstLayout()->addWidget(BottomPanel);

  // Mouse events of these three widgets reach eventFilter, which turns them into sizing.
  for (QWidget* w : {Sizer, BottomPanel, WidthSizePanel}) w->installEventFilter(this);
  CloseImage->setOnDarkHeader(true);
  WhiteMenuImage->setOnDarkHeader(true);
  ApplyImage->setOnDarkHeader(true);
  CancelImage->setOnDarkHeader(true);
  connect(MaxWindowImage, &QAbstractButton::clicked, this, [this] { MaxWindowImageClick(); });
  connect(MinimizeWindowImage, &QAbstractButton::clicked, this, [this] { MinimizeWindowImageClick(); });
  connect(SetupImage, &QAbstractButton::clicked, this, [this] { SetupImageClick(); });
}

void TDialogSizeableForm::FormCreate(const QRect& designed) {
  LoadDefaultColors();
  SizeX = SizeY = 0;
  Sizeing = VertSizeing = HorSizeing = false;
  LastHeight = 0;
  const Placement p = sizeableWindowPlacement(creationFacts(designed));
  setGeometry(p.geometry);
  IsSized = p.isSized;
}

void TDialogSizeableForm::LoadDefaultColors() {
  TDialogForm::LoadDefaultColors();
  fillWithColour(Headerpanel, dialogPaletteColor(kSizeableHeaderColor));
  // The right strip takes FirstPanel's colour, so this must follow the base call that sets that
  // colour.
  fillWithColour(WidthSizePanel, FirstPanel->palette().color(QPalette::Window));
  setHeaderColour(Qt::white);
}

void TDialogSizeableForm::setHeaderColour(const QColor& colour) {
  QPalette p = HeaderLabel->palette();
  p.setColor(QPalette::WindowText, colour);
  HeaderLabel->setPalette(p);
}

void TDialogSizeableForm::AdjustBorder() {
  const bool fills = fillsWorkArea(geometry(), primaryWorkArea(), primaryScreen());
  setInnerMargin(fills ? 0 : kBorderWidth);
}

void TDialogSizeableForm::SetDefaultPosition() {
  setGeometry(defaultFrame(readWinFrame(), primaryWorkArea()));
  IsSized = 0;
}

void TDialogSizeableForm::FormShow() {
  // The setting picks how the window is placed each time the program shows it.
  switch (showPlacementFor(ReadSettingInt(QStringLiteral("s_SetupNewWindow")))) {
    case ShowPlacement::DockFrame:
      PlaceWindow(this, kDockLayout, true, 0);
      break;
    case ShowPlacement::DefaultIfOutside: {
      const QRect work = primaryWorkArea();
      // Example: with the work area starting at 0 and 1920 wide, a window whose right() is 1919
      // stays where it is; one whose right() reaches 1920 moves to the default frame.
      if (geometry().right() + 1 > work.left() + work.width()) SetDefaultPosition();
      if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
      break;
    }
    case ShowPlacement::BesideMenu: {
      const QRect frame = readWinFrame();
      // Example: a stored frame of (0, 0, 1600, 900) gives (110, 0, 1490, 900).
      setGeometry(frame.left() + 110, frame.top(), frame.width() - 110, frame.height());
      break;
    }
    case ShowPlacement::Keep:
      break;
  }
  // Every case, Keep included, ends by matching the border to the final geometry.
  AdjustBorder();
}

void TDialogSizeableForm::FormActivate() {
  TDialogForm::FormActivate();
  setHeaderColour(Qt::white);
}

void TDialogSizeableForm::FormDeactivate() { setHeaderColour(inactiveHeaderTextColor()); }

void TDialogSizeableForm::FormClose() {
  TDialogForm::FormClose();
  writePlacementSize(name(), size());
}

bool TDialogSizeableForm::FormKeyDown(QKeyEvent* e) {
  if (!isPlainF11(e)) return false;
  const QRect work = primaryWorkArea();
  // F11 toggles: a window that fills the work area returns to the default frame, and any other
  // window is made to fill it.
  if (fillsWorkArea(geometry(), work, primaryScreen())) SetDefaultPosition();
  else setGeometry(work);
  AdjustBorder();
  return true;
}

void TDialogSizeableForm::HeaderLabelMouseUp() {
  TDialogForm::HeaderLabelMouseUp();
  // This runs even when no drag was under way, since the base call returns early only for its own
  // part.
  AdjustBorder();
}

void TDialogSizeableForm::MaxWindowImageClick() {
  // With Shift held the window goes to the default frame; otherwise the picker chooses a place,
  // which counts as the user's.
  if (ShiftDown()) {
    SetDefaultPosition();
  } else {
    PickWindowPlace(this);
    IsSized = 1;
  }
  AdjustBorder();
}

void TDialogSizeableForm::MinimizeWindowImageClick() {
  if (isMinimized()) showNormal();
  else showMinimized();
}

void TDialogSizeableForm::SizerMouseDown(const QPoint& globalPos) {
  SizeX = globalPos.x();
  SizeY = globalPos.y();
  sizeOrigin_ = size();
  Sizeing = true;
}

void TDialogSizeableForm::SizerMouseMove(const QPoint& globalPos) {
  if (!Sizeing) return;
  // The new size is computed from the size at the press plus the mouse delta, not step by step.
  // Example: 800x600 grabbed at (900, 700) with the mouse now at (950, 680) gives 850x580.
  resize(sizeOrigin_ + QSize(globalPos.x() - SizeX, globalPos.y() - SizeY));
  IsSized = 1;
}

void TDialogSizeableForm::SizerMouseUp() {
  Sizeing = false;
  AdjustBorder();
}

// The strips keep the grab point, so the edge follows the mouse without a jump.
void TDialogSizeableForm::BottomPanelMouseDown(const QPoint& globalPos) {
  SizeY = globalPos.y();
  sizeOrigin_ = size();
  VertSizeing = true;
}

void TDialogSizeableForm::WidthSizePanelMouseDown(const QPoint& globalPos) {
  SizeX = globalPos.x();
  sizeOrigin_ = size();
  HorSizeing = true;
}

// Moves from both strips land here; the flag set by whichever strip was pressed decides the axis.
void TDialogSizeableForm::BottomPanelMouseMove(const QPoint& globalPos) {
  if (VertSizeing) resize(width(), sizeOrigin_.height() + globalPos.y() - SizeY);
  if (HorSizeing) resize(sizeOrigin_.width() + globalPos.x() - SizeX, height());
  if (VertSizeing || HorSizeing) IsSized = 1;
}

void TDialogSizeableForm::BottomPanelMouseUp() {
  VertSizeing = HorSizeing = false;
  AdjustBorder();
}

bool TDialogSizeableForm::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type t = e->type();
  // Only mouse press, move and release are handled here; other events go to the base unchanged.
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
    return TDialogForm::eventFilter(watched, e);
  const QPoint g = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
  if (watched == Sizer) {
    if (t == QEvent::MouseButtonPress) SizerMouseDown(g);
    else if (t == QEvent::MouseMove) SizerMouseMove(g);
    else SizerMouseUp();
    // Any button starts sizing, and the events are consumed.
    return true;
  }
  if (watched == BottomPanel || watched == WidthSizePanel) {
    if (t == QEvent::MouseButtonPress) {
      if (watched == BottomPanel) BottomPanelMouseDown(g);
      else WidthSizePanelMouseDown(g);
    } else if (t == QEvent::MouseMove) {
      BottomPanelMouseMove(g);
    } else {
      BottomPanelMouseUp();
    }
    return true;
  }
  return TDialogForm::eventFilter(watched, e);
}

void TDialogSizeableForm::showEvent(QShowEvent* e) {
  // Spontaneous shows, such as a restore by the window system, keep the current geometry; only
  // shows the program asks for apply the placement setting.
  if (!e->spontaneous()) FormShow();
  TDialogForm::showEvent(e);
}
