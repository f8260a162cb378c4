#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include "framework/configuration.h"
#include "framework/date_text.h"
#include "framework/desktop_bounds.h"
#include "framework/folders.h"
#include "framework/log.h"
#include "framework/startup.h"
#include "framework/user_names.h"
#include "framework_sandbox.h"

namespace {

const char* const kBookkeeping[] = {"TIME", "NAME", "PROGRAM", "USER", "INIVERSION", "BUILD", "LOGIN"};

QStringList filesBelow(const QString& folder) {
  QStringList files;
  for (const QFileInfo& i : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
    files.append(i.fileName());
    if (i.isDir())
      for (const QString& f : filesBelow(i.absoluteFilePath())) files.append(i.fileName() + QLatin1Char('/') + f);
  }
  return files;
}

}  // namespace

TEST(Startup, FirstRunCreatesTheFolderBookkeepingDefaultsAndShortcut) {
  FrameworkSandbox box;
  QDir().mkpath(box.path("home/Desktop"));
  box.run();

  const QString ini = box.etcIni();
  ASSERT_TRUE(QFileInfo(ini).isFile());
  for (const char* key : kBookkeeping) {
    EXPECT_NE(box.iniValue(ini, "INI_SELF", QStringLiteral("CREATED_") + key), "<missing>") << key;
    EXPECT_NE(box.iniValue(ini, "INI_SELF", QStringLiteral("MODIFIED_") + key), "<missing>") << key;
  }
  EXPECT_EQ(box.iniValue(ini, "INI_SELF", "CREATED_INIVERSION"), "11.69/64");
  EXPECT_EQ(box.iniValue(ini, "INI_SELF", "MODIFIED_BUILD"), "3361");
  EXPECT_EQ(box.iniValue(ini, "INI_SELF", "CREATED_USER"), "kari");
  EXPECT_EQ(box.iniValue(ini, "INI_SELF", "CREATED_LOGIN"), "LOGIN: kari  node: MASKIN1.HEIM");
  EXPECT_EQ(box.iniValue(ini, "INI_SELF", "CREATED_NAME"), QDir::toNativeSeparators(ini));

  // A sample of the suite's first-run defaults, one of each kind.
  EXPECT_EQ(box.iniValue(ini, "STANDARD", "SQL_SlowLine"), "1");
  EXPECT_EQ(box.iniValue(ini, "STANDARD", "DocumentShowOnlyNew"), "0");
  EXPECT_EQ(box.iniValue(ini, "STANDARD", "Skriver_HoyreMarg"), "10");
  EXPECT_EQ(box.iniValue(ini, "STANDARD", "FakturaDager"), "10 dager");
  EXPECT_EQ(box.iniValue(ini, "STANDARD", "Arbeid_PauseTid1"), QStringLiteral("12") + TimeSeparator() + "00");
  // The exit's own keys and the frame of the work area.
  EXPECT_EQ(box.iniValue(ini, "STANDARD", "TemperaryAutoLogon"), "0");
  EXPECT_EQ(box.iniValue(ini, "STANDARD", "LogonIniFile"), "localhost.ini");
  EXPECT_EQ(box.iniValue(ini, "STANDARD", "WinFrameWidth"), "1920");
  EXPECT_EQ(box.iniValue(ini, "STANDARD", "WinFrameHeight"), "1040");
  EXPECT_EQ(box.iniValue(ini, "FOLDERS", "etc_folder"), QDir::toNativeSeparators(box.path("appdata/Ossora/etc/")));

  const QString shortcut = box.path("home/Desktop/rennograf.URL");
  ASSERT_TRUE(QFileInfo(shortcut).isFile());
  EXPECT_EQ(box.iniValue(shortcut, "InternetShortcut", "URL"), QStringLiteral("file://") + box.fake.programPath);
  EXPECT_EQ(box.iniValue(shortcut, "InternetShortcut", "IconIndex"), "0");
  EXPECT_EQ(box.iniValue(shortcut, "InternetShortcut", "IconFile"), box.fake.programPath);
}

TEST(Startup, ShortcutGoesToSkrivebordWithoutADesktopFolder) {
  FrameworkSandbox box;
  QDir().mkpath(box.path("home/Skrivebord"));
  box.run();
  EXPECT_TRUE(QFileInfo(box.path("home/Skrivebord/rennograf.URL")).isFile());
}

