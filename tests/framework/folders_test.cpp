/*
 * Tests folder lookup, folder registration, install, logo lookup, file extension classes and
 * temporary file cleaning. Each test runs inside a FrameworkSandbox, so every path falls under its
 * temporary root. GetFolder reads the FOLDERS key "<name>_folder". When that folder is missing, it
 * makes a default under appdata/Ossora and writes it back to ossora.ini at once. The cleaning
 * tests write STANDARD keys before start-up so the framework reads them.
 */
#include <QFileInfo>
#include <gtest/gtest.h>

#include "framework/file_types.h"
#include "framework/folders.h"
#include "framework/log.h"
#include "framework/temporary_files.h"
#include "framework_sandbox.h"

namespace {

// The framework returns paths with native separators, so the expected paths are converted the same
// way before comparing.
QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// A sandbox whose program has started with the given STANDARD keys.
struct StartedSandbox : FrameworkSandbox {
  // The ini file is written before startFramework so start-up reads these keys; the destructor
  // calls finishFramework to end the run.
  explicit StartedSandbox(const QByteArray& standardKeys = {}, const QStringList& args = {}) {
    write(etcIni(), "[STANDARD]\r\n" + standardKeys);
    resetFramework();
    startFramework(args, RunMode::Editor);
  }
  ~StartedSandbox() { finishFramework(); }
};

}  // namespace

// Backslashes in a folder name become subfolders, the result ends with a separator, and the
// settings section is STANDARD again afterwards.
TEST(Folders, GetFolderCreatesRegistersAndFlushes) {
  StartedSandbox box;
  const QString tfm = GetFolder("data\\tfm");
  EXPECT_EQ(tfm, native(box.path("appdata/Ossora/data/tfm/")));
  EXPECT_TRUE(QFileInfo(tfm).isDir());
  EXPECT_EQ(box.iniValue(box.etcIni(), "FOLDERS", "data\\tfm_folder"), tfm);  // on disk at once
  EXPECT_EQ(currentSettingsSection(), "STANDARD");

  // A registered folder that exists is used as it is.
  QDir().mkpath(box.path("eigne/tfm"));
  // The path is given without a trailing separator, and GetFolder returns it with one added.
  SetFolder("data\\tfm", native(box.path("eigne/tfm")));
  EXPECT_EQ(GetFolder("data\\tfm"), native(box.path("eigne/tfm/")));

  EXPECT_EQ(GetFolder("tmp\\tumb"), native(box.path("appdata/Ossora/tmp/tumb/")));
  EXPECT_TRUE(QFileInfo(box.path("appdata/Ossora/tmp/tumb")).isDir());
}

// %APPDATA% in a stored path expands from the fake environment. A stored folder that does not
// exist ("borte") is replaced by the default, and that default is written back to the file.
TEST(Folders, StoredPathsExpandAppDataAndAreReplacedWhenGone) {
  StartedSandbox box;
  QDir().mkpath(box.path("appdata/eigen-logg"));
  SetSettingsSection("FOLDERS");
  WriteSetting("log_folder", "%APPDATA%/eigen-logg");
  WriteSetting("export_folder", "%APPDATA%/borte");
  ResetSettingsSection();
  EXPECT_EQ(GetFolder("log"), native(box.path("appdata/eigen-logg/")));
  EXPECT_EQ(GetFolder("export"), native(box.path("appdata/Ossora/export/")));
  EXPECT_EQ(box.iniValue(box.etcIni(), "FOLDERS", "export_folder"), native(box.path("appdata/Ossora/export/")));
}

// SetFolder writes to FOLDERS but leaves the caller's section ("Utskrift") current; an empty path
// is stored empty, with no separator added.
TEST(Folders, SetFolderAddsTheSeparatorAndKeepsTheSection) {
  StartedSandbox box;
  SetSettingsSection("Utskrift");
  SetFolder("maler", native(box.path("maler")));
  SetFolder("tom", "");
  EXPECT_EQ(currentSettingsSection(), "Utskrift");
  EXPECT_EQ(settingsFile().value("FOLDERS", "maler_folder"), native(box.path("maler/")));
  EXPECT_EQ(settingsFile().value("FOLDERS", "tom_folder"), "");
}

