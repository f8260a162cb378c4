// Vessels: the open TUB, the TANK sized to its label, the FISHTANK hanging
// below the run and the standing CONE.
#include "render/painters.h"
#include "render/painters/equipment_parts.h"
#include "render/symbol_sketch.h"
#include "render/symbol_text.h"
#include "render/walker.h"

// An open tub with rims. Travelling down it hangs below the start with its
// rims at the top and records no point of its own; travelling up it is the
// right-hand figure and the pen stays where it came in.
void paintTub(Walker& w) {
  const int pen = w.obj.pen;
  const Direction d = w.obj.direction;
  if (d == Direction::Down) {
    Sketch s = Sketch::screen(w);
    path(s, {{-4, -1}, {-3, -1}, {-3, 9}, {3, 9}, {3, -1}, {4, -1}});
    s.C({-4, 4});
    s.exit({0, 9});
    s.box({-3, 0}, {3, 10});
    return;
  }
  Sketch s = d == Direction::Up ? Sketch::screen(w) : Sketch::standard(w);
  path(s, {{-1, -8}, {0, -8}, {0, 2}, {6, 2}, {6, -8}, {7, -8}});
  s.C({3, 2, 0, 2 * pen});
  s.point({3, 2});
  s.exit(d == Direction::Up ? At{0, 0} : At{6, 0});
  s.box({0, -7}, {6, 3});
}

// A rounded tank as long as its label (four units more) with the label
// inside. Travelling down or up it stands across the run, eleven units long.
// Its points wherever it lies: on its left and right sides four units below
// its top, on its bottom three units from its left end, and in the middle of
// its top.
void paintTank(Walker& w) {
  const int wu = labelWidthUnits(w);
  const double half = wu / 2.0;
  const int halfHt = labelHeight(w) / 2;
  Sketch s = Sketch::screen(w);
  At a{0, -8}, b{4.0 + wu, 3}, label{2 + half, 0, 0, -halfHt}, exit{4.0 + wu, 0};
  switch (w.obj.direction) {
    case Direction::Right: break;
    case Direction::Left:
      a = {-4.0 - wu, -8};
      b = {0, 3};
      label = {-2 - half, 0, 0, -halfHt};
      exit = {-4.0 - wu, 0};
      break;
    case Direction::Down:
      a = {-2 - half, 0};
      b = {2 + half, 11};
      label = {-1, 6, 0, -halfHt};
      exit = {0, 11};
      break;
    case Direction::Up:
      a = {-2 - half, -11};
      b = {2 + half, 0};
      label = {-1, -5, 0, -halfHt};
      exit = {0, -11};
      break;
  }
  roundRectangle(s, a, b, 4, 3);
  s.C(label);
  s.point({a.u, a.v + 4});
  s.point({b.u, a.v + 4});
  s.point({a.u + 3, b.v});
  s.point({a.u + 2 + half, a.v});
  s.exit(exit);
  s.box(a, b);
}

// A fish tank hanging below the start whatever the direction, with its
// water line; the run goes on from the outlet at the bottom of its sloping
// floor. Points: four along the floor, then two on each wall, near the floor
// and near the water line.
void paintFishTank(Walker& w) {
  Sketch s = Sketch::screen(w);
  Surface& surf = w.surface();
  path(s, {{12, 10}, {15, 9}, {27, 9}, {27, 0}});
  path(s, {{12, 10}, {9, 9}, {-3, 9}, {-3, 0}});
  surf.setPenWidth(1);
  surf.setPenStyle(PenStyle::Dash);
  path(s, {{-3, 1}, {27, 1}});
  surf.setPenWidth(w.obj.pen);
  surf.setPenStyle(PenStyle::Solid);
  s.T({12.0 - labelWidthUnits(w) / 2, 3});
  for (const At& p : {At{8, 9}, At{16, 9}, At{0, 9}, At{24, 9}, At{27, 8}, At{-3, 8}, At{27, 2}, At{-3, 2}})
    s.point(p);
  s.exit({12, 10});
  s.box({-3, 0}, {27, 10});
}

// A cone standing on its base below the start. The run goes on from its
// right side travelling right and from its left side otherwise.
void paintCone(Walker& w) {
  Sketch s = Sketch::screen(w);
  path(s, {{-3, 13}, {3, 13}, {3, 10}, {1, 0}, {-1, 0}, {-3, 10}, {-3, 13}});
  s.C({0, 13, 0, w.obj.pen});
  for (const At& p : {At{-2, 5}, At{2, 5}, At{3, 12}, At{-3, 12}}) s.point(p);
  s.exit(w.obj.direction == Direction::Right ? At{3, 11} : At{-3, 11});
  s.box({-3, 1}, {3, 13});
}