TEST(Startup, AbortFlagEmptiesStringReadsAndMakesNoShortcut) {
  FrameworkSandbox box;
  QDir().mkpath(box.path("home/Desktop"));
  resetFramework();
  setAbortFlag();
  startFramework({}, RunMode::Editor);
  EXPECT_EQ(ReadSetting("FakturaDager"), "");
  EXPECT_TRUE(ReadSettingBool("SQL_SlowLine"));
  finishFramework();
  EXPECT_FALSE(QFileInfo(box.path("home/Desktop/rennograf.URL")).exists());
  EXPECT_EQ(box.iniValue(box.etcIni(), "STANDARD", "FakturaDager"), "10 dager");  // written once, at step 2
}

TEST(Startup, SecondRunKeepsTheUsersKeysAndRewritesOnlyModified) {
  FrameworkSandbox box;
  box.run();
  const QString ini = box.etcIni();
  IniFile first;
  first.load(ini);
  first.setValue("STANDARD", "TubalGrid", "12");
  first.setValue("Annan", "Nøkkel", "verdi");
  first.setValue("INI_SELF", "MODIFIED_TIME", "gammal");
  first.setValue("INI_SELF", "MODIFIED_USER", "gammal");
  first.save(ini);

  box.fake.environment["USERNAME"] = "ola";
  box.run();
  EXPECT_EQ(box.iniValue(ini, "STANDARD", "TubalGrid"), "12");
  EXPECT_EQ(box.iniValue(ini, "Annan", "Nøkkel"), "verdi");
  EXPECT_EQ(box.iniValue(ini, "INI_SELF", "CREATED_USER"), "kari");
  EXPECT_EQ(box.iniValue(ini, "INI_SELF", "MODIFIED_USER"), "ola");
  EXPECT_NE(box.iniValue(ini, "INI_SELF", "MODIFIED_TIME"), "gammal");
  for (const char* key : kBookkeeping)
    EXPECT_EQ(box.iniValue(ini, "INI_SELF", QStringLiteral("CREATED_") + key),
              first.value("INI_SELF", QStringLiteral("CREATED_") + key).value_or("?"))
        << key;
}

TEST(Startup, IniFileInTheWorkingDirectoryWins) {
  FrameworkSandbox box;
  box.write(box.path("work/ossora.ini"), "[STANDARD]\r\nFirma=Lokal\r\n");
  box.run();
  const QString local = box.path("work/ossora.ini");
  EXPECT_EQ(box.iniValue(local, "STANDARD", "Firma"), "Lokal");
  EXPECT_NE(box.iniValue(local, "INI_SELF", "MODIFIED_TIME"), "<missing>");
  EXPECT_EQ(box.iniValue(local, "FOLDERS", "etc_folder"), QDir::toNativeSeparators(box.path("work/")));
  EXPECT_FALSE(QFileInfo(box.etcIni()).exists());
}

TEST(Startup, UseLogonIniFileWithoutANameOpensOssoraIniAgain) {
  FrameworkSandbox box;
  box.write(box.etcIni(), "[STANDARD]\r\nUseLogonIniFile=1\r\nLogonIniFile=\r\n");
  resetFramework();
  startFramework({}, RunMode::Editor);
  EXPECT_EQ(configurationPath(), QDir::toNativeSeparators(box.etcIni()));
  EXPECT_TRUE(ReadSettingBool("UseLogonIniFile"));
  finishFramework();

  // A named file is taken relative to the configuration folder.
  box.write(box.etcIni(), "[STANDARD]\r\nUseLogonIniFile=1\r\nLogonIniFile=kontor.ini\r\n");
  resetFramework();
  startFramework({}, RunMode::Editor);
  EXPECT_EQ(configurationPath(), QDir::toNativeSeparators(box.path("appdata/Ossora/etc/kontor.ini")));
  finishFramework();
  EXPECT_NE(box.iniValue(box.path("appdata/Ossora/etc/kontor.ini"), "INI_SELF", "MODIFIED_TIME"), "<missing>");
}