// The first -install run creates and registers the folders. On the second run each folder logs
// exactly one mkdirsafe failure and no "Oppretter mappen" line.
TEST(Folders, InstallTwiceLogsOneFailurePerFolderTheSecondTime) {
  FrameworkSandbox box;
  box.write(box.etcIni(), "[STANDARD]\r\nLogToFile=1\r\n");
  const auto linesWith = [](const QStringList& lines, const QString& text) {
    QStringList found;
    for (const QString& l : lines)
      if (l.contains(text)) found.append(l);
    return found;
  };

  resetFramework();
  startFramework({"-install"}, RunMode::Editor);
  // Counted while the first run is still open, before finishFramework writes its own lines.
  const qsizetype before = logLines().size();
  finishFramework();
  const QByteArray firstConfig = box.bytes(box.etcIni());
  const qsizetype folders = installFolderNames().size();

  resetFramework();
  startFramework({"-install"}, RunMode::Editor);
  // The +1 also skips the one line the first finishFramework wrote after before was counted.
  const QStringList second = logLines().mid(before + 1);  // this run's lines
  const QStringList failures = linesWith(second, "FEIL: [mkdirsafe:");
  EXPECT_EQ(failures.size(), folders);
  EXPECT_TRUE(linesWith(second, "Oppretter mappen ").isEmpty());
  // The first failure belongs to the archive folder, so that folder is the first one install
  // tries.
  EXPECT_TRUE(failures[0].endsWith("] kan ikke opprette mappen " + native(box.path("appdata/Ossora/archive"))));
  finishFramework();

  // The folders are registered once; the second run changes no key of FOLDERS.
  IniFile first, now;
  // IniFile loads only from a path, so the first run's bytes are copied to a temporary file to
  // compare keys and values.
  QTemporaryDir copy;
  FrameworkSandbox::write(copy.path() + "/a.ini", firstConfig);
  first.load(copy.path() + "/a.ini");
  now.load(box.etcIni());
  for (const QString& key : first.keys("FOLDERS")) EXPECT_EQ(now.value("FOLDERS", key), first.value("FOLDERS", key));
  EXPECT_EQ(now.keys("FOLDERS"), first.keys("FOLDERS"));
  // The doc folder is registered under the sandbox root, not under appdata, and is never created.
  EXPECT_EQ(now.value("FOLDERS", "doc_folder"), native(box.path("doc/")));
  EXPECT_FALSE(QFileInfo::exists(box.path("doc")));  // registered only
  EXPECT_EQ(now.value("FOLDERS", "export\\html\\varer_folder"), native(box.path("appdata/Ossora/export/html/varer/")));
}

// LogoFile gives the etc path even when no logo file exists there; a logo.jpg in the working
// directory takes its place once it exists.
TEST(Folders, LogoComesFromTheWorkingDirectoryOrEtc) {
  StartedSandbox box;
  EXPECT_EQ(LogoFile(), native(box.path("appdata/Ossora/etc/logo.jpg")));
  box.write(box.path("work/logo.jpg"), "jpeg");
  EXPECT_EQ(LogoFile(), native(box.path("work/logo.jpg")));
}

// Extensions match without regard to case, and only the last one counts ("a.b.dwg" is a drawing,
// "dwg.txt" is not). A bare "PNG" counts as an extension, and an empty name is in no class.
TEST(Folders, FileExtensionClasses) {
  struct Case {
    const char* name;
    bool drawing, picture, office;
  };
  const Case cases[] = {
      {"anlegg.tubx", true, false, false}, {"PNG", false, true, false},       {"bilete.jpeg", false, true, false},
      {"liste.XLSX", false, false, true},  {"brev.docx", false, false, false}, {"notat.DOCS", false, false, true},
      {"a.b.dwg", true, false, false},     {"dwg.txt", false, false, false},   {"", false, false, false},
  };
  for (const Case& c : cases) {
    const FileClasses k = FileExtensionClass(c.name);
    EXPECT_EQ(k.drawing, c.drawing) << c.name;
    EXPECT_EQ(k.picture, c.picture) << c.name;
    EXPECT_EQ(k.office, c.office) << c.name;
  }
}

