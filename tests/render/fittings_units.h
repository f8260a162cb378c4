// Geometry of one drawn symbol in grid units, for the fitting tests: every
// object starts at XPOS:10;YPOS:20 (pixel (80, 160) at grid unit 8), and
// positions are read back as screen grid units from that start, x to the
// right and y downward, so that expectations read like the symbol table.
#pragma once

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "support/walk_fixture.h"

namespace fittings {

constexpr int kX = 80, kY = 160, kG = 8;

struct Pt {
  double x = 0, y = 0;
  bool operator==(const Pt&) const = default;
};
inline void PrintTo(const Pt& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }

// A line from first to second, or a box from its min to its max corner.
using Seg = std::pair<Pt, Pt>;

struct ArcU {
  Seg box;  // normalised
  Pt start, end;  // rays, counter-clockwise on the screen
  bool operator==(const ArcU&) const = default;
};
inline void PrintTo(const ArcU& a, std::ostream* os) {
  *os << "A[(" << a.box.first.x << ", " << a.box.first.y << ")-(" << a.box.second.x << ", " << a.box.second.y
      << "): (" << a.start.x << ", " << a.start.y << ")->(" << a.end.x << ", " << a.end.y << ")]";
}

inline Pt units(QPoint p) { return {(p.x() - kX) / double(kG), (p.y() - kY) / double(kG)}; }

inline Seg normalised(QPoint a, QPoint b) {
  return {units({std::min(a.x(), b.x()), std::min(a.y(), b.y())}),
          units({std::max(a.x(), b.x()), std::max(a.y(), b.y())})};
}

inline QString at(const QString& body) { return obj(body + QStringLiteral("XPOS:10;YPOS:20;")); }

inline std::vector<Seg> segments(const TestPass& p) {
  std::vector<Seg> out;
  for (const Segment& s : p.segments()) out.push_back({units(s.first), units(s.second)});
  return out;
}

// Rectangles or ellipses as normalised boxes.
inline std::vector<Seg> figures(const TestPass& p, RecordedOp::Kind kind) {
  std::vector<Seg> out;
  for (const RecordedOp& op : p.ops(kind)) out.push_back(normalised(op.a, op.b));
  return out;
}

inline std::vector<ArcU> arcs(const TestPass& p) {
  std::vector<ArcU> out;
  for (const RecordedOp& op : p.ops(RecordedOp::Kind::Arc))
    out.push_back({normalised(op.a, op.b), units(op.c), units(op.d)});
  return out;
}

inline std::vector<Pt> points(const TestPass& p) {
  std::vector<Pt> out;
  for (const QPoint& q : p.points()) out.push_back(units(q));
  return out;
}

inline Seg box(const TestPass& p, int line = 0) {
  const HitBox b = p.box(line);
  return {units(b.min), units(b.max)};
}

}  // namespace fittings
