/*
 * Builds the frameless fixed window as a frame layout whose margin shows the window colour as a
 * border around FirstPanel, which stacks the header strip, the client row and a hidden progress
 * bar. Construction builds the controls, then reads the settings, colours and a placement computed
 * from the creation facts. Left-button drags on the header label, the header panel or the window
 * itself move the window and set IsSized to 1. The close event stores the position, IsSized and
 * the monitor number under the window's name. Plain F11 centres the window, and a finished pinch
 * that rotated closes it.
 */
#include "suite_ui/dialog_form.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPinchGesture>

#include "suite_ui/dialog_palette.h"
#include "framework/keyboard_state.h"
#include "framework/settings_store.h"

// The controls must exist before FormCreate, which colours FirstPanel and HeaderLabel and sets the
// frame margin. Called from here, LoadDefaultColors runs the TDialogForm version even in a derived
// window, because C++ dispatches to the class under construction.
TDialogForm::TDialogForm(const QString& name, const QRect& designed, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(name);
  buildControls();
  FormCreate(designed);
}

void TDialogForm::buildControls() {
  setFont(suiteFont(kWindowFontPixels));
  frameLayout_ = new QVBoxLayout(this);
  frameLayout_->setSpacing(0);

  FirstPanel = new QWidget(this);
  frameLayout_->addWidget(FirstPanel);
  firstLayout_ = new QVBoxLayout(FirstPanel);
  firstLayout_->setContentsMargins(0, 0, 0, 0);
  firstLayout_->setSpacing(0);

  Headerpanel = new QWidget(FirstPanel);
  Headerpanel->setFixedHeight(kHeaderHeight);
  headerLayout_ = new QHBoxLayout(Headerpanel);
  headerLayout_->setContentsMargins(0, 0, 0, 0);
  headerLayout_->setSpacing(0);
  // Only the close image is visible by default; the other three are created hidden for derived
  // windows to show. All four sit left of the title label, which takes the stretch.
  CloseImage = new HeaderImage(HeaderImage::Close, kHeaderHeight, Headerpanel);
  CloseImage->setToolTip(QStringLiteral("Lukk"));
  WhiteMenuImage = new HeaderImage(HeaderImage::WhiteMenu, kHeaderHeight, Headerpanel);
  ApplyImage = new HeaderImage(HeaderImage::Apply, kHeaderHeight, Headerpanel);
  CancelImage = new HeaderImage(HeaderImage::Cancel, kHeaderHeight, Headerpanel);
  WhiteMenuImage->hide();
  ApplyImage->hide();
  CancelImage->hide();
  HeaderLabel = new QLabel(Headerpanel);
  HeaderLabel->setAlignment(Qt::AlignCenter);
  HeaderLabel->setFont(suiteFont(kHeaderFontPixels));
  HeaderLabel->setCursor(Qt::SizeAllCursor);
  for (QWidget* w : {static_cast<QWidget*>(CloseImage), static_cast<QWidget*>(WhiteMenuImage),
                     static_cast<QWidget*>(ApplyImage), static_cast<QWidget*>(CancelImage)})
    headerLayout_->addWidget(w);
  headerLayout_->addWidget(HeaderLabel, 1);
  firstLayout_->addWidget(Headerpanel);

  bodyLayout_ = new QHBoxLayout;
  bodyLayout_->setContentsMargins(0, 0, 0, 0);
  bodyLayout_->setSpacing(0);
  ClientPanel = new QWidget(FirstPanel);
  bodyLayout_->addWidget(ClientPanel, 1);
  firstLayout_->addLayout(bodyLayout_, 1);

  Bar = new QProgressBar(FirstPanel);
  Bar->hide();
  firstLayout_->addWidget(Bar);

  // The filter lets a press anywhere on the header strip start a drag, not only a press on the
  // label text.
  HeaderLabel->installEventFilter(this);
  Headerpanel->installEventFilter(this);
  connect(CloseImage, &QAbstractButton::clicked, this, [this] { CloseImageClick(); });
  connect(WhiteMenuImage, &QAbstractButton::clicked, this, [this] { WhiteMenuImageClick(); });
  // Without this grab no gesture events reach event(), so FormGesture would never run.
  grabGesture(Qt::PinchGesture);
}

void TDialogForm::FormCreate(const QRect& designed) {
  notAdjustWindowToScreen = ReadSettingBool(QStringLiteral("NotAdjustWindowToScreen"));
  LastHeader.clear();
  setWindowState(Qt::WindowNoState);
  LoadDefaultColors();
  Drag = false;
  // The geometry and IsSized both come from one placement decision over the settings, the keyboard
  // and the monitors.
  const Placement p = fixedWindowPlacement(creationFacts(designed));
  setGeometry(p.geometry);
  IsSized = p.isSized;
}

CreationFacts TDialogForm::creationFacts(const QRect& designed) const {
  const QList<ScreenArea> screens = platform::screens();
  CreationFacts f;
  f.designed = designed;
  // Ctrl and Shift are read at the moment of creation, so holding both while a window opens is one
  // of the facts the placement rule sees.
  f.ctrlShift = CtrlDown() && ShiftDown();
  f.notAdjust = notAdjustWindowToScreen;
  f.stored = readPlacement(name());
  f.bounds = desktopBounds();
  for (const ScreenArea& s : screens) f.monitors.append(s.geometry);
  // With no screens reported, monitor keeps its default; otherwise it is the screen that
  // monitorIndexOf picks for the designed rectangle.
  if (!screens.isEmpty()) f.monitor = screens[monitorIndexOf(designed, screens)].geometry;
  f.workArea = primaryWorkArea();
  f.winFrame = readWinFrame();
  return f;
}

