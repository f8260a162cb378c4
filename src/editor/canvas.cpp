#include "editor/canvas.h"

#include <QPainter>
#include <QScrollBar>
#include <QTimer>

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
}

void DiagramCanvas::requestRedraw() {
  if (pending_) return;
  pending_ = true;
  viewport()->update();
  QTimer::singleShot(0, this, [this] {
    if (pending_) ReDraw();
  });
}

void DiagramCanvas::ReDraw() {
  pending_ = false;
  // The pass is recorded, not drawn: the view takes what it needs from the
  // recording now and at every scroll until the next pass.
  auto list = std::make_unique<DisplayList>(measuring_, viewport()->size());
  {
    ScopedPass pass(walker_, *list);
    walker_.DrawDiagram(source_, false);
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
}

void DiagramCanvas::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollRanges();
  paintView();
}

// Scrolling shows another part of the same drawing: no new pass.
void DiagramCanvas::scrollContentsBy(int, int) { paintView(); }
