#include <gtest/gtest.h>

#include "framework/window_placement.h"

namespace {

const QRect kPrimary(0, 0, 1920, 1080);
const QRect kWork(0, 0, 1920, 1040);

CreationFacts facts() {
  CreationFacts f;
  f.designed = QRect(5, 5, 400, 300);
  f.bounds = computeDesktopBounds({kPrimary});
  f.monitors = {kPrimary};
  f.monitor = kPrimary;
  f.workArea = kWork;
  f.winFrame = QRect(100, 50, 1200, 800);
  return f;
}

}  // namespace

TEST(WindowPlacement, StoredPositionsOffTheDesktopComeBackToTheWindowsMonitor) {
  const QRect left(-1280, 0, 1280, 1024);
  const QRect right(1920, 0, 1280, 1024);
  struct Case {
    const char* what;
    QList<QRect> monitors;
    QRect monitor;
    QPoint stored, expected;
  };
  const Case cases[] = {
      {"on the primary monitor", {kPrimary}, kPrimary, {300, 200}, {300, 200}},
      {"last pixel column kept", {kPrimary}, kPrimary, {1820, 1050}, {1820, 1050}},
      {"too far right and down", {kPrimary}, kPrimary, {1821, 1051}, {0, 0}},
      {"second monitor gone", {kPrimary}, kPrimary, {2500, 300}, {0, 300}},
      {"above and left of everything", {kPrimary}, kPrimary, {-5, -1}, {0, 0}},
      {"monitor left of the primary", {left, kPrimary}, kPrimary, {-900, 100}, {-900, 100}},
      {"monitor right of the primary", {kPrimary, right}, kPrimary, {2500, 300}, {2500, 300}},
      {"below every monitor", {kPrimary, right}, right, {2500, 1200}, {2500, 0}},
      {"window belongs to the right monitor", {kPrimary}, right, {4000, 4000}, {1920, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(keepOnDesktop(c.stored, computeDesktopBounds(c.monitors), c.monitors, c.monitor), c.expected);
  }
}

TEST(WindowPlacement, FixedWindowTakesItsStoredPlaceOnlyWhenTheUserPlacedIt) {
  CreationFacts f = facts();
  // Never placed: centred in the work area (960 - 200, 520 - 150).
  EXPECT_EQ(fixedWindowPlacement(f).geometry, QRect(760, 370, 400, 300));
  EXPECT_EQ(fixedWindowPlacement(f).isSized, 0);

  f.stored = {.left = 3000, .top = 120, .sized = 1};
  EXPECT_EQ(fixedWindowPlacement(f).geometry, QRect(0, 120, 400, 300));
  EXPECT_EQ(fixedWindowPlacement(f).isSized, 1);

  f.notAdjust = true;
  EXPECT_EQ(fixedWindowPlacement(f).geometry.topLeft(), QPoint(3000, 120));

  // Ctrl and Shift held: the designed placement, whatever is stored.
  f.ctrlShift = true;
  EXPECT_EQ(fixedWindowPlacement(f).geometry, QRect(5, 5, 400, 300));
  EXPECT_EQ(fixedWindowPlacement(f).isSized, 0);
}

TEST(WindowPlacement, SizeableWindowTakesItsStoredSizeOrTheDefaultFrame) {
  CreationFacts f = facts();
  EXPECT_EQ(sizeableWindowPlacement(f).geometry, QRect(100, 50, 1200, 800));
  EXPECT_EQ(sizeableWindowPlacement(f).isSized, 0);

  // Frame too low and too narrow: it reaches the work area's bottom and right.
  f.winFrame = QRect(100, 50, 200, 55);
  EXPECT_EQ(sizeableWindowPlacement(f).geometry, QRect(100, 50, 1820, 990));

  f.stored = {.left = 40, .top = 30, .sized = 1, .width = 900, .height = 600};
  EXPECT_EQ(sizeableWindowPlacement(f).geometry, QRect(40, 30, 900, 600));
  EXPECT_EQ(sizeableWindowPlacement(f).isSized, 1);

  f.stored.width = 199;
  f.stored.height = 54;
  EXPECT_EQ(sizeableWindowPlacement(f).geometry, QRect(40, 30, 400, 200));

  f.ctrlShift = true;
  f.designed = QRect(5, 5, 150, 40);
  EXPECT_EQ(sizeableWindowPlacement(f).geometry, QRect(5, 5, 400, 200));
}

TEST(WindowPlacement, OnlyAWindowFillingTheWorkAreaLosesItsFrame) {
  EXPECT_TRUE(fillsWorkArea(QRect(0, 0, 1920, 1040), kWork, kPrimary));
  EXPECT_TRUE(fillsWorkArea(QRect(0, 0, 1920, 1080), kWork, kPrimary));
  EXPECT_FALSE(fillsWorkArea(QRect(0, 0, 1920, 1000), kWork, kPrimary));
  EXPECT_FALSE(fillsWorkArea(QRect(1, 0, 1920, 1040), kWork, kPrimary));
  EXPECT_FALSE(fillsWorkArea(QRect(0, 0, 1919, 1040), kWork, kPrimary));
}

TEST(WindowPlacement, MonitorOfARectangleOrPoint) {
  const QList<ScreenArea> screens = {{kPrimary, kWork}, {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}};
  EXPECT_EQ(monitorIndexOf(QRect(1800, 10, 400, 300), screens), 1);  // mostly on the right
  EXPECT_EQ(monitorIndexOf(QRect(1700, 10, 400, 300), screens), 0);
  EXPECT_EQ(monitorIndexOf(QRect(5000, 10, 400, 300), screens), 1);  // off screen: the nearest
  EXPECT_EQ(monitorIndexAt(QPoint(1919, 0), screens), 0);
  EXPECT_EQ(monitorIndexAt(QPoint(1920, 0), screens), 1);
  EXPECT_EQ(monitorIndexAt(QPoint(-50, 2000), screens), 0);
  EXPECT_EQ(monitorIndexAt(QPoint(0, 0), {}), 0);
}
