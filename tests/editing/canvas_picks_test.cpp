// Values the canvas takes from a press, a wheel turn or a drag, worked out by
// hand.
#include <gtest/gtest.h>

#include "editing/canvas_picks.h"
#include "support/qt_print.h"

TEST(CanvasPicks, LengthFollowsTheDirectionCodeAndTruncates) {
  const QPoint start(168, 160);
  struct Case {
    int direction;
    QPoint press;
    std::optional<int> length;
  };
  for (const Case& c : {Case{1, {205, 150}, 4}, Case{1, {159, 160}, -1}, Case{2, {0, 177}, 2},
                        Case{3, {100, 160}, 8}, Case{4, {168, 130}, 3}, Case{4, {168, 170}, -1},
                        Case{0, {205, 160}, std::nullopt}, Case{5, {205, 160}, std::nullopt}})
    EXPECT_EQ(pickedLength(c.press, start, c.direction, 8), c.length) << c.direction;
}

TEST(CanvasPicks, PointSearchTakesTheLowestNumberWithinReachOfThePassOnly) {
  const std::vector<QPoint> points{{100, 100}, {108, 100}, {104, 96}, {300, 300}};
  EXPECT_EQ(pointNear(points, 4, {104, 100}), 0);   // 0, 1 and 2 all within 5
  EXPECT_EQ(pointNear(points, 4, {109, 104}), 1);   // 5 px is still within
  EXPECT_EQ(pointNear(points, 4, {110, 106}), -1);  // 6 px is not
  // Points beyond the pass's count are left from an earlier, longer pass.
  EXPECT_EQ(pointNear(points, 3, {300, 300}), -1);
  EXPECT_EQ(pointNear(points, 9, {300, 300}), 3);
}

TEST(CanvasPicks, ZoomStepsAndTheirScrollCorrection) {
  EXPECT_EQ(zoomedGridUnit(8, 120), 9);
  EXPECT_EQ(zoomedGridUnit(16, 120), 16);
  EXPECT_EQ(zoomedGridUnit(1, -1), 1);
  EXPECT_EQ(zoomedGridUnit(8, 0), 8);
  struct Case {
    int g0, g1;
    QSize box;
    QPoint correction;
  };
  // 1200 wide, 8 -> 9: (75 - 66.67) * 9 = 75, half 37; 9 -> 8: -66.67 rounds
  // to -67, half -33 (towards zero).
  for (const Case& c : {Case{8, 9, {1200, 800}, {37, 25}}, Case{9, 8, {1200, 800}, {-33, -22}},
                        Case{2, 1, {1000, 600}, {-125, -75}}, Case{15, 16, {1200, 801}, {20, 13}}})
    EXPECT_EQ(zoomScrollCorrection(c.g0, c.g1, c.box), c.correction) << c.g0 << "->" << c.g1;
}