void TDialogForm::LoadDefaultColors() {
  fillWithColour(this, dialogPaletteColor(kWindowColor));
  fillWithColour(FirstPanel, dialogPaletteColor(kClientColor));
  QPalette p = HeaderLabel->palette();
  p.setColor(QPalette::WindowText, headerTextColor());
  HeaderLabel->setPalette(p);
  setInnerMargin(kBorderWidth);
}

void TDialogForm::setInnerMargin(int margin) { frameLayout_->setContentsMargins(margin, margin, margin, margin); }

// setInnerMargin sets all four margins equal, so the left one stands for the frame.
int TDialogForm::innerMargin() const { return frameLayout_->contentsMargins().left(); }

void TDialogForm::setHeaderText(const QString& text) {
  HeaderLabel->setText(text);
  setWindowTitle(text);
}

void TDialogForm::CenterWindow() {
  move(centredIn(primaryWorkArea(), size()));
  IsSized = 0;
}

int TDialogForm::monitorNumber() const { return monitorIndexOf(frameGeometry(), platform::screens()); }

bool TDialogForm::isPlainF11(const QKeyEvent* e) {
  // Meta and keypad modifiers are not checked, so F11 with only those held still counts as plain.
  return e->key() == Qt::Key_F11 && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

void TDialogForm::FormActivate() { setWindowTitle(HeaderLabel->text()); }

// The saved IsSized is whatever it is now: 0 after CenterWindow, 1 after a drag.
void TDialogForm::FormClose() { writePlacement(name(), {x(), y(), IsSized, monitorNumber()}); }

bool TDialogForm::FormKeyDown(QKeyEvent* e) {
  if (!isPlainF11(e)) return false;
  CenterWindow();
  return true;
}

// The rotating touch gesture closes the window like the close image.
void TDialogForm::FormGesture(QGestureEvent* e) {
  // The gesture is acted on only once it is finished and only if its angle changed; a pure zoom
  // does nothing.
  auto* pinch = static_cast<QPinchGesture*>(e->gesture(Qt::PinchGesture));
  if (pinch && pinch->state() == Qt::GestureFinished &&
      (pinch->totalChangeFlags() & QPinchGesture::RotationAngleChanged))
    close();
}

void TDialogForm::HeaderLabelMouseDown(const QPoint& globalPos) {
  StartX = globalPos.x();
  StartY = globalPos.y();
  dragOrigin_ = pos();
  Drag = true;
  // The title is kept here because moves overwrite the label with coordinates, and mouse up puts
  // it back.
  LastHeader = HeaderLabel->text();
}

void TDialogForm::HeaderLabelMouseMove(const QPoint& globalPos) {
  if (!Drag) return;
  // Example: grab at (500, 300) with the window at (100, 50); the mouse at (520, 290) gives (120,
  // 40), and the header shows 120x40 until release.
  const QPoint target = dragOrigin_ + QPoint(globalPos.x() - StartX, globalPos.y() - StartY);
  move(target);
  IsSized = 1;
  HeaderLabel->setText(QStringLiteral("%1x%2").arg(target.x()).arg(target.y()));
}

void TDialogForm::HeaderLabelMouseUp() {
  // A release without a drag, such as after a right-button press, leaves the label alone.
  if (!Drag) return;
  Drag = false;
  HeaderLabel->setText(LastHeader);
}

void TDialogForm::CloseImageClick() { close(); }

void TDialogForm::WhiteMenuImageClick() {}

bool TDialogForm::event(QEvent* e) {
  if (e->type() == QEvent::Gesture) {
    FormGesture(static_cast<QGestureEvent*>(e));
    return true;
  }
  return QWidget::event(e);
}

bool TDialogForm::eventFilter(QObject* watched, QEvent* e) {
  if (watched == HeaderLabel || watched == Headerpanel) {
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(e);
        // Every press on the header is consumed, but only the left button starts a drag.
        if (m->button() == Qt::LeftButton) HeaderLabelMouseDown(m->globalPosition().toPoint());
        return true;
      }
      case QEvent::MouseMove:
        HeaderLabelMouseMove(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        return true;
      case QEvent::MouseButtonRelease:
        HeaderLabelMouseUp();
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void TDialogForm::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange) {
    // Derived windows use this pair to change the header colour with focus.
    if (isActiveWindow()) FormActivate();
    else FormDeactivate();
  }
  QWidget::changeEvent(e);
}

void TDialogForm::closeEvent(QCloseEvent* e) {
  // The placement is written whenever this runs, before the close is accepted.
  FormClose();
  e->accept();
}

void TDialogForm::keyPressEvent(QKeyEvent* e) {
  if (!FormKeyDown(e)) QWidget::keyPressEvent(e);
}

void TDialogForm::mousePressEvent(QMouseEvent* e) {
  // Presses on the window itself, such as on the frame border, drag it as well.
  if (e->button() == Qt::LeftButton) HeaderLabelMouseDown(e->globalPosition().toPoint());
}

void TDialogForm::mouseMoveEvent(QMouseEvent* e) { HeaderLabelMouseMove(e->globalPosition().toPoint()); }

void TDialogForm::mouseReleaseEvent(QMouseEvent*) { HeaderLabelMouseUp(); }
