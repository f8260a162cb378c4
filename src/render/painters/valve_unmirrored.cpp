// Valves with shapes of their own, which MIRRORED does not change: the ball
// valve and the faucets on a short body, and the safety valve, which hands
// the pen on at its outlet.
#include "render/painters.h"
#include "render/symbol_sketch.h"
#include "render/symbol_text.h"
#include "render/walker.h"

namespace {

// A bow tie four grid units long; the pen ends at its centre (2, 0).
void shortBody(Sketch& s) {
  s.M({2, 0});
  s.L({0, -1}, {0, 1}, {4, -1}, {4, 1}, {2, 0});
}

}  // namespace

void paintBallValve(Walker& w) {
  Sketch screen = Sketch::screen(w);
  Sketch s = Sketch::standard(w);
  shortBody(s);
  s.M({2, -1});
  s.L({2, -2});
  s.M({1, -2});
  s.L({3, -2});
  Surface& surf = w.surface();
  surf.setBrushStyle(BrushStyle::Solid);
  s.E({1, -1}, {3, 1});
  // The brush stays clear for the rest of this object (its label has no
  // background); the next object starts solid again.
  surf.setBrushStyle(BrushStyle::Clear);
  if (w.obj.vertical()) screen.C({1, w.obj.direction == Direction::Up ? -2.0 : 2.0});
  else s.C({2, 1, 0, w.obj.pen});
  s.box({-1, -3}, {5, 3});
  s.exit({4, 0});
}

void paintSafetyValve(Walker& w) {
  Sketch s = Sketch::standard(w);
  s.M({3, 0});
  s.L({0, 2}, {0, -2}, {3, 0}, {5, 3}, {1, 3}, {3, 0});
  s.M({3, 0});
  s.L({3, -4});
  for (double v : {-4.0, -3.0, -2.0}) {
    s.M({2, v});
    s.L({4, v});
  }
  s.box({0, -4}, {6, 3});
  // The run goes on from the outlet, in the same direction.
  s.exit({3, 3});
}

// FAUCET and DOUBLEFAUCET: the spout bends down from the body's end, and the
// run goes on from its mouth.
void paintFaucet(Walker& w) {
  Sketch screen = Sketch::screen(w);
  Sketch s = Sketch::standard(w);
  shortBody(s);
  s.L({2, -2});
  s.M({1, -2});
  s.L({3, -2});
  s.A({2, 0}, {6, 4}, {6, 2}, {4, 0});
  useLabelFont(w);
  if (w.obj.vertical()) {
    const int halfHeight = labelHeight(w) / 2;
    screen.T({2, w.obj.direction == Direction::Up ? -2.0 : 2.0, 0, -halfHeight});
  } else {
    horizontalLabel(s, {2, 1, 0, w.obj.pen});
  }
  s.box({-1, -3}, {6, 3});
  s.exit({6, 2});
}
