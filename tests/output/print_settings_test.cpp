// The print settings without the window: what comes back from the
// configuration, the label texts of the scales, and a document's line taken
// into the settings in force.
#include <gtest/gtest.h>

#include "framework/framework_sandbox.h"
#include "framework/settings_store.h"
#include "output/print_settings.h"

// Percent of the standard scale 32, with halves rounded up: 1 gives 3.125, so 3; 4 gives 12.5, so
// 13; 12 gives 37.5, so 38; 33 gives 103.125, so 103.
TEST(PrintSettings, DrawingScalePercentRoundsHalvesUp) {
  const struct {
    int scale, percent;
  } cases[] = {{32, 100}, {16, 50}, {128, 400}, {1, 3}, {4, 13}, {12, 38}, {20, 63}, {33, 103}};
  for (const auto& c : cases) EXPECT_EQ(drawingScalePercent(c.scale), c.percent) << c.scale;
  EXPECT_EQ(drawingScaleLabel(16), QStringLiteral("Skalering av teikning [50%]:"));
  EXPECT_EQ(fontScaleLabel(24), QStringLiteral("Skalering av font [24]:"));
  EXPECT_EQ(penScaleLabel(8), QStringLiteral("Tjukkleik på penn [8]:"));
  EXPECT_EQ(marginLabel(0), QStringLiteral("Marg [0]:"));
}

TEST(PrintSettings, StoredValuesFallBackWhereTheyMeanUnset) {
  // The sandbox starts from an empty configuration, so every value read here is a fallback.
  FrameworkSandbox box;
  const StoredPrintSettings fresh = readStoredPrintSettings();
  EXPECT_EQ(fresh.paperSize, 0);
  EXPECT_TRUE(fresh.printFrame);  // no key yet: the frame is on
  EXPECT_EQ(fresh.printScale, 32);
  EXPECT_EQ(fresh.margin, 2);
  EXPECT_EQ(fresh.printAreaX, QStringLiteral("0"));

  StoredPrintSettings chosen;
  chosen.paperSize = 3;
  chosen.printFrame = false;
  chosen.printScale = 64;
  chosen.fontScale = 20;
  chosen.penScale = 5;
  chosen.margin = 0;
  chosen.showPaper = true;
  chosen.printAreaX = QStringLiteral("12");
  chosen.printAreaY = QString();
  writeStoredPrintSettings(chosen);
  // The margin 0 is written as it is under its key, even though it reads back as the fallback.
  EXPECT_EQ(ReadSetting(QStringLiteral("TubalPrinterBorder")), QStringLiteral("0"));

  const StoredPrintSettings back = readStoredPrintSettings();
  EXPECT_EQ(back.paperSize, 3);
  EXPECT_FALSE(back.printFrame);
  EXPECT_EQ(back.printScale, 64);
  EXPECT_EQ(back.fontScale, 20);
  EXPECT_EQ(back.penScale, 5);
  // A stored 0 margin reads back as 2. An empty print area Y reads back as "0".
  EXPECT_EQ(back.margin, 2);  // a stored 0 means "not set"
  EXPECT_TRUE(back.showPaper);
  EXPECT_EQ(back.printAreaX, QStringLiteral("12"));
  EXPECT_EQ(back.printAreaY, QStringLiteral("0"));

  // Values out of range: paper size 7 reads back as -1, print scale 500 is held to 128, and pen
  // scale -3 is raised to 1.
  WriteSettingInt(QStringLiteral("TubalPaperSize"), 7);
  WriteSettingInt(QStringLiteral("TubalPrintScale"), 500);
  WriteSettingInt(QStringLiteral("TubalPenScale"), -3);
  const StoredPrintSettings odd = readStoredPrintSettings();
  EXPECT_EQ(odd.paperSize, -1);
  EXPECT_EQ(odd.printScale, 128);
  EXPECT_EQ(odd.penScale, 1);
}

TEST(PrintSettings, ALineSetsItsSixValuesAndLeavesTheRest) {
  PrintSettings print;
  print.paperIndex = 3;
  print.printFrame = false;
  print.printScale = 90;
  print.showTitle = false;
  print.showPaper = true;
  print.originX = 4;
  print.originY = 9;

  // A line of another kind is refused and leaves the settings as they were.
  EXPECT_FALSE(applyPrintSettingsLine(u"TITLEFIELDS BEGIN;PAPERSIZE:2;TITLEFIELDS END;", print));
  EXPECT_EQ(print.paperIndex, 3);

  ASSERT_TRUE(applyPrintSettingsLine(u"PRINTSETTINGS BEGIN;PENSCALE:7;PRINTSETTINGS END;", print));
  // A PRINTSETTINGS line sets all six of its keys, so any key it lacks takes its default. Title,
  // paper view and origin keep what they had.
  EXPECT_EQ(print.paperIndex, 1);  // missing keys take their defaults
  EXPECT_TRUE(print.printFrame);
  EXPECT_EQ(print.printScale, 32);
  EXPECT_EQ(print.penScale, 7);
  EXPECT_FALSE(print.showTitle);
  EXPECT_TRUE(print.showPaper);
  EXPECT_EQ(print.originX, 4);
  EXPECT_EQ(print.originY, 9);
  // The rebuilt line always lists the six keys in this order.
  EXPECT_EQ(buildPrintSettingsLine(printSettingsLineValues(print)),
            QStringLiteral("PRINTSETTINGS BEGIN;PAPERSIZE:1;PRINTFRAME:1;PRINTSCALE:32;FONTSCALE:12;PENSCALE:7;"
                           "PRINTBORDER:2;PRINTSETTINGS END;"));
}
