#include "editor/canvas.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <optional>

#include "framework/progress.h"
#include "render/pass_scope.h"
#include "render/qpainter_surface.h"

DiagramCanvas::DiagramCanvas(Walker& walker, ObjectListModel& model, QWidget* parent)
    : QAbstractScrollArea(parent),
      walker_(walker),
      model_(model),
      source_(model),
      measuringImage_(1, 1, QImage::Format_RGB32),
      measuringPainter_(&measuringImage_),
      measuring_(measuringPainter_) {
  setObjectName(QStringLiteral("PaintScrollBox"));
  viewport()->setObjectName(QStringLiteral("PipePaintBox"));
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(true);
  horizontalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setSingleStep(100);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The wheel over the scroll bars is the canvas's wheel too.
  horizontalScrollBar()->installEventFilter(this);
  verticalScrollBar()->installEventFilter(this);
  updateScrollRanges();
}

DiagramCanvas::~DiagramCanvas() = default;

QPoint DiagramCanvas::scrollPosition() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void DiagramCanvas::setScrollPosition(QPoint position) {
  horizontalScrollBar()->setValue(position.x());
  verticalScrollBar()->setValue(position.y());
}

void DiagramCanvas::setGridUnit(int gridUnit) {
  if (walker_.ctx.gridUnit == gridUnit) return;
  walker_.ctx.gridUnit = gridUnit;
  ReDraw();
  emit gridUnitChanged(gridUnit);
}

void DiagramCanvas::requestRedraw() {
  if (pending_) return;
  pending_ = true;
  viewport()->update();
  QTimer::singleShot(0, this, [this] {
    if (pending_) ReDraw();
  });
}

void DiagramCanvas::flushRedraw() {
  if (pending_) ReDraw();
}

void DiagramCanvas::ReDraw() {
  // While a long pass shows its progress the window handles its events; a
  // repaint asked for meanwhile stays pending until that pass has ended.
  if (passing_) {
    pending_ = true;
    return;
  }
  pending_ = false;
  pointMark_.reset();
  // The pass is recorded, not drawn: the view takes what it needs from the
  // recording now and at every scroll until the next pass.
  auto list = std::make_unique<DisplayList>(measuring_, viewport()->size());
  {
    const QScopedValueRollback<bool> passing(passing_, true);
    ScopedPass pass(walker_, *list);
    std::optional<ProgressRun> progress;
    const int lines = source_.lineCount();
    if (lines > kLongWorkLines) {
      progress.emplace(QStringLiteral("Teiknar skjemaet"), lines);
      pass.hooks().lineReached = [&progress](int line) { progress->step(line); };
    }
    walker_.DrawDiagram(source_, false);
    if (progress) progress->step(lines);
  }
  displayList_ = std::move(list);
  ++passes_;
  // The area reaches ten grid units past the drawing, so that its last rows
  // can be scrolled into view at any zoom.
  const QRect extent = displayList_->extent();
  const int margin = 10 * walker_.ctx.gridUnit;
  QSize area(kMinimumWidth, kMinimumHeight);
  if (!extent.isNull()) area = area.expandedTo(QSize(extent.right() + 1 + margin, extent.bottom() + 1 + margin));
  if (area != area_) {
    area_ = area;
    updateScrollRanges();
  }
  paintView();
  emit passFinished(walker_.passMessages(), walker_.passError());
  if (pending_) {
    pending_ = false;
    requestRedraw();
  }
}

void DiagramCanvas::paintView() {
  const QSize size = viewport()->size().expandedTo(QSize(1, 1));
  if (backing_.size() != size) backing_ = QImage(size, QImage::Format_RGB32);
  backing_.fill(toQColor(walker_.ctx.paperColor));
  dropped_ = 0;
  if (displayList_) {
    const QPoint scroll = scrollPosition();
    QPainter painter(&backing_);
    painter.translate(-scroll);
    QPainterSurface screen(painter);
    dropped_ = displayList_->commandCount() - displayList_->replay(screen, QRect(scroll, size));
  }
  viewport()->update();
}

void DiagramCanvas::updateScrollRanges() {
  const QSize view = viewport()->size();
  horizontalScrollBar()->setRange(0, qMax(0, area_.width() - view.width()));
  verticalScrollBar()->setRange(0, qMax(0, area_.height() - view.height()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setPageStep(view.height());
}

void DiagramCanvas::paintEvent(QPaintEvent*) {
  if (pending_ || !displayList_) ReDraw();
  else if (backing_.size() != viewport()->size()) paintView();
  QPainter painter(viewport());
  painter.drawImage(0, 0, backing_);
  if (pointMark_) {
    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(pointMark_->topLeft() - scrollPosition(), pointMark_->bottomRight() - scrollPosition()));
  }
}

void DiagramCanvas::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollRanges();
  paintView();
}

