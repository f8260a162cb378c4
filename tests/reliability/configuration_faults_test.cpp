// The configuration file when it is not as the program left it: written by
// another running copy, cut off, or not readable at all. The program must
// not crash, lose no key, and never write back a file it could not read.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "framework/framework_sandbox.h"
#include "framework/ini_file.h"
#include "framework/log.h"
#include "framework/settings_store.h"

namespace {

const QByteArray kConfiguration =
    "; delt av alle programma\r\n"
    "[STANDARD]\r\nFirma=Fj\xF8rd AS\r\nTubalZoom=7\r\nGammal=1\r\n"
    "[Utskrift]\r\nSkrivar=Kontor\r\nMarg=10\r\n";

QString valueIn(const QString& file, const char* section, const char* key) {
  return FrameworkSandbox::iniValue(file, QLatin1StringView(section), QLatin1StringView(key));
}

// Every whole line of `before` is in `after`, byte for byte.
void expectLinesKept(const QByteArray& before, const QByteArray& after) {
  const QList<QByteArray> lines = before.split('\n');
  for (qsizetype i = 0; i + 1 < lines.size(); ++i)
    EXPECT_TRUE(after.contains(lines[i] + '\n')) << lines[i].toStdString();
}

}  // namespace

// Both copies read the file at start; the other one writes and removes keys
// and saves first. Our exit keeps its work and adds ours.
TEST(ConfigurationFaults, AnotherRunningCopyKeepsItsKeysAndGetsOurs) {
  FrameworkSandbox box;
  box.write(box.etcIni(), kConfiguration);
  resetFramework();
  startFramework({}, RunMode::Editor);

  IniFile other;
  ASSERT_TRUE(other.load(box.etcIni()));
  other.setValue(QStringLiteral("Utskrift"), QStringLiteral("Skrivar"), QStringLiteral("Lager"));
  other.setValue(QStringLiteral("STANDARD"), QStringLiteral("AnnaKopi"), QStringLiteral("1"));
  other.removeKey(QStringLiteral("STANDARD"), QStringLiteral("Gammal"));
  ASSERT_TRUE(other.save(box.etcIni()));

  WriteSetting(QStringLiteral("TubalZoom"), QStringLiteral("9"));
  finishFramework();

  const QString ini = box.etcIni();
  EXPECT_EQ(valueIn(ini, "Utskrift", "Skrivar"), QStringLiteral("Lager"));
  EXPECT_EQ(valueIn(ini, "STANDARD", "AnnaKopi"), QStringLiteral("1"));
  EXPECT_EQ(valueIn(ini, "STANDARD", "Gammal"), QStringLiteral("<missing>"));
  EXPECT_EQ(valueIn(ini, "STANDARD", "TubalZoom"), QStringLiteral("9"));
  EXPECT_EQ(valueIn(ini, "STANDARD", "Firma"), QStringLiteral("Fjørd AS"));
  EXPECT_EQ(valueIn(ini, "Utskrift", "Marg"), QStringLiteral("10"));
  EXPECT_TRUE(box.bytes(ini).startsWith("; delt av alle programma\r\n[STANDARD]\r\nFirma=Fj\xF8rd AS\r\n"));
}

// A file cut off in the middle of a line, and one cut in the middle of a
// character: whatever whole lines it holds come back byte for byte.
TEST(ConfigurationFaults, TruncatedFileLosesNoLineItHolds) {
  const QByteArray utf8 = "[STANDARD]\r\nFirma=Fj\xC3\xB8rd AS\r\nTubalZoom=7\r\nNamn=\xC3";
  for (const QByteArray& cut : {kConfiguration.left(kConfiguration.size() - 4), utf8}) {
    FrameworkSandbox box;
    box.write(box.etcIni(), cut);
    box.run();
    const QByteArray after = box.bytes(box.etcIni());
    expectLinesKept(cut, after);
    EXPECT_NE(valueIn(box.etcIni(), "INI_SELF", "MODIFIED_TIME"), QStringLiteral("<missing>"));
    EXPECT_EQ(valueIn(box.etcIni(), "STANDARD", "TubalZoom"), QStringLiteral("7"));
  }
}

// Another program caught while writing the file leaves it cut off when we
// write it back: we write our whole copy, not the pieces.
TEST(ConfigurationFaults, FileCutOffWhileTheProgramRunsIsWrittenWhole) {
  FrameworkSandbox box;
  box.write(box.etcIni(), kConfiguration);
  resetFramework();
  startFramework({}, RunMode::Editor);
  FlushSettings();  // the start-up's own writes, as a folder look-up flushes them
  const QByteArray written = box.bytes(box.etcIni());
  box.write(box.etcIni(), written.left(written.indexOf("Skrivar=") + 4));

  WriteSetting(QStringLiteral("TubalZoom"), QStringLiteral("9"));
  finishFramework();
  const QString ini = box.etcIni();
  EXPECT_EQ(valueIn(ini, "Utskrift", "Skrivar"), QStringLiteral("Kontor"));
  EXPECT_EQ(valueIn(ini, "Utskrift", "Marg"), QStringLiteral("10"));
  EXPECT_EQ(valueIn(ini, "STANDARD", "TubalZoom"), QStringLiteral("9"));
  EXPECT_EQ(valueIn(ini, "STANDARD", "Gammal"), QStringLiteral("1"));
}

// A configuration path that cannot be read, at start or by the time the
// program writes it back, is never written.
TEST(ConfigurationFaults, UnreadableFileIsNeverWrittenBack) {
  {
    FrameworkSandbox box;
    box.write(box.etcIni() + QStringLiteral("/inni.txt"), "ikkje ei fil\r\n");
    box.run();
    EXPECT_TRUE(QFileInfo(box.etcIni()).isDir());
    EXPECT_EQ(QDir(box.etcIni()).entryList(QDir::Files), QStringList{QStringLiteral("inni.txt")});
  }
  FrameworkSandbox box;
  box.write(box.etcIni(), kConfiguration);
  resetFramework();
  startFramework({}, RunMode::Editor);
  WriteSetting(QStringLiteral("TubalZoom"), QStringLiteral("9"));
  QFile::remove(box.etcIni());
  box.write(box.etcIni() + QStringLiteral("/inni.txt"), "ikkje ei fil\r\n");
  setLogSwitch(true);
  FlushSettings();
  EXPECT_TRUE(QFileInfo(box.etcIni()).isDir());
  ASSERT_FALSE(logLines().isEmpty());
  EXPECT_TRUE(logLines().last().contains(QStringLiteral("FEIL: Kan ikkje lese innstillingsfila")));
  EXPECT_EQ(ReadSetting(QStringLiteral("TubalZoom")), QStringLiteral("9"));  // kept in memory
  finishFramework();
}
