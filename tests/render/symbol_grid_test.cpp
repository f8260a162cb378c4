/*
 * SymbolGrid's point table is built around a start so that at(1,4) is the start and each index
 * step is one unit: at(i, j) = (100 + (i−1)·8, 200 + (j−4)·8) here, e.g. at(0,0) = (92,168) and
 * at(8,8) = (156,232). g10 is ten units. orientStandard turns the table, flipAcross mirrors it
 * across the run, and shiftX/shiftY move every point by whole units.
 */
#include <gtest/gtest.h>

#include "render/symbol_grid.h"

namespace {

SymbolGrid gridAt100x200() {
  SymbolGrid g;
  g.build(100, 200, 8);
  return g;
}

}  // namespace

TEST(SymbolGrid, BuildLaysPointsAroundTheStart) {
  const SymbolGrid g = gridAt100x200();
  EXPECT_EQ(g.at(1, 4), QPoint(100, 200));
  EXPECT_EQ(g.at(0, 0), QPoint(92, 168));
  EXPECT_EQ(g.at(8, 8), QPoint(156, 232));
  EXPECT_EQ(g.g10(), 80);
}

TEST(SymbolGrid, TurnsAndFlipsFollowTheStandardOrientation) {
  struct Case {
    Direction dir;
    QPoint forward6;  // [7][4], u = 6
    QPoint side4;     // [1][8], v = 4
  };
  const Case cases[] = {
      {Direction::Right, {148, 200}, {100, 232}},
      {Direction::Up, {100, 152}, {132, 200}},
      {Direction::Down, {100, 248}, {132, 200}},
      {Direction::Left, {52, 200}, {100, 232}},
  };
  for (const Case& c : cases) {
    SymbolGrid g = gridAt100x200();
    // Whatever the direction, the start stays at at(1,4); only the other points turn around it.
    g.orientStandard(c.dir);
    EXPECT_EQ(g.at(1, 4), QPoint(100, 200)) << int(c.dir);
    EXPECT_EQ(g.at(7, 4), c.forward6) << int(c.dir);
    EXPECT_EQ(g.at(1, 8), c.side4) << int(c.dir);
  }
}

TEST(SymbolGrid, FlipAcrossAndShiftsMoveEveryPoint) {
  SymbolGrid g = gridAt100x200();
  g.flipAcross();
  EXPECT_EQ(g.at(1, 8), QPoint(100, 168));
  g.shiftX(2);
  g.shiftY(-1);
  // The flip leaves at(1,4) in place, so only the shifts move it: 2 units right and 1 unit up give
  // (116,192).
  EXPECT_EQ(g.at(1, 4), QPoint(116, 192));
}
