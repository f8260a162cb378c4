// PIPE, the only object whose length comes from LEN, and POINT, the
// set-point that later objects can start from.
#include <cstdlib>

#include "document/catalogue.h"
#include "render/labels.h"
#include "render/painters.h"
#include "render/symbol_sketch.h"
#include "render/walker.h"

namespace {

// A band in the paper colour under the pipe, so that a pipe laid over others
// shows a gap where it crosses them.
void drawWhiteSpaceBand(Walker& w, Sketch& s) {
  const TPipeObject& o = w.obj;
  const int g = w.gridUnit();
  const int a = 2 * o.whiteSpace;
  const int h = g / 2;
  w.surface().setPenWidth(o.whiteSpace * g / 2);
  w.surface().setPenColor(w.ctx.paperColor);
  // The gap must be whole wherever it crosses another pipe; only the pipe
  // drawn over it keeps its dashes.
  if (w.surface().penStyle() != PenStyle::Solid) w.surface().setPenStyle(PenStyle::Solid);
  s.M({0, 0, a + h});
  s.L({0, 0, o.len - (2 * a - h)});
  w.applyObjectPen();
}

void drawFlowAbove(Walker& w) {
  TPipeObject& o = w.obj;
  o.text = o.flow;
  useLabelFont(w);
  const int d = w.surface().textHeight(o.text) + o.pen;
  const int half = o.len / 2;
  switch (o.direction) {
    case Direction::Right: centredLabel(w, o.startX + half, o.startY - d, false); break;
    case Direction::Left: centredLabel(w, o.startX - half, o.startY - d, false); break;
    case Direction::Down: centredLabel(w, o.startX - d - 3 * o.pen, o.startY + half, false); break;
    case Direction::Up: centredLabel(w, o.startX - d - 3 * o.pen, o.startY - half, false); break;
  }
}

}  // namespace

void paintPipe(Walker& w) {
  TPipeObject& o = w.obj;
  Sketch s = Sketch::standard(w);
  // The far end follows the step, so a pipe with an unknown direction stays
  // where it starts. It is bounded once, and the line, the hit box and the
  // exit all use that one end.
  w.setPenPosition(w.start() + w.step());
  const QPoint end = w.penPosition();
  int drawnLen = o.len;
  if (end != w.start() + w.step()) {
    const QPoint d = end - w.start();
    drawnLen = (o.len < 0 ? -1 : 1) * (std::abs(d.x()) + std::abs(d.y()));
  }
  if (o.color != QLatin1StringView("WHITE")) {
    if (o.whiteSpace > 0 && o.drawnNormally) drawWhiteSpaceBand(w, s);
    s.M({0, 0});
    w.lineTo(end);
    pipeLabel(w);
    if (o.len > 20 * w.gridUnit() && !o.flow.isEmpty()) drawFlowAbove(w);
  }
  w.setPenPosition(end);
  s.box({0, 0, 0, -5}, {0, 0, drawnLen, 5});
}

void paintPoint(Walker& w) {
  const TPipeObject& o = w.obj;
  Sketch s = Sketch::screen(w);
  Surface& surf = w.surface();
  surf.setBrushStyle(BrushStyle::Solid);
  surf.setBrushColor(o.brushColor.isEmpty() ? kSilver : ColorByName(o.brushColor));
  s.E({-0.5, -0.5}, {0.5, 0.5});
  surf.setBrushColor(w.ctx.paperColor);
  s.exit({0, 0});
  s.box({-1, -1}, {1, 1});
  w.pushSetPoint(w.penPosition());
}

void paintNotDrawn(Walker& w) {
  const int points = catalogueEntry(w.obj.typeNumber).points;
  for (int i = 0; i < points - 1; ++i) w.addPoint(w.start());
  w.setPenPosition(w.start());
}
