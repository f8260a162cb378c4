// In-line pipe fittings: slanted and bent pipe, hose, inlet pipe,
// compensator, flange, reducers, strainer and flow arrows. Each is drawn for
// travel to the right on the symbol grid and hands the pen on at its far end.
#include "render/painters.h"
#include "render/labels.h"
#include "render/painters/fittings_placement.h"
#include "render/symbol_sketch.h"
#include "render/walker.h"

namespace {

QString directionName(Direction d) {
  switch (d) {
    case Direction::Right: return QStringLiteral("RIGHT");
    case Direction::Down: return QStringLiteral("DOWN");
    case Direction::Left: return QStringLiteral("LEFT");
    case Direction::Up: return QStringLiteral("UP");
  }
  return QStringLiteral("RIGHT");
}

// A quarter turn on the screen: to the left of travel (counter-clockwise),
// or to the right.
Direction quarterTurn(Direction d, bool toTheRight) {
  switch (d) {
    case Direction::Right: return toTheRight ? Direction::Down : Direction::Up;
    case Direction::Down: return toTheRight ? Direction::Left : Direction::Right;
    case Direction::Left: return toTheRight ? Direction::Up : Direction::Down;
    case Direction::Up: return toTheRight ? Direction::Right : Direction::Left;
  }
  return d;
}

// Half circles of diameter 2 along the line from `from`, alternately above
// and below it.
void hoseWaves(Sketch& s, double from) {
  for (int k = 0; k < 4; ++k) {
    const double a = from + 2 * k, b = a + 2;
    if (k % 2 == 0) s.A({a, -1}, {b, 1}, {b, 0}, {a, 0});
    else s.A({a, -1}, {b, 1}, {a, 0}, {b, 0});
  }
}

// A hole of the inlet pipe: a dot of diameter 1/4 around (u, v).
void hole(Sketch& s, double u, double v) { s.E({u - 0.25, v - 0.25}, {u + 0.25, v + 0.25}); }

// A reducer's outline, from the near end (v from `nearTop` to `nearBottom`)
// to the far end at `length` (v from `farBottom` back to `farTop`).
struct Taper {
  double nearTop, nearBottom, farBottom, farTop;
};

void paintTaper(Walker& w, double length, const Taper& plain, const Taper& mirrored) {
  const Taper& t = w.obj.mirrored ? mirrored : plain;
  Sketch s = Sketch::standard(w);
  s.M({0, t.nearTop});
  s.L({0, t.nearBottom}, {length, t.farBottom}, {length, t.farTop}, {0, t.nearTop});
  s.C({3, 2, 0, w.obj.pen});
  s.exit({length, 0});
  s.box({0, -3}, {length, 3});
}

// A flow arrow on a piece of pipe, its head's tip at `tip` and its barbs at `back`.
void paintArrowOnPipe(Walker& w, double tip, double back) {
  Sketch screen = Sketch::screen(w);
  Sketch s = Sketch::standard(w);
  s.M({0, 0});
  s.L({6, 0});
  s.M({back, -1});
  s.L({tip, 0}, {back, 1});
  switch (w.obj.direction) {
    case Direction::Down: screen.C({-1, 3}); break;
    case Direction::Up: screen.C({-1, -3}); break;
    default: s.C({3, 1}); break;
  }
  s.exit({6, 0});
  s.box({0, -3}, {6, 3});
}

}  // namespace

// A pipe slanting up as in an isometric drawing; mirrored it slants down.
void paintIsoPipe(Walker& w) {
  Sketch s = Sketch::standard(w, w.obj.mirrored);
  s.M({0, 0});
  s.L({6, -3});
  s.exit({6, -3});
  s.box({1, -2}, {5, 2});
}

// A quarter circle that turns the run to the left of travel, or to the right
// when mirrored; the objects after it that give no DIR follow the new
// direction.
void paintBend(Walker& w) {
  TPipeObject& o = w.obj;
  // The standard grids for left and down are mirror images, on which the arc
  // would bend away from the new direction; turn them back over so that the
  // run always leaves the bend the way it goes on.
  const bool mirrorGrid = o.direction == Direction::Left || o.direction == Direction::Down;
  Sketch s = Sketch::standard(w, o.mirrored != mirrorGrid);
  s.A({-3, -6}, {3, 0}, {0, 0}, {3, -3});
  s.exit({3, -3});
  s.box({0, -3}, {3, 0});
  o.dir = directionName(quarterTurn(o.direction, o.mirrored));
}

