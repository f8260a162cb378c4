#include <QTest>
#include <gtest/gtest.h>

#include "framework/desktop_bounds.h"
#include "suite_ui/dialog_form.h"
#include "suite_ui/dialog_sizeable_form.h"
#include "framework/settings_store.h"
#include "framework/framework_sandbox.h"

namespace {

// Two monitors: the primary one with a task bar of 40 pixels, and one to its right.
class DialogForms : public ::testing::Test {
 protected:
  DialogForms() {
    sandbox.fake.screens = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                            {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}};
    updateDesktopBounds();
  }
  ~DialogForms() override {
    sandbox.fake.screens = {};
    updateDesktopBounds();
  }

  static QString setting(const char* key) { return ReadSetting(QLatin1StringView(key)); }

  FrameworkSandbox sandbox;
};

const QRect kDesigned(0, 0, 400, 300);

}  // namespace

TEST_F(DialogForms, PlacementIsSavedAtCloseAndRestoredAtTheNextCreation) {
  {
    TDialogForm form(QStringLiteral("ProbeForm"), kDesigned);
    form.setHeaderText(QStringLiteral("Prøve"));
    EXPECT_EQ(form.pos(), QPoint(760, 370));  // centred in the work area
    EXPECT_EQ(form.IsSized, 0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Dragging the title shows the new position and gives the title back on release.
    QTest::mousePress(form.HeaderLabel, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(form.HeaderLabel, QPoint(150, 100));
    EXPECT_EQ(form.HeaderLabel->text(), "900x460");
    QTest::mouseRelease(form.HeaderLabel, Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_EQ(form.HeaderLabel->text(), "Prøve");
    EXPECT_EQ(form.pos(), QPoint(900, 460));
    EXPECT_EQ(form.IsSized, 1);
    form.close();
  }
  EXPECT_EQ(setting("ProbeForm_LEFT"), "900");
  EXPECT_EQ(setting("ProbeForm_TOP"), "460");
  EXPECT_EQ(setting("ProbeForm_SIZED"), "1");
  EXPECT_EQ(setting("ProbeForm_MONITOR"), "0");
  EXPECT_EQ(setting("ProbeForm_WIDTH"), "");  // fixed windows keep no size

  TDialogForm again(QStringLiteral("ProbeForm"), kDesigned);
  EXPECT_EQ(again.geometry(), QRect(900, 460, 400, 300));
  EXPECT_EQ(again.IsSized, 1);

  // F11 centres it again, and the centred place is not restored next time.
  QTest::keyClick(&again, Qt::Key_F11);
  EXPECT_EQ(again.pos(), QPoint(760, 370));
  again.close();
  EXPECT_EQ(setting("ProbeForm_SIZED"), "0");
}

TEST_F(DialogForms, WindowClosedOnTheSecondMonitorReturnsThereOrToItsOwnMonitor) {
  {
    TDialogForm form(QStringLiteral("ProbeForm"), kDesigned);
    form.move(2300, 200);
    form.IsSized = 1;
    form.close();
  }
  EXPECT_EQ(setting("ProbeForm_MONITOR"), "1");
  EXPECT_EQ(TDialogForm(QStringLiteral("ProbeForm"), kDesigned).pos(), QPoint(2300, 200));

  // The second monitor is gone: back on the left edge of the monitor it now belongs to.
  sandbox.fake.screens.removeLast();
  updateDesktopBounds();
  EXPECT_EQ(TDialogForm(QStringLiteral("ProbeForm"), kDesigned).pos(), QPoint(0, 200));

  // Unless restored positions are to be used as they are.
  WriteSettingBool(QStringLiteral("NotAdjustWindowToScreen"), true);
  EXPECT_EQ(TDialogForm(QStringLiteral("ProbeForm"), kDesigned).pos(), QPoint(2300, 200));
}

TEST_F(DialogForms, FrameAndClientPanelTakeTheSuiteColours) {
  TDialogForm form(QStringLiteral("ProbeForm"), kDesigned);
  const QImage image = form.grab().toImage();
  EXPECT_EQ(form.innerMargin(), 2);
  EXPECT_EQ(image.pixelColor(0, 150), QColor(0x20, 0x20, 0x10));
  EXPECT_EQ(image.pixelColor(200, 298), QColor(0x20, 0x20, 0x10));
  EXPECT_EQ(image.pixelColor(1, 150), QColor(0x20, 0x20, 0x10));
  EXPECT_EQ(image.pixelColor(2, 150), QColor(0xE0, 0xE0, 0xD0));
  EXPECT_EQ(image.pixelColor(200, 297), QColor(0xE0, 0xE0, 0xD0));
}

TEST_F(DialogForms, SizeableWindowKeepsItsSizeAndIsPlacedByTheSetupKeyWhenShown) {
  WriteSettingInt(QStringLiteral("WinFrameLeft"), 100);
  WriteSettingInt(QStringLiteral("WinFrameTop"), 50);
  WriteSettingInt(QStringLiteral("WinFrameWidth"), 1200);
  WriteSettingInt(QStringLiteral("WinFrameHeight"), 800);
  {
    TDialogSizeableForm form(QStringLiteral("EditorProbe"), kDesigned);
    EXPECT_EQ(form.geometry(), QRect(100, 50, 1200, 800));
    EXPECT_EQ(form.IsSized, 0);

    // No "s_SetupNewWindow": shown at the docking frame.
    form.show();
    EXPECT_EQ(form.geometry(), QRect(0, 0, 1024, 640));
    EXPECT_EQ(form.innerMargin(), 2);

    // Sizing by the corner follows the mouse.
    form.SizerMouseDown(QPoint(1000, 600));
    form.SizerMouseMove(QPoint(1100, 650));
    form.SizerMouseUp();
    EXPECT_EQ(form.size(), QSize(1124, 690));
    EXPECT_EQ(form.IsSized, 1);
    form.BottomPanelMouseDown(QPoint(500, 690));
    form.BottomPanelMouseMove(QPoint(500, 670));
    form.BottomPanelMouseUp();
    form.WidthSizePanelMouseDown(QPoint(1124, 300));
    form.BottomPanelMouseMove(QPoint(1154, 320));
    form.BottomPanelMouseUp();
    EXPECT_EQ(form.size(), QSize(1154, 670));
    form.close();
  }
  EXPECT_EQ(setting("EditorProbe_WIDTH"), "1154");
  EXPECT_EQ(setting("EditorProbe_HEIGHT"), "670");
  EXPECT_EQ(setting("EditorProbe_SIZED"), "1");

  WriteSettingInt(QStringLiteral("s_SetupNewWindow"), 3);
  TDialogSizeableForm again(QStringLiteral("EditorProbe"), kDesigned);
  again.show();
  EXPECT_EQ(again.geometry(), QRect(0, 0, 1154, 670));

  struct Case {
    int setup;
    QRect before, after;
  };
  const Case cases[] = {
      {2, {5, 5, 500, 400}, {210, 50, 1090, 800}},       // the default frame less 110 at the left
      {1, {1000, 5, 1000, 400}, {100, 50, 1200, 800}},   // right edge off the work area
      {1, {900, 5, 1000, 400}, {900, 5, 1000, 400}},     // right edge on it
      {7, {5, 5, 500, 400}, {5, 5, 500, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    WriteSettingInt(QStringLiteral("s_SetupNewWindow"), c.setup);
    TDialogSizeableForm form(QStringLiteral("EditorProbe"), kDesigned);
    form.setGeometry(c.before);
    form.show();
    EXPECT_EQ(form.geometry(), c.after);
  }
}

TEST_F(DialogForms, F11FillsTheWorkAreaWithoutFrameAndGoesBackToTheDefaultFrame) {
  WriteSettingInt(QStringLiteral("s_SetupNewWindow"), 3);
  WriteSettingInt(QStringLiteral("WinFrameLeft"), 100);
  WriteSettingInt(QStringLiteral("WinFrameTop"), 50);
  WriteSettingInt(QStringLiteral("WinFrameWidth"), 1200);
  WriteSettingInt(QStringLiteral("WinFrameHeight"), 800);
  TDialogSizeableForm form(QStringLiteral("EditorProbe"), kDesigned);
  form.show();
  QTest::keyClick(&form, Qt::Key_F11);
  EXPECT_EQ(form.geometry(), QRect(0, 0, 1920, 1040));
  EXPECT_EQ(form.innerMargin(), 0);
  QTest::keyClick(&form, Qt::Key_F11, Qt::ShiftModifier);
  EXPECT_EQ(form.geometry(), QRect(0, 0, 1920, 1040));
  QTest::keyClick(&form, Qt::Key_F11);
  EXPECT_EQ(form.geometry(), QRect(100, 50, 1200, 800));
  EXPECT_EQ(form.innerMargin(), 2);
  EXPECT_EQ(form.IsSized, 0);

  // The maximise image opens the picker (which nobody can answer offscreen):
  // the window's placement is then the user's.
  QTest::mouseClick(form.MaxWindowImage, Qt::LeftButton);
  EXPECT_EQ(form.IsSized, 1);
  EXPECT_EQ(form.geometry(), QRect(100, 50, 1200, 800));
}