TEST(Startup, Windows1252FileSurvivesARunByteForByte) {
  FrameworkSandbox box;
  // Written by another program of the suite: Windows-1252, CR LF, a comment,
  // a garbage line, a duplicate section and keys this program never writes.
  const QByteArray original =
      "; Ossora\r\n"
      "[STANDARD]\r\n"
      "Firma=R\xF8rlegg \xC6rleg & S\xF8nn, \xC5lesund\r\n"
      "WinFrameLeft=10\r\nWinFrameTop=10\r\nWinFrameWidth=1200\r\nWinFrameHeight=800\r\n"
      "berre tull utan likskapsteikn\r\n"
      "\r\n"
      "[INI_SELF]\r\n"
      "CREATED_TIME=01.02.2020 10:00:00\r\n"
      "MODIFIED_TIME=01.02.2020 10:00:00\r\n"
      "[Lager]\r\n"
      "Hylle=\xE6\xF8\xE5\xC6\xD8\xC5\r\n"
      "[lager]\r\n"
      "Merknad=dobbel seksjon\r\n";
  box.write(box.etcIni(), original);
  box.run();

  const QByteArray after = box.bytes(box.etcIni());
  ASSERT_FALSE(after.startsWith("\xEF\xBB\xBF"));
  QList<QByteArray> kept = after.split('\n');
  // Every original line is still there, in order, byte for byte.
  qsizetype at = 0;
  for (const QByteArray& line : original.split('\n')) {
    if (line.startsWith("MODIFIED_TIME")) continue;
    while (at < kept.size() && kept[at] != line) ++at;
    EXPECT_LT(at, kept.size()) << line.toStdString();
  }
  EXPECT_TRUE(after.contains("Hylle=\xE6\xF8\xE5\xC6\xD8\xC5\r\n"));
  EXPECT_TRUE(after.contains("Merknad=dobbel seksjon\r\n"));
  EXPECT_FALSE(after.contains("MODIFIED_TIME=01.02.2020"));
}

TEST(Startup, WindowFrameIsCheckedAgainstTheDesktop) {
  struct Case {
    int left, top, width, height;
    bool kept;
  };
  // Desktop 1920 x 1080, work area 1920 x 1040.
  const Case cases[] = {
      {0, 0, 800, 600, true},       {1120, 480, 800, 600, true},  {0, 0, 799, 600, false},
      {0, 0, 800, 599, false},      {1121, 0, 800, 600, false},   {0, 481, 800, 600, false},
      {-1, 0, 1000, 700, false},    {0, -1, 1000, 700, false},
  };
  for (const Case& c : cases) {
    FrameworkSandbox box;
    box.write(box.etcIni(), QStringLiteral("[STANDARD]\r\nWinFrameLeft=%1\r\nWinFrameTop=%2\r\n"
                                           "WinFrameWidth=%3\r\nWinFrameHeight=%4\r\n")
                                .arg(c.left).arg(c.top).arg(c.width).arg(c.height).toLatin1());
    box.run();
    const auto frame = [&](const char* key) { return box.iniValue(box.etcIni(), "STANDARD", key).toInt(); };
    const QRect expected = c.kept ? QRect(c.left, c.top, c.width, c.height) : QRect(0, 0, 1920, 1040);
    EXPECT_EQ(QRect(frame("WinFrameLeft"), frame("WinFrameTop"), frame("WinFrameWidth"), frame("WinFrameHeight")),
              expected)
        << c.left << " " << c.top << " " << c.width << " " << c.height;
  }
}

TEST(Startup, CommandLineOptions) {
  struct Case {
    QStringList args;
    bool debug, install;
    QString user;
  };
  const Case cases[] = {
      {{"teikning.tubx"}, false, false, ""},
      {{"--debug", "-install"}, true, true, ""},
      {{"--user", "per"}, false, false, "per"},
      {{"--user"}, false, false, ""},
      {{"--user", "--debug"}, true, false, "--debug"},  // the value is an option too
      {{"--DEBUG", "-Install", "--install"}, false, false, ""},
  };
  for (const Case& c : cases) {
    const CommandLineSwitches s = parseCommandLine(c.args);
    EXPECT_EQ(s.debug, c.debug) << c.args.join(' ').toStdString();
    EXPECT_EQ(s.install, c.install) << c.args.join(' ').toStdString();
    EXPECT_EQ(s.userOverride, c.user) << c.args.join(' ').toStdString();
  }
}

