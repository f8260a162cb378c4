// Pipe ends and branches at a point: blind flange, threaded cap and end cap
// close a run; a drain and an air vent hang on it. The caps write their label
// level; the drain and the vent are never turned.
#include "render/painters.h"
#include "render/painters/fittings_placement.h"
#include "render/symbol_sketch.h"
#include "render/walker.h"

namespace {

// The drain's funnel above the start, opening upward.
void funnelAbove(Sketch& s) {
  s.M({0, 0});
  s.L({0, -2});
  s.M({-2, -4});
  s.L({0, -2}, {2, -4});
}

}  // namespace

void paintBlindFlange(Walker& w) {
  Sketch s = Sketch::standard(w);
  s.M({0, 0});
  s.L({2, 0});
  s.M({2, -1});
  s.L({2, 1});
  s.M({3, -1});
  s.L({3, 1});
  levelLabel(w, {});
  s.exit({3, 0});
  s.box({0, -3}, {6, 3});
}

void paintThreadedCap(Walker& w) {
  Sketch s = Sketch::standard(w);
  s.M({0, 0});
  s.L({2, 0}, {2, -1}, {3, -1});
  s.M({2, -1});
  s.L({2, 1}, {3, 1});
  levelLabel(w, {});
  s.exit({3, 0});
  s.box({0, -3}, {6, 3});
}

// A domed cap on the pipe end; mirrored it sits at the far end facing back,
// closing the start of a run that goes on from there.
void paintEndCap(Walker& w) {
  Sketch s = Sketch::standard(w);
  if (w.obj.mirrored) {
    s.M({6, 0});
    s.L({4, 0});
    s.M({4, -1});
    s.L({4, 1});
    s.A({3, -1}, {5, 1}, {4, -1}, {4, 1});
  } else {
    s.M({0, 0});
    s.L({2, 0});
    s.M({2, -1});
    s.L({2, 1});
    s.A({1, -1}, {3, 1}, {2, 1}, {2, -1});
  }
  levelLabel(w, {.middle = 3, .below = 1, .belowLeft = -1, .besideDown = -4, .besideUp = 2});
  s.exit({6, 0});
  s.box({0, -3}, {6, 3});
}

// A drain funnel under the run. In a horizontal run it hangs at the point and
// the pen stays; in a vertical run it sits in line and the run goes on past it.
void paintDrain(Walker& w) {
  const int pen = w.obj.pen;
  Sketch s = Sketch::screen(w);
  switch (w.obj.direction) {
    case Direction::Down:
      s.M({0, 4});
      s.L({0, 2});
      s.M({-2, 0});
      s.L({0, 2}, {2, 0});
      s.C({2, 2, pen, 0});
      s.exit({0, 4});
      s.box({-3, 1}, {3, 7});
      return;
    case Direction::Up:
      funnelAbove(s);
      s.C({2, -2, pen, 0});
      s.exit({0, -4});
      break;
    default:
      funnelAbove(s);
      s.C({0, -6});
      s.exit({0, 0});
      break;
  }
  s.box({-3, -3}, {3, 3});
}

// An air vent standing on the run with a hooked outlet; the same in every
// direction, and the run goes on from the same point.
void paintAirVent(Walker& w) {
  Sketch s = Sketch::screen(w);
  s.M({0, 0});
  s.L({0, -2});
  s.R({-1, -2}, {1, -4});
  s.M({0, -4});
  s.L({0, -5});
  s.A({0, -4}, {2, -6}, {2, -5}, {0, -5});
  s.exit({0, 0});
  s.box({-3, -6}, {3, 0});
}
