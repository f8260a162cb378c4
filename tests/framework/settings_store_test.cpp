#include <gtest/gtest.h>

#include "framework/configuration.h"
#include "framework/settings_store.h"
#include "framework_sandbox.h"

TEST(SettingsStore, BooleansAndNumbersFallBackToTheirDefaults) {
  FrameworkSandbox box;
  struct Case {
    const char* stored;  // nullptr: key missing
    bool boolean;        // read with default true
    int number;          // read with default 7
  };
  const Case cases[] = {
      {"1", true, 1}, {"0", false, 0}, {"-2", true, -2}, {"ja", true, 7},
      {"", true, 7},  {"1.5", true, 7}, {nullptr, true, 7}, {"99999999999", true, 7},
  };
  for (const Case& c : cases) {
    resetSettingsStore();
    if (c.stored) WriteSetting("Verdi", c.stored);
    EXPECT_EQ(ReadSettingBool("verdi", true), c.boolean) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(ReadSettingInt("VERDI", 7), c.number) << (c.stored ? c.stored : "missing");
  }
  resetSettingsStore();
  EXPECT_FALSE(ReadSettingBool("Mangler"));
  EXPECT_EQ(ReadSettingInt("Mangler"), 0);
  WriteSettingBool("B", true);
  WriteSettingInt("I", -12);
  EXPECT_EQ(ReadSetting("B"), "1");
  EXPECT_EQ(ReadSetting("I"), "-12");
}

TEST(SettingsStore, KeysLiveInTheCurrentSection) {
  FrameworkSandbox box;
  EXPECT_EQ(currentSettingsSection(), "STANDARD");
  WriteSetting("Nøkkel", "standard");
  SetSettingsSection("Utskrift");
  EXPECT_EQ(ReadSetting("Nøkkel"), "");
  WriteSetting("Nøkkel", "utskrift");
  ResetSettingsSection();
  EXPECT_EQ(ReadSetting("nøkkel"), "standard");
  EXPECT_EQ(settingsFile().value("utskrift", "NØKKEL"), "utskrift");
}

TEST(SettingsStore, AScopedSectionBringsBackTheSectionBeforeIt) {
  FrameworkSandbox box;
  SetSettingsSection("Eigen");
  const auto writeAndLeaveEarly = [](bool early) {
    ScopedSettingsSection outer("TFM");
    WriteSetting("A", "1");
    if (early) return;
    ScopedSettingsSection inner("Utskrift");
    WriteSetting("A", "2");
  };
  writeAndLeaveEarly(true);
  EXPECT_EQ(currentSettingsSection(), "Eigen");
  writeAndLeaveEarly(false);
  EXPECT_EQ(currentSettingsSection(), "Eigen");
  EXPECT_EQ(settingsFile().value("TFM", "A"), "1");
  EXPECT_EQ(settingsFile().value("Utskrift", "A"), "2");
}

TEST(SettingsStore, PathsExpandTheFirstAppDataAndUserProfile) {
  FrameworkSandbox box;
  WriteSetting("Mappe", "%APPDATA%\\a;%APPDATA%;%USERPROFILE%;%USERPROFILE%");
  const QString appData = QDir::toNativeSeparators(box.path("appdata"));
  const QString home = QDir::toNativeSeparators(box.path("home"));
  EXPECT_EQ(ReadSettingPath("Mappe"), appData + "\\a;%APPDATA%;" + home + ";%USERPROFILE%");
}

TEST(SettingsStore, RecentFilesMoveDownWithoutRepeats) {
  FrameworkSandbox box;
  SetSettingsSection("Eigen");
  RecordRecentFile("log", "a.log");
  RecordRecentFile("log", "b.log");
  RecordRecentFile("log", "c.log");
  RecordRecentFile("log", "a.log");
  EXPECT_EQ(currentSettingsSection(), "Eigen");
  EXPECT_EQ(settingsFile().keys("log"), QStringList({"SISTEFIL1", "SISTEFIL2", "SISTEFIL3"}));
  EXPECT_EQ(settingsFile().value("log", "SISTEFIL1"), "a.log");
  EXPECT_EQ(settingsFile().value("log", "SISTEFIL2"), "c.log");
  EXPECT_EQ(settingsFile().value("log", "SISTEFIL3"), "b.log");

  for (int i = 0; i < kRecentFileCount + 3; ++i) RecordRecentFile("log", QStringLiteral("%1.log").arg(i));
  EXPECT_EQ(settingsFile().keys("log").size(), kRecentFileCount);
  EXPECT_EQ(settingsFile().value("log", "SISTEFIL1"), QStringLiteral("%1.log").arg(kRecentFileCount + 2));
}

TEST(SettingsStore, FlushWritesTheConfigurationPathUnlessItIsReadOnly) {
  FrameworkSandbox box;
  const QString path = box.path("work/ossora.ini");
  setConfigurationPath(path);
  WriteSetting("A", "1");
  FlushSettings();
  EXPECT_EQ(box.bytes(path), "[STANDARD]\r\nA=1\r\n");

  QFile::setPermissions(path, QFileDevice::ReadOwner);
  WriteSetting("A", "2");
  FlushSettings();
  EXPECT_EQ(box.bytes(path), "[STANDARD]\r\nA=1\r\n");
}
