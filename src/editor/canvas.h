// The canvas (`PaintScrollBox` with its paint box `PipePaintBox`): a view
// onto a drawing area of at least 10524 x 7440 pixels that grows with the
// drawing. ReDraw runs one drawing pass at once and keeps it as a display
// list; the visible part is replayed from the list into a backing image that
// painting shows. Scrolling and resizing replay the list without a new pass;
// a change of the document, the zoom or the display switches asks for one.
// When ReDraw returns, the walker's results (points, hit boxes, selected
// facts) are those of the drawing as it now stands. The pass never talks to
// the user: what it reports is handed on through passFinished for the
// window to show.
//
// The mouse: the middle button drags the view, the wheel scrolls and (with
// Ctrl) zooms, and any other press is handed on as a canvas pixel, either
// as a press on the drawing or as the press that performs the pick in
// progress. During a point pick the point under the mouse is marked on top
// of the picture; the next pass clears the mark. With the keyboard focus the
// arrow keys and Page Up/Down scroll the view.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

#include "editing/canvas_picks.h"
#include "editing/object_list_model.h"
#include "editor/model_list_source.h"
#include "render/display_list.h"
#include "render/qpainter_surface.h"
#include "render/walker.h"

class DiagramCanvas : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int kMinimumWidth = 10524;
  static constexpr int kMinimumHeight = 7440;

  DiagramCanvas(Walker& walker, ObjectListModel& model, QWidget* parent = nullptr);
  ~DiagramCanvas() override;

  Walker& walker() { return walker_; }
  // Runs the pass now and shows it.
  void ReDraw();
  // A pass at the next turn of the event loop (or at the next paint, which
  // comes first); several requests make one pass.
  void requestRedraw();
  // Runs a requested pass that has not run yet, so that the results belong
  // to the lines as they are.
  void flushRedraw();

  int gridUnit() const { return walker_.ctx.gridUnit; }
  void setGridUnit(int gridUnit);
  // The drawing area's size after the last pass.
  QSize areaSize() const { return area_; }
  QPoint scrollPosition() const;
  void setScrollPosition(QPoint position);
  // A position on the viewport as a drawing-area pixel.
  QPoint canvasPosition(QPoint viewportPosition) const { return viewportPosition + scrollPosition(); }
  // The last pass's picture of the visible part.
  const QImage& backingImage() const { return backing_; }
  // The last pass as recorded, the whole drawing area (null before the first).
  const DisplayList* lastPass() const { return displayList_.get(); }
  int passCount() const { return passes_; }
  // Drawing calls of the last pass that the view left out.
  int droppedCalls() const { return dropped_; }

  // Starts a pick (the next press on the drawing performs it) or, with
  // ptNone, ends it; the mouse pointer over the drawing shows the kind.
  void PickPos(tPickType type);
  tPickType pickType() const { return pick_.type(); }
  bool movingDrawing() const { return MovingDrawing; }
  // The point mark drawn over the picture, in drawing-area pixels.
  std::optional<QRect> pointMark() const { return pointMark_; }

 signals:
  // The grid unit changed (the zoom slider follows).
  void gridUnitChanged(int gridUnit);
  // A press with no pick in progress (any button but the middle one).
  void objectPressed(QPoint canvasPosition, Qt::MouseButton button, QPoint globalPosition);
  // The press that performs a pick; the pick has ended when this is sent.
  void pickPressed(tPickType kind, QPoint canvasPosition);
  // The mouse came onto the drawing.
  void entered();
  // After every pass, with what it reported (each message every time; the
  // window decides which to show).
  void passFinished(const QStringList& messages, const QString& error);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void turnWheel(QWheelEvent* event);
  void zoom(int delta);
  void markPointNear(QPoint canvasPosition);
  // The part of the viewport a point mark covers, with its pen.
  QRect markArea(const QRect& mark) const;

  void updateScrollRanges();
  // Replays the display list into the backing image for the current view.
  void paintView();

  Walker& walker_;
  ObjectListModel& model_;
  ModelListSource source_;
  // Text is measured on an image of the screen's resolution, as it is drawn.
  QImage measuringImage_;
  QPainter measuringPainter_;
  QPainterSurface measuring_;
  std::unique_ptr<DisplayList> displayList_;
  QImage backing_;
  QSize area_{kMinimumWidth, kMinimumHeight};
  bool pending_ = false;
  bool passing_ = false;  // a pass is under way (its progress lets events in)
  int passes_ = 0;
  int dropped_ = 0;

  PickState pick_;
  std::optional<QRect> pointMark_;
  bool MovingDrawing = false;
  QPoint MoveFrom;   // the mouse on the viewport when the drag began
  QPoint ScrollPos;  // the scroll when the drag began
};
