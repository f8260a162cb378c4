// The round family: a casing circle just ahead of the start with a sign
// inside that tells PUMP, COOLER and FAN apart; and the pump standing in its
// sump with three level sensors (PUMPSUMP).
#include "render/painters.h"
#include "render/painters/equipment_parts.h"
#include "render/symbol_sketch.h"
#include "render/walker.h"

namespace {

// Casing, label, points (top and bottom of the casing), exit and box of the
// round family; `inside` draws the sign in the casing.
template <typename Inside>
void paintRound(Walker& w, Inside inside) {
  Sketch s = Sketch::standard(w);
  s.E({0, -3}, {6, 3});
  inside(s);
  s.C({3, 3, 0, w.obj.pen});
  s.point({3, -3});
  s.point({3, 3});
  s.exit({6, 0});
  s.box({0, -3}, {6, 3});
}

}  // namespace

void paintPump(Walker& w) {
  paintRound(w, [](Sketch& s) { path(s, {{3, -3}, {6, 0}, {3, 3}}); });
}

void paintCooler(Walker& w) {
  paintRound(w, [](Sketch& s) { path(s, {{0, 0}, {2, -1}, {4, 1}, {6, 0}}); });
}

// Two blades and a thick grey arrow for the air. Travelling right the blades
// reach a quarter unit further out than in the other directions.
void paintFan(Walker& w) {
  paintRound(w, [&w](Sketch& s) {
    const double reach = w.obj.direction == Direction::Right ? 2.25 : 2;
    path(s, {{1, -reach}, {5.75, -1}});
    path(s, {{1, reach}, {5.75, 1}});
    Surface& surf = w.surface();
    surf.setPenWidth(3 * w.obj.pen);
    surf.setPenColor(kGrey);
    path(s, {{2, -1}, {3, 0}, {2, 1}});
    path(s, {{3, 0}, {4, 0}});
    surf.setPenWidth(w.obj.pen);
  });
}

// Travelling right or left the sump is open on the upper side. Travelling
// down it is the same figure turned a quarter (the wall the run comes through
// on top, open on the left) and moved one unit right and one up, so that the
// run leaves through the bottom below the pump; travelling up it is the
// downward figure upside down.
void paintPumpSump(Walker& w) {
  const int pen = w.obj.pen;
  const Direction d = w.obj.direction;
  w.grid.orientStandard(d);
  if (isVertical(d)) {
    w.grid.shiftX(1);
    w.grid.shiftY(d == Direction::Down ? -1 : 1);
  }
  Sketch s = Sketch::screen(w);
  Surface& surf = w.surface();
  surf.setPenWidth(2 * pen);
  path(s, {{0, -4}, {0, 4}, {8, 4}, {8, -4}});
  surf.setPenWidth(pen);
  s.E({2, -2}, {6, 2});
  path(s, {{4, -2}, {6, 0}, {4, 2}});
  s.C({4, 4, 0, pen});
  const struct {
    At at;
    TColor color;
  } sensors[] = {{{1, -1}, kOrange}, {{1, 2}, kGreen}, {{1, -3}, kRed}};
  for (const auto& sensor : sensors) {
    surf.setPenColor(sensor.color);
    circle(s, sensor.at, 1);
  }
  s.point({4, -2});
  s.point({4, 2});
  for (const auto& sensor : sensors) s.point(sensor.at);
  s.exit({8, 0});
  s.box({0, -4}, {8, 4});
}
