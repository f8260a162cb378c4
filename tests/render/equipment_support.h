// Helpers for the equipment symbol tests: positions in screen grid units
// from a fixed start, readable dumps for failure messages, and the pen and
// brush in effect when a shape or text was drawn.
#pragma once

#include <QPoint>
#include <QString>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/walk_fixture.h"

namespace equipment_test {

// Objects start at XPOS:10;YPOS:20, pixel (80, 160) at grid unit 8.
inline const QString kStart = QStringLiteral("XPOS:10;YPOS:20;");

// A position given in screen grid units from the start (x right, y down).
inline QPoint at(double x, double y) { return {80 + int(x * 8), 160 + int(y * 8)}; }

inline std::string str(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }

inline std::string str(const std::vector<QPoint>& points) {
  std::string s;
  for (QPoint p : points) s += str(p) + " ";
  return s;
}

inline std::string str(const std::vector<Segment>& segments) {
  std::string s;
  for (const Segment& seg : segments) s += str(seg.first) + "-" + str(seg.second) + " ";
  return s;
}

// The corners of a rectangle-like op, smaller corner first.
inline std::string corners(QPoint a, QPoint b) {
  return str(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y()))) + "-" +
         str(QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}
inline std::string corners(const RecordedOp& op) { return corners(op.a, op.b); }

// A drawing op together with the pen, brush and font in effect for it.
struct Drawn {
  RecordedOp op{RecordedOp::Kind::Line};
  RecordedOp pen{RecordedOp::Kind::Pen};
  RecordedOp brush{RecordedOp::Kind::Brush};
  RecordedOp font{RecordedOp::Kind::Font};
};

inline std::vector<Drawn> drawn(const TestPass& p, RecordedOp::Kind kind) {
  std::vector<Drawn> out;
  Drawn state;
  for (const RecordedOp& op : p.surface.ops()) {
    switch (op.kind) {
      case RecordedOp::Kind::Pen: state.pen = op; break;
      case RecordedOp::Kind::Brush: state.brush = op; break;
      case RecordedOp::Kind::Font: state.font = op; break;
      default:
        if (op.kind == kind) {
          state.op = op;
          out.push_back(state);
        }
    }
  }
  return out;
}

// The drawn line from a to b, or null when there is none.
inline const Drawn* lineFromTo(const std::vector<Drawn>& lines, QPoint a, QPoint b) {
  for (const Drawn& d : lines)
    if (d.op.a == a && d.op.b == b) return &d;
  return nullptr;
}

// Pixel width and height of a text in the label font of size `points`.
inline int textWidth(TestPass& p, const QString& text, int points = 8) {
  p.surface.setFontSize(points);
  return p.surface.textWidth(text);
}
inline int textHeight(TestPass& p, const QString& text, int points = 8) {
  p.surface.setFontSize(points);
  return p.surface.textHeight(text);
}

}  // namespace equipment_test
