#include <QWidget>
#include <gtest/gtest.h>

#include "suite_ui/place_window.h"
#include "framework/framework_sandbox.h"

namespace {

// A monitor whose sizes leave remainders: W = 1601, H = 903 with a task bar
// of 40 pixels (work area 863 high), at left 100 and top 50.
const ScreenArea kMonitor{QRect(100, 50, 1601, 903), QRect(100, 50, 1601, 863)};

struct LayoutCase {
  int layout;
  QRect expected;
};

}  // namespace

// Worked by hand with the task bar switch on (H = 863): W/2 = 800, W/3 = 533,
// 2*(W/3) = 1066, W/8 = 200, W - W/4 = 1201; H/2 = 431, H/3 = 287,
// 2*(H/3) = 574, H/8 = 107, H - H/4 = 648.
TEST(PlaceWindow, EveryLayoutGivesItsRectangleOnTheMonitor) {
  const LayoutCase cases[] = {
      {0, {100, 50, 1601, 863}},   {1, {100, 50, 1601, 431}},   {2, {100, 481, 1601, 431}},
      {3, {100, 50, 800, 863}},    {4, {900, 50, 800, 863}},    {5, {300, 157, 1201, 648}},
      {6, {100, 50, 533, 863}},    {7, {633, 50, 533, 863}},    {8, {1166, 50, 533, 863}},
      {9, {100, 50, 1601, 287}},   {10, {100, 337, 1601, 287}}, {11, {100, 624, 1601, 287}},
      {12, {100, 50, 800, 431}},   {13, {900, 50, 800, 431}},   {14, {100, 481, 800, 431}},
      {15, {900, 481, 800, 431}},  {16, {100, 50, 533, 287}},   {17, {633, 50, 533, 287}},
      {18, {1166, 50, 533, 287}},  {19, {100, 337, 533, 287}},  {20, {633, 337, 533, 287}},
      {21, {1166, 337, 533, 287}}, {22, {100, 624, 533, 287}},  {23, {633, 624, 533, 287}},
      {24, {1166, 624, 533, 287}}, {25, {0, 0, 1024, 640}},
  };
  ASSERT_EQ(std::size(cases), size_t(kLayoutCount));
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.layout);
    EXPECT_EQ(layoutRect(c.layout, kMonitor, true), c.expected);
  }
}

// Without the task bar switch the full height counts: H = 903, H/2 = 451,
// H/3 = 301, 2*(H/3) = 602, H/8 = 112, H - H/4 = 678.
TEST(PlaceWindow, WithoutTheTaskbarSwitchTheWholeHeightCounts) {
  EXPECT_EQ(layoutRect(0, kMonitor, false), QRect(100, 50, 1601, 903));
  EXPECT_EQ(layoutRect(2, kMonitor, false), QRect(100, 501, 1601, 451));
  EXPECT_EQ(layoutRect(5, kMonitor, false), QRect(300, 162, 1201, 678));
  EXPECT_EQ(layoutRect(11, kMonitor, false), QRect(100, 652, 1601, 301));
  EXPECT_EQ(layoutRect(25, kMonitor, false), QRect(0, 0, 1024, 640));
  EXPECT_EQ(layoutRect(-1, kMonitor, true), std::nullopt);
  EXPECT_EQ(layoutRect(26, kMonitor, true), std::nullopt);
}

TEST(PlaceWindow, PlacesOnTheNamedMonitorAndLeavesUnknownLayoutsAlone) {
  FrameworkSandbox sandbox;
  sandbox.fake.screens = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}, kMonitor};
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setGeometry(10, 20, 300, 200);

  PlaceWindow(&window, 4, true, 1);
  EXPECT_EQ(window.geometry(), QRect(900, 50, 800, 863));
  PlaceWindow(&window, 99, true, 1);
  EXPECT_EQ(window.geometry(), QRect(900, 50, 800, 863));
  PlaceWindow(&window, 3, true, 0);
  EXPECT_EQ(window.geometry(), QRect(0, 0, 960, 1040));
  // A monitor that is not attached: the primary one.
  PlaceWindow(&window, 0, false, 3);
  EXPECT_EQ(window.geometry(), QRect(0, 0, 1920, 1080));
}
