/*
 * Tests the window picker against a fake desktop from FrameworkSandbox. The fixture gives it two
 * monitors and a frameless window at 200,100 sized 900x700. open() shows a picker for that window
 * without a modal loop, so clicks can be sent and the window's geometry read back. The tests cover
 * where the picker opens, how its layout, monitor, preset, turn and default-frame buttons move the
 * window, whether the picker stays open afterwards, and how it closes. Each picker is held in a
 * unique_ptr, so assigning a new one to picker destroys the previous one.
 */
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "framework/desktop_bounds.h"
#include "suite_ui/select_window_form.h"
#include "framework/settings_store.h"
#include "framework/framework_sandbox.h"

namespace {

// The primary monitor loses a 40-pixel strip from its work area and the second a 24-pixel one; the
// second sits right of the primary, at x 1920.
const ScreenArea kPrimary{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
const ScreenArea kSecond{QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1000)};

class WindowPicker : public ::testing::Test {
 protected:
  WindowPicker() : window(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    sandbox.fake.screens = {kPrimary, kSecond};
    window.setGeometry(200, 100, 900, 700);
  }

  // A picker shown without a modal loop.
  std::unique_ptr<TSelectWindowForm> open() {
    auto picker = std::make_unique<TSelectWindowForm>(&window);
    picker->show();
    return picker;
  }

  FrameworkSandbox sandbox;
  QWidget window;
};

}  // namespace

TEST(PickerPosition, RightEdgesTogetherAndNeverBelowTheScreen) {
  // The right edges match: the window's right is 200 + 900 - 1 = 1099, so the picker's left is
  // 1100 - 560 = 540, level with the window's top at 100.
  EXPECT_EQ(pickerPosition(QRect(200, 100, 900, 700), QSize(560, 380), 1080), QPoint(540, 100));
  // The window's top of 800 plus the picker's height of 380 would reach 1180, past the 1080 given,
  // so the picker is lifted to 1080 - 380 = 700.
  EXPECT_EQ(pickerPosition(QRect(200, 800, 900, 200), QSize(560, 380), 1080), QPoint(540, 700));
}

TEST_F(WindowPicker, OpensBesideTheWindowWithTheMonitorsOfTheDesktop) {
  auto picker = open();
  EXPECT_EQ(picker->geometry().right(), window.geometry().right());
  EXPECT_EQ(picker->y(), 100);
  TWindowFrameList& frame = *picker->WindowFrameList1;
  EXPECT_EQ(frame.FormPos, picker->pos());
  // The size label shows the whole monitor, not its work area, and M1 is checked while the window
  // lies on the primary monitor.
  EXPECT_EQ(frame.SizeLabel->text(), "1920x1080");
  EXPECT_TRUE(frame.M1->isChecked());
  // As many monitor buttons are enabled as the sandbox has monitors, which is two here.
  EXPECT_TRUE(frame.M2->isEnabled());
  EXPECT_FALSE(frame.M3->isEnabled());
  EXPECT_FALSE(frame.M4->isEnabled());
  EXPECT_EQ(frame.ShowTaskbar->text(), "Vis oppgåvelinja");
  EXPECT_EQ(frame.layoutButton(0)->text(), "Full skjerm");
  EXPECT_EQ(frame.layoutButton(25)->text(), "Dokkvindu");
  EXPECT_EQ(picker->Panel5->text(), "Roter 90°");
  EXPECT_EQ(picker->Button1->text(), "Lagre som standard");
  for (int layout = 0; layout < 26; ++layout) EXPECT_NE(frame.layoutButton(layout), nullptr) << layout;
}