TEST(Startup, UserNameComesFromTheOverrideTheLogonOrAnonymous) {
  FrameworkSandbox box;
  box.run({"--user"});
  EXPECT_EQ(box.iniValue(box.etcIni(), "INI_SELF", "MODIFIED_USER"), "kari");
  box.run({"--user", "per"});
  EXPECT_EQ(box.iniValue(box.etcIni(), "INI_SELF", "MODIFIED_USER"), "per");
  box.fake.logonUserName = "registry-namn";
  box.run();
  EXPECT_EQ(box.iniValue(box.etcIni(), "INI_SELF", "MODIFIED_USER"), "registry-namn");
  box.fake.logonUserName.reset();
  box.fake.environment.remove("USERNAME");
  box.run();
  EXPECT_EQ(box.iniValue(box.etcIni(), "INI_SELF", "MODIFIED_USER"), "anonymous");
}

TEST(Startup, StartWritesTheFirstLogLines) {
  FrameworkSandbox box;
  box.write(box.etcIni(), "[STANDARD]\r\nLogToFile=1\r\nVerboseLogging=0\r\n");
  resetFramework();
  startFramework({"--user", "per"}, RunMode::Editor);
  const QStringList lines = logLines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" START: ") + QDir::toNativeSeparators(box.fake.programPath)));
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" INIFIL: ") + QDir::toNativeSeparators(box.etcIni())));
  EXPECT_TRUE(lines[2].endsWith(" BRUKER: per"));
  EXPECT_FALSE(verboseLogging());
  finishFramework();

  resetFramework();
  startFramework({"--debug"}, RunMode::Editor);
  EXPECT_TRUE(verboseLogging());
  EXPECT_TRUE(logLines().last().endsWith(" LOGIN: kari  node: MASKIN1.HEIM"));
  finishFramework();
}

TEST(Startup, ReadOnlyConfigurationIsNotWrittenAtExit) {
  FrameworkSandbox box;
  const QByteArray original = "[STANDARD]\r\nFirma=Fast\r\n";
  box.write(box.etcIni(), original);
  QFile::setPermissions(box.etcIni(), QFileDevice::ReadOwner | QFileDevice::ReadUser);
  box.run();
  EXPECT_EQ(box.bytes(box.etcIni()), original);
}

TEST(Startup, ReadOnlyRunWritesNoFile) {
  FrameworkSandbox box;
  box.write(box.path("appdata/Ossora/etc/ossora.ini"), "[STANDARD]\r\nLogToFile=1\r\nClearLogFileOnStartup=1\r\n");
  const QByteArray before = box.bytes(box.etcIni());
  QDir().mkpath(box.path("home/Desktop"));
  box.run({"-install"}, RunMode::ReadOnly);
  EXPECT_EQ(box.bytes(box.etcIni()), before);
  EXPECT_EQ(filesBelow(box.path("appdata")), QStringList({"Ossora", "Ossora/etc", "Ossora/etc/ossora.ini"}));
  EXPECT_TRUE(filesBelow(box.path("home/Desktop")).isEmpty());

  FrameworkSandbox fresh;
  fresh.run({}, RunMode::ReadOnly);
  EXPECT_TRUE(filesBelow(fresh.path("appdata")).isEmpty());
  EXPECT_TRUE(filesBelow(fresh.path("home")).isEmpty());
}

TEST(Startup, TemporaryFilesAreClearedAtExitOnlyForTheVirka11Program) {
  for (const QString& program : {QStringLiteral("bin/rennograf"), QStringLiteral("Virka11/rennograf")}) {
    FrameworkSandbox box;
    box.fake.programPath = box.path(program);
    box.write(box.etcIni(), "[STANDARD]\r\nDeleteTemporaryFiles=1\r\n");
    box.write(box.path("appdata/Ossora/tmp/gammal.txt"), "x");
    box.run();
    EXPECT_EQ(QFileInfo::exists(box.path("appdata/Ossora/tmp/gammal.txt")), !program.contains("Virka11"))
        << program.toStdString();
  }
}

TEST(Startup, BadEnvironmentsDoNotStopTheProgram) {
  // Without APPDATA the per-user data folder of the system is used.
  FrameworkSandbox noAppData;
  noAppData.fake.environment.remove("APPDATA");
  noAppData.run();
  EXPECT_TRUE(QFileInfo(noAppData.path("home/.local/share/Ossora/etc/ossora.ini")).isFile());

  // APPDATA below a plain file: no folder can be created, nothing is written.
  FrameworkSandbox blocked;
  blocked.write(blocked.path("appdata/fil"), "x");
  blocked.fake.environment["APPDATA"] = blocked.path("appdata/fil");
  blocked.run({"-install"});
  EXPECT_EQ(blocked.bytes(blocked.path("appdata/fil")), "x");
}