// Scrolling shows another part of the same drawing: no new pass.
void DiagramCanvas::scrollContentsBy(int, int) { paintView(); }

void DiagramCanvas::PickPos(tPickType type) {
  pick_.set(type);
  switch (type) {
    case ptPos:
    case ptLength: viewport()->setCursor(Qt::CrossCursor); break;
    case ptPoint: viewport()->setCursor(Qt::PointingHandCursor); break;
    default: viewport()->unsetCursor(); break;
  }
}

bool DiagramCanvas::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Enter) emit entered();
  if (event->type() == QEvent::Leave) MovingDrawing = false;
  return QAbstractScrollArea::viewportEvent(event);
}

bool DiagramCanvas::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel &&
      (watched == horizontalScrollBar() || watched == verticalScrollBar())) {
    turnWheel(static_cast<QWheelEvent*>(event));
    return true;
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

void DiagramCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::MiddleButton) {
    MovingDrawing = true;
    ScrollPos = scrollPosition();
    MoveFrom = at;
    return;
  }
  // The press acts on the drawing of the lines as they are now.
  flushRedraw();
  const QPoint p = canvasPosition(at);
  const tPickType kind = pick_.type();
  if (kind == ptNone) {
    emit objectPressed(p, event->button(), event->globalPosition().toPoint());
    return;
  }
  // Ended first: what the pick does may ask the user something.
  PickPos(ptNone);
  emit pickPressed(kind, p);
}

void DiagramCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (MovingDrawing) {
    // Outside the viewport the drag is over, even with the button held
    // (the view keeps the mouse while a button is down).
    if (!viewport()->rect().contains(at)) {
      MovingDrawing = false;
      return;
    }
    setScrollPosition(dragScroll(ScrollPos, MoveFrom, at));
    return;
  }
  if (pick_.PickPoint) markPointNear(canvasPosition(at));
}

void DiagramCanvas::mouseReleaseEvent(QMouseEvent*) { MovingDrawing = false; }

void DiagramCanvas::wheelEvent(QWheelEvent* event) { turnWheel(event); }

void DiagramCanvas::keyPressEvent(QKeyEvent* event) {
  static const QHash<int, ScrollKey> keys{{Qt::Key_Left, ScrollKey::Left},     {Qt::Key_Right, ScrollKey::Right},
                                          {Qt::Key_Up, ScrollKey::Up},         {Qt::Key_Down, ScrollKey::Down},
                                          {Qt::Key_PageUp, ScrollKey::PageUp}, {Qt::Key_PageDown, ScrollKey::PageDown}};
  const auto key = keys.find(event->key());
  // With Ctrl or Alt the key is a command of the window, not a scroll.
  if (key == keys.end() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    event->ignore();
    return;
  }
  setScrollPosition(scrollPosition() + keyScroll(*key, viewport()->size()));
}

void DiagramCanvas::turnWheel(QWheelEvent* event) {
  event->accept();
  const QPoint angle = event->angleDelta();
  const int delta = angle.y() != 0 ? angle.y() : angle.x();
  if (event->modifiers() & Qt::ControlModifier) zoom(delta);
  else setScrollPosition(scrollPosition() + wheelScroll(delta, event->modifiers() & Qt::ShiftModifier));
}

// The pass at the new grid unit runs first, so that the scroll bars already
// span the drawing at that size when the correction is added.
void DiagramCanvas::zoom(int delta) {
  const int g0 = gridUnit();
  const int g1 = zoomedGridUnit(g0, delta);
  if (g1 == g0) return;
  const QPoint correction = zoomScrollCorrection(g0, g1, size());
  const QPoint scroll = scrollPosition();
  setGridUnit(g1);
  setScrollPosition(scroll + correction);
}

void DiagramCanvas::markPointNear(QPoint canvasPosition) {
  if (pointMark_) {
    viewport()->update(markArea(*pointMark_));
    pointMark_.reset();
  }
  const int n = pointNear(walker_.points(), walker_.publishedPointCount(), canvasPosition);
  if (n < 0) return;
  pointMark_ = pointMarkRect(walker_.point(n));
  viewport()->update(markArea(*pointMark_));
}

QRect DiagramCanvas::markArea(const QRect& mark) const {
  return mark.translated(-scrollPosition()).adjusted(-2, -2, 2, 2);
}