// With PreserveWorkFiles, drawings and office files survive at any depth; every other file goes.
TEST(TemporaryFiles, PreserveWorkFilesKeepsDrawingsAndOfficeFiles) {
  StartedSandbox box("PreserveWorkFiles=1\r\n");
  const QString tmp = box.path("appdata/Ossora/tmp/");
  for (const char* f : {"anlegg.tubx", "liste.XLSX", "notat.txt", "bilete.png", "under/gammal.txt",
                        "under/djup/x.tmp", "behald/teikning.dwg"})
    box.write(tmp + f, "x");
  // Read-only for its owner, yet still deleted below.
  QFile::setPermissions(tmp + "notat.txt", QFileDevice::ReadOwner);

  DeleteTemporaryFiles(false);
  EXPECT_TRUE(QFileInfo::exists(tmp + "anlegg.tubx"));
  EXPECT_TRUE(QFileInfo::exists(tmp + "liste.XLSX"));
  EXPECT_TRUE(QFileInfo::exists(tmp + "behald/teikning.dwg"));
  EXPECT_FALSE(QFileInfo::exists(tmp + "notat.txt"));
  EXPECT_FALSE(QFileInfo::exists(tmp + "bilete.png"));
  EXPECT_FALSE(QFileInfo::exists(tmp + "under"));  // emptied subfolders go
  EXPECT_TRUE(QFileInfo(tmp).isDir());              // the folder itself stays
}

// PreserveTemporaryPictures keeps pictures, but drawings are deleted. The WebView2 folder is kept
// until DeleteWEBdata is set. A link is removed but its target is not entered.
TEST(TemporaryFiles, PicturesWebDataAndLinksFollowTheirRules) {
  StartedSandbox box("PreserveTemporaryPictures=1\r\n");
  const QString tmp = box.path("appdata/Ossora/tmp/");
  box.write(tmp + "bilete.PNG", "x");
  box.write(tmp + "anlegg.tubx", "x");
  box.write(tmp + "bds.exe.WebView2/cache.bin", "x");
  box.write(box.path("utanfor/viktig.txt"), "x");
  QFile::link(box.path("utanfor"), tmp + "lenkje");

  cleanFolder(tmp);
  EXPECT_TRUE(QFileInfo::exists(tmp + "bilete.PNG"));
  EXPECT_FALSE(QFileInfo::exists(tmp + "anlegg.tubx"));
  EXPECT_TRUE(QFileInfo::exists(tmp + "bds.exe.WebView2/cache.bin"));
  EXPECT_FALSE(QFileInfo(tmp + "lenkje").isSymLink());
  EXPECT_TRUE(QFileInfo::exists(box.path("utanfor/viktig.txt")));  // never followed

  // Written to the current section, STANDARD, where cleanFolder reads it on the next call.
  WriteSettingBool("DeleteWEBdata", true);
  cleanFolder(tmp);
  EXPECT_FALSE(QFileInfo::exists(tmp + "bds.exe.WebView2"));
}

TEST(TemporaryFiles, OldProgramsGoAndSystemFoldersAreLeftOutsideWindows) {
  StartedSandbox box;
  box.write(box.path("work/Virka6.exe"), "x");
  box.write(box.path("work/Virka11.exe"), "x");
  box.fake.environment["TMPDIR"] = box.path("TEMP");
  box.write(box.path("TEMP/system.txt"), "x");
  DeleteTemporaryFiles(true);
  EXPECT_FALSE(QFileInfo::exists(box.path("work/Virka6.exe")));
  EXPECT_TRUE(QFileInfo::exists(box.path("work/Virka11.exe")));
  EXPECT_TRUE(QFileInfo::exists(box.path("TEMP/system.txt")));

  box.fake.windows = true;
  box.fake.environment["TEMP"] = box.path("TEMP");
  box.fake.environment["WINDIR"] = box.path("win");
  box.write(box.path("win/temp/w.txt"), "x");
  DeleteTemporaryFiles(true);
  EXPECT_FALSE(QFileInfo::exists(box.path("TEMP/system.txt")));
  EXPECT_FALSE(QFileInfo::exists(box.path("win/temp/w.txt")));
}
