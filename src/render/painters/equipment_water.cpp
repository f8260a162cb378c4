// Water treatment: the DEGASSER and AERATOR columns, the BIOFILTER bed and
// the MIXER. None of them turns with the run.
#include "render/painters.h"
#include "render/painters/equipment_parts.h"
#include "render/symbol_sketch.h"
#include "render/walker.h"

namespace {

// The columns are drawn as for a run to the right; in every other direction
// they are mirrored left to right about the start.
Sketch columnSketch(Walker& w) {
  if (w.obj.direction != Direction::Right) w.grid.orientStandard(Direction::Left);
  return Sketch::screen(w);
}

// Fifteen air bubbles in the water and the two water levels, dotted.
void bubblesAndLevels(Walker& w, Sketch& s) {
  for (int v = 3; v <= 5; ++v)
    for (int u = 0; u <= 4; ++u) circle(s, {double(u), double(v)}, 0.5);
  Surface& surf = w.surface();
  surf.setPenWidth(1);
  surf.setPenStyle(PenStyle::Dot);
  path(s, {{-1, 2}, {5, 2}});
  path(s, {{-1, 6}, {5, 6}});
  surf.setPenStyle(PenStyle::Solid);
  surf.setPenWidth(w.obj.pen);
}

// The column's label, its four wall points (near side at the upper level,
// far side at the upper and the lower level, near side at the lower level,
// near meaning the left on the screen) and its outlet near the bottom.
void columnEnds(Walker& w, Sketch& s) {
  s.C({2, 9, 0, w.obj.pen});
  const bool mirrored = w.obj.direction != Direction::Right;
  const double nearSide = mirrored ? 5 : -1, farSide = mirrored ? -1 : 5;
  s.point({nearSide, 4});
  s.point({farSide, 4});
  s.point({farSide, 8});
  s.point({nearSide, 8});
  s.exit({5, 7});
}

}  // namespace

// The column with a vent and its fan on top; the vent's outlet is the first
// point.
void paintDegasser(Walker& w) {
  Sketch s = columnSketch(w);
  path(s, {{-1, 9}, {5, 9}, {5, 2}, {4, 1}, {4, -4}, {3, -4}, {3, -2}, {0, -2}, {0, 1}, {-1, 2}, {-1, 9}});
  s.R({3.5, -8}, {5.5, -7});
  path(s, {{3.5, -4}, {3.5, -6}});
  circle(s, {3.5, -6.5}, 3);
  bubblesAndLevels(w, s);
  s.point({5.5, -7.5});
  columnEnds(w, s);
  // Recorded twice, as the hit-box list of a pass has always shown it.
  s.box({-1, -3}, {5, 9});
  s.box({-1, -3}, {5, 9});
}

void paintAerator(Walker& w) {
  Sketch s = columnSketch(w);
  path(s, {{-1, 9}, {5, 9}, {5, 2}, {4, 1}, {4, -2}, {0, -2}, {0, 1}, {-1, 2}, {-1, 9}});
  bubblesAndLevels(w, s);
  columnEnds(w, s);
  s.box({-1, -3}, {5, 9});
}

// A filter bed full of media, between two dotted layers. The dots are drawn
// with the fine dotted pen of the layers. In every direction but right the bed
// lies 19 units further left, so that the start is near its right end.
void paintBioFilter(Walker& w) {
  const Direction d = w.obj.direction;
  if (d != Direction::Right) w.grid.shiftX(-19);
  Sketch s = Sketch::screen(w);
  Surface& surf = w.surface();
  s.R({0, -3}, {20, 5});
  surf.setPenWidth(1);
  surf.setPenStyle(PenStyle::Dot);
  path(s, {{0, -1}, {20, -1}});
  path(s, {{0, 3}, {20, 3}});
  for (int v = 0; v <= 2; ++v)
    for (int u = 1; u <= 19; ++u) circle(s, {double(u), double(v)}, 0.5);
  s.C({10, 5, 0, w.obj.pen});
  for (const At& p : {At{3, -3}, At{3, 5}, At{22, -3}, At{22, 5}}) s.point(p);
  // Right: out at the far end. Left: out at the left end. Down and up: out
  // below the start.
  s.exit(d == Direction::Right ? At{20, 4} : d == Direction::Left ? At{0, 4} : At{19, 4});
  s.box({0, -3}, {20, 5});
}

// A mixing chamber with slanted vanes. Travelling down the second vane is
// joined to the end of the first.
void paintMixer(Walker& w) {
  Sketch s = Sketch::screen(w);
  s.R({-1, -3}, {9, 3});
  path(s, {{-1, 3}, {1, 0}});
  if (w.obj.direction == Direction::Down) s.L({5, 0});
  else path(s, {{3, 3}, {5, 0}});
  path(s, {{7, 3}, {9, 0}});
  path(s, {{1, -3}, {3, 0}});
  path(s, {{5, -3}, {7, 0}});
  s.exit({9, 0});
  s.box({-1, -3}, {9, 3});
}
