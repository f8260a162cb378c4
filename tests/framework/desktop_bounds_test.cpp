/*
 * Table test of computeDesktopBounds, which folds a list of monitor rectangles into one left, top,
 * width and height.
 */
#include <gtest/gtest.h>

#include "framework/desktop_bounds.h"

TEST(DesktopBounds, MonitorsInOrder) {
  struct Case {
    const char* name;
    QList<QRect> monitors;
    DesktopBounds expected;
  };
  // With no monitors all four fields are zero. In "right of origin" the left and top stay 0 rather
  // than 100 and 50, so only monitors left of or above the origin move them.
  const Case cases[] = {
      {"none", {}, {0, 0, 0, 0}},
      {"one", {QRect(0, 0, 1920, 1080)}, {0, 0, 1920, 1080}},
      // 1280 - |1920| is not more than 1920: the second monitor adds nothing.
      {"second to the right", {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)}, {0, 0, 1920, 1080}},
      // 1280 - |-1280| = 0 is not more than 0; 1920 - 0 is.
      {"second to the left", {QRect(-1280, -200, 1280, 1024), QRect(0, 0, 1920, 1080)}, {-1280, -200, 1920, 1080}},
      {"taller second", {QRect(0, 0, 1280, 720), QRect(0, 720, 1280, 1440)}, {0, 0, 1280, 720}},
      {"right of origin", {QRect(100, 50, 800, 600)}, {0, 0, 800, 600}},
  };
  // Each field is checked on its own, and the case name goes with every failure so the failing row
  // can be found.
  for (const Case& c : cases) {
    const DesktopBounds b = computeDesktopBounds(c.monitors);
    EXPECT_EQ(b.minLeft, c.expected.minLeft) << c.name;
    EXPECT_EQ(b.minTop, c.expected.minTop) << c.name;
    EXPECT_EQ(b.width, c.expected.width) << c.name;
    EXPECT_EQ(b.height, c.expected.height) << c.name;
  }
}
