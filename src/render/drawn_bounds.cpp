#include "render/drawn_bounds.h"

#include "render/text_metrics.h"

namespace {

void include(QRect& r, QPoint a, QPoint b) {
  const QRect piece = QRect(a, b).normalized();
  r = r.isNull() ? piece : r.united(piece);
}

}  // namespace

QRect drawnBounds(const std::vector<RecordedOp>& ops) {
  using K = RecordedOp::Kind;
  QRect r;
  int fontSize = 8;
  bool bold = false;
  for (const RecordedOp& op : ops) {
    switch (op.kind) {
      case K::Font:
        fontSize = op.width;
        bold = op.bold;
        break;
      case K::Line:
      case K::Rect:
      case K::Ellipse:
      case K::FillRect:
      case K::RoundRect:
      case K::Arc:
      case K::Picture: include(r, op.a, op.b); break;
      case K::Text: {
        DiagramTextMetrics& metrics = DiagramTextMetrics::of(fontSize, bold);
        const int w = metrics.width(op.text), h = metrics.height();
        if (op.rotated) include(r, op.a, op.a + QPoint(h, -w));
        else include(r, op.a, op.a + QPoint(w, h));
        break;
      }
      default: break;
    }
  }
  return r;
}
