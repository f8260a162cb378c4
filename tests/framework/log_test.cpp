/*
 * Tests the log file appdata/Ossora/log/<program>.log over whole sandbox runs. LogToFile decides
 * whether lines are written. ClearLogFileOnStartup empties the file at start-up and leaves one
 * clearing line. ShowLog records the log's name and opens it through the shell launcher.
 */
#include <QFileInfo>
#include <gtest/gtest.h>

#include "framework/log.h"
#include "framework/log_commands.h"
#include "framework/text_codec.h"
#include "framework_sandbox.h"

namespace {

QString logPath(const FrameworkSandbox& box, const QString& program = QStringLiteral("rennograf")) {
  return box.path("appdata/Ossora/log/") + program + ".log";
}

// The file is read the way the program reads text, decoded and then split into lines.
QStringList fileLines(const QString& path) { return splitTextLines(decodeText(FrameworkSandbox::bytes(path))); }

}  // namespace

TEST(Log, SwitchedOffItAddsNothingAndLeavesTheFileAlone) {
  FrameworkSandbox box;
  box.write(box.etcIni(), "[STANDARD]\r\nLogToFile=0\r\n");
  box.write(logPath(box), "gammal linje\r\n");
  resetFramework();
  startFramework({}, RunMode::Editor);
  // WriteLog returns -1 when logging is off, yet logLines still shows the file's old content.
  EXPECT_EQ(WriteLog("noko"), -1);
  EXPECT_EQ(logLines(), QStringList({"gammal linje"}));
  finishFramework();
  EXPECT_EQ(box.bytes(logPath(box)), "gammal linje\r\n");
}

// Clearing happens even when LogToFile is 0, and afterwards only the clearing line remains.
TEST(Log, ClearOnStartupLeavesOnlyTheClearingLineEvenWhenSwitchedOff) {
  FrameworkSandbox box;
  box.write(box.etcIni(), "[STANDARD]\r\nLogToFile=0\r\nClearLogFileOnStartup=1\r\n");
  box.write(logPath(box), "gammal linje\r\n");
  box.run();
  const QStringList lines = fileLines(logPath(box));
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].endsWith(" LOGGFIL TØMT (TextFile.ClearLog)."));
}

// The clearing line comes first, followed by the run's four lines.
TEST(Log, ClearedLogStartsTheRunWithOneClearingLine) {
  FrameworkSandbox box;
  box.write(box.etcIni(), "[STANDARD]\r\nLogToFile=1\r\nClearLogFileOnStartup=1\r\n");
  box.write(logPath(box), "gammal linje\r\n");
  box.run();
  const QStringList lines = fileLines(logPath(box));
  ASSERT_EQ(lines.size(), 5);
  EXPECT_TRUE(lines[0].endsWith(" LOGGFIL TØMT (TextFile.ClearLog)."));
  EXPECT_TRUE(lines[1].contains(" START: "));
}

// Each run appends four lines, starting with START and ending with the LOGSTRING trace. The third
// line records the --user value. The second run leaves the first run's lines unchanged.
TEST(Log, TwoRunsAppendTheirLinesEachEndingWithTheTrace) {
  FrameworkSandbox box;
  box.write(box.etcIni(), "[STANDARD]\r\nLogToFile=1\r\n");
  box.run({"--user", "første"});
  const QStringList first = fileLines(logPath(box));
  box.run({"--user", "andre"});
  const QStringList both = fileLines(logPath(box));

  ASSERT_EQ(first.size(), 4);
  EXPECT_TRUE(first[0].contains(" START: "));
  EXPECT_TRUE(first[2].endsWith(" BRUKER: første"));
  EXPECT_TRUE(first[3].contains(" LOGSTRING:  zq_basic_START: "));
  EXPECT_TRUE(first[3].contains(" zq_reg_Stop: "));
  ASSERT_EQ(both.size(), 8);
  EXPECT_EQ(both.mid(0, 4), first);
  EXPECT_TRUE(both[6].endsWith(" BRUKER: andre"));
  EXPECT_TRUE(both[7].contains("LOGSTRING: "));
}

// The file takes the program's name without ".exe", and its letters are kept as they are.
TEST(Log, LogFileIsNamedAfterTheProgramWithNorwegianLetters) {
  FrameworkSandbox box;
  box.fake.programPath = box.path("bin/Rørteiknar.exe");
  box.write(box.etcIni(), "[STANDARD]\r\nLogToFile=1\r\n");
  box.run();
  EXPECT_TRUE(QFileInfo(logPath(box, "Rørteiknar")).isFile());
}

// A folder sits where the log file should be. Normal writes then fail without a message, while the
// failed clearing shows one FEIL message.
TEST(Log, LogFileThatCannotBeWrittenIsNotReported) {
  FrameworkSandbox box;
  box.write(box.etcIni(), "[STANDARD]\r\nLogToFile=1\r\nClearLogFileOnStartup=1\r\n");
  QDir().mkpath(logPath(box));  // a folder where the log file should be
  box.run();
  EXPECT_TRUE(QFileInfo(logPath(box)).isDir());
  // Only the clearing reports, with the message of CreateText.
  ASSERT_EQ(box.messages.messages.size(), 1u);
  EXPECT_EQ(box.messages.messages[0].caption, "FEIL");
  EXPECT_TRUE(box.messages.messages[0].text.startsWith("Feil under oppretting av ny fil: " + logPath(box) + "  ("));
}

// ShowLog stores the log's name under log/SISTEFIL1, adds a trace line and opens the file with no
// parameters. When kronoskop.exe is in the working folder, ShowLog launches it instead, with the
// log path in quotes.
TEST(Log, ShowLogSavesRecordsAndOpensTheLog) {
  FrameworkSandbox box;
  box.write(box.etcIni(), "[STANDARD]\r\nLogToFile=1\r\n");
  resetFramework();
  startFramework({}, RunMode::Editor);
  ShowLog();
  EXPECT_EQ(settingsFile().value("log", "SISTEFIL1"), LogFileName());
  EXPECT_TRUE(fileLines(LogFileName()).last().contains("LOGSTRING: "));
  ASSERT_EQ(box.launched.size(), 1);
  EXPECT_EQ(box.launched[0], LogFileName() + "|");

  box.write(box.path("work/kronoskop.exe"), "");
  ShowLog();
  ASSERT_EQ(box.launched.size(), 2);
  EXPECT_EQ(box.launched[1], box.path("work/kronoskop.exe") + "|\"" + LogFileName() + "\"");
  finishFramework();
}