// A hose along the line. In a vertical run it is drawn lying across the
// start and the pen stays where the hose begins.
void paintHose(Walker& w) {
  if (w.obj.vertical()) {
    Sketch s = Sketch::screen(w);
    hoseWaves(s, -1);
    s.exit({0, 0});
    s.box({0, -3}, {6, 3});
    return;
  }
  Sketch s = Sketch::standard(w);
  hoseWaves(s, 0);
  s.exit({8, 0});
  s.box({1, -3}, {7, 3});
}

// An inlet (spray) pipe: a bar with a row of holes, across the line in a
// horizontal run and along it in a vertical one.
void paintInletPipe(Walker& w) {
  const int pen = w.obj.pen;
  if (w.obj.vertical()) {
    const double sign = w.obj.direction == Direction::Down ? 1 : -1;
    Sketch s = Sketch::screen(w);
    s.R({-1, 0}, {1, 8 * sign});
    for (int k = 1; k <= 7; ++k) hole(s, 0, k * sign);
    s.C({1, 4 * sign, pen, 0});
    s.exit({0, 8 * sign});
    if (sign > 0) s.box({-1, -6}, {1, 8});
    else s.box({-1, -14}, {1, 0});
    return;
  }
  Sketch s = Sketch::standard(w);
  s.R({0, -4}, {2, 4});
  for (int v = -3; v <= 3; ++v) hole(s, 1, v);
  s.C({1, 4, 0, pen});
  s.exit({2, 0});
  s.box({0, -10}, {2, 4});
}

// Bellows between two end bars with a dotted line through them. Drawn to the
// left it keeps the right-hand figure ahead of the start and the pen stays.
void paintCompensator(Walker& w) {
  const bool unturned = w.obj.direction == Direction::Left;
  Sketch s = unturned ? Sketch::screen(w) : Sketch::standard(w);
  s.M({0, -2});
  s.L({0, 2});
  s.M({6, -2});
  s.L({6, 2});
  for (int u = 1; u <= 5; ++u) {
    s.M({double(u), -1});
    s.L({double(u), 1});
  }
  Surface& surf = w.surface();
  surf.setPenWidth(1);
  surf.setPenStyle(PenStyle::Dot);
  s.M({0, 0});
  s.L({6, 0});
  w.applyObjectPen();
  if (unturned) s.exit({0, 0});
  else s.exit({6, 0});
  s.box({0, -2}, {6, 2});
}

void paintFlange(Walker& w) {
  Sketch screen = Sketch::screen(w);
  Sketch s = Sketch::standard(w);
  s.M({0, 0});
  s.L({2, 0});
  s.M({3, 0});
  s.L({6, 0});
  s.M({2, -1});
  s.L({2, 1});
  s.M({3, -1});
  s.L({3, 1});
  switch (w.obj.direction) {
    case Direction::Down: screen.C({1, 2.5}); break;
    case Direction::Up: screen.C({1, -2.5}); break;
    default: s.C({2.5, 1, 0, w.obj.pen}); break;
  }
  s.exit({6, 0});
  s.box({0, -3}, {6, 3});
}

// Concentric reducer narrowing from 4 to 2 units; mirrored it widens.
void paintReduction(Walker& w) { paintTaper(w, 6, {-2, 2, 1, -1}, {-1, 1, 2, -2}); }

// Eccentric reducer, flat on the upper side.
void paintReductionR(Walker& w) { paintTaper(w, 6, {-1, 2, 1, -1}, {-1, 1, 2, -1}); }

void paintShortReduction(Walker& w) { paintTaper(w, 3, {-2, 2, 1, -1}, {-1, 1, 2, -2}); }

// A strainer: a slanted leg with its cover below the line, the label above.
// In a downward run the leg goes to the other side.
void paintStrainer(Walker& w) {
  const TPipeObject& o = w.obj;
  useLabelFont(w);
  const int ht = w.surface().textHeight(o.text);
  Sketch screen = Sketch::screen(w);
  Sketch s = Sketch::standard(w, o.direction == Direction::Down);
  s.M({0, 0});
  s.L({6, 0});
  s.M({3, 0});
  s.L({5, 2});
  s.M({4, 3});
  s.L({6, 1});
  switch (o.direction) {
    case Direction::Down: screen.C({0, 3, 2 * o.pen, 0}, false); break;
    case Direction::Up: screen.C({0, -3, -ht - 3 * o.pen, 0}, false); break;
    default: s.C({3, 0, 0, -ht - o.pen}, false); break;
  }
  s.exit({6, 0});
  s.box({0, -3}, {6, 3});
}

void paintArrow(Walker& w) { paintArrowOnPipe(w, 4, 3); }
void paintArrowR(Walker& w) { paintArrowOnPipe(w, 3, 4); }