TEST_F(WindowPicker, LayoutButtonsPlaceTheWindowOnThePickersMonitorAndClose) {
  struct Case {
    int layout;
    bool taskbar;
    QRect expected;
    bool closes;
  };
  // The primary work area is 1920x1040. Layout 4 takes its right half at x 960. Layout 20 is the
  // middle cell of a three by three grid, 1920/3 = 640 wide and 1040/3 = 346 high. Layout 25 is a
  // fixed 1024x640 and leaves the picker open.
  const Case cases[] = {
      {4, true, {960, 0, 960, 1040}, true},
      {0, false, {0, 0, 1920, 1080}, true},
      {20, true, {640, 346, 640, 346}, true},
      {25, true, {0, 0, 1024, 640}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    auto picker = open();
    picker->WindowFrameList1->ShowTaskbar->setChecked(c.taskbar);
    QTest::mouseClick(picker->WindowFrameList1->layoutButton(c.layout), Qt::LeftButton);
    EXPECT_EQ(window.geometry(), c.expected);
    EXPECT_EQ(picker->isVisible(), !c.closes);
  }
}

TEST_F(WindowPicker, MonitorButtonsGiveTheWholeMonitorAndKeepThePickerOpen) {
  sandbox.fake.screens = {kPrimary, kSecond, {QRect(0, 1080, 800, 600), QRect(0, 1080, 800, 600)},
                          {QRect(800, 1080, 1024, 768), QRect(800, 1080, 1024, 740)}};
  auto picker = open();
  TWindowFrameList& frame = *picker->WindowFrameList1;
  EXPECT_TRUE(frame.M4->isEnabled());

  QTest::mouseClick(frame.M2, Qt::LeftButton);
  // With the task bar switch on, as it starts, the second monitor's 1280x1000 work area is used,
  // while the label shows its full 1280x1024.
  EXPECT_EQ(window.geometry(), QRect(1920, 0, 1280, 1000));
  EXPECT_EQ(frame.SizeLabel->text(), "1280x1024");
  EXPECT_TRUE(frame.M2->isChecked());
  EXPECT_TRUE(picker->isVisible());

  // The fourth monitor button acts like the others.
  frame.ShowTaskbar->setChecked(false);
  // With the switch off, the fourth monitor's full 1024x768 is used instead of its 740-pixel-high
  // work area.
  QTest::mouseClick(frame.M4, Qt::LeftButton);
  EXPECT_EQ(window.geometry(), QRect(800, 1080, 1024, 768));
  EXPECT_EQ(frame.SizeLabel->text(), "1024x768");
}

TEST_F(WindowPicker, PresetSizesTurningAndTheDefaultFrame) {
  auto picker = open();
  // Panel3 gives the primary monitor's full 1920x1080 and closes the picker.
  QTest::mouseClick(picker->Panel3, Qt::LeftButton);
  EXPECT_EQ(window.geometry(), QRect(0, 0, 1920, 1080));
  EXPECT_FALSE(picker->isVisible());

  window.setGeometry(200, 100, 900, 700);
  picker = open();
  // Panel5 swaps width and height, 900x700 becoming 700x900, and keeps the top-left corner.
  QTest::mouseClick(picker->Panel5, Qt::LeftButton);
  EXPECT_EQ(window.geometry(), QRect(200, 100, 700, 900));

  // "Lagre som standard" saves the placement as it is when pressed.
  picker = open();
  QTest::mouseClick(picker->WindowFrameList1->M2, Qt::LeftButton);
  // Button1 stores the geometry left by the M2 click, the second monitor's work area, under the
  // WinFrame keys.
  QTest::mouseClick(picker->Button1, Qt::LeftButton);
  EXPECT_EQ(ReadSettingInt(QStringLiteral("WinFrameLeft")), 1920);
  EXPECT_EQ(ReadSettingInt(QStringLiteral("WinFrameTop")), 0);
  EXPECT_EQ(ReadSettingInt(QStringLiteral("WinFrameWidth")), 1280);
  EXPECT_EQ(ReadSettingInt(QStringLiteral("WinFrameHeight")), 1000);

  window.setGeometry(5, 5, 300, 300);
  picker = open();
  // Virkapakka puts the window back into the saved frame and closes the picker.
  QTest::mouseClick(picker->WindowFrameList1->Virkapakka, Qt::LeftButton);
  EXPECT_EQ(window.geometry(), QRect(1920, 0, 1280, 1000));
  EXPECT_FALSE(picker->isVisible());
}

TEST_F(WindowPicker, ClosesWhenTheMouseLeavesOrByItsCloseImage) {
  auto picker = open();
  QEvent leave(QEvent::Leave);
  // A leave event on its own closes the picker.
  QApplication::sendEvent(picker.get(), &leave);
  EXPECT_FALSE(picker->isVisible());

  picker = open();
  QTest::mouseClick(picker->WindowFrameList1->CloseImage, Qt::LeftButton);
  EXPECT_FALSE(picker->isVisible());
  // The close image leaves the window where it was.
  EXPECT_EQ(window.geometry(), QRect(200, 100, 900, 700));
}

TEST_F(WindowPicker, WithOneMonitorOnlyTheFirstButtonWorks) {
  sandbox.fake.screens = {kPrimary};
  auto picker = open();
  TWindowFrameList& frame = *picker->WindowFrameList1;
  EXPECT_TRUE(frame.M1->isEnabled());
  EXPECT_FALSE(frame.M2->isEnabled());
  // Index 1 is the second monitor, which this desktop lacks.
  frame.MonitorButtonClick(1);  // not attached: nothing happens
  EXPECT_EQ(window.geometry(), QRect(200, 100, 900, 700));
  QTest::mouseClick(frame.layoutButton(3), Qt::LeftButton);
  // Layout 3 is the left half of the work area: 960 wide and 1040 high.
  EXPECT_EQ(window.geometry(), QRect(0, 0, 960, 1040));
}

TEST(WindowPickerOffscreen, OpeningNeverWaitsWhereNobodyCanAnswer) {
  QWidget window;
  window.setGeometry(10, 10, 400, 300);
  // With no sandbox and nobody to answer, the call must return on its own, and the window keeps
  // its geometry.
  PickWindowPlace(&window);
  EXPECT_EQ(window.geometry(), QRect(10, 10, 400, 300));
}
