/*
 * Tests AutosaveCopies, which writes an autosave copy of a diagram's lines and later finds a copy
 * newer than the file. The copy goes beside the file with a '~' suffix, or into a temporary folder
 * under a name that depends on the file's full path. Folders builds a throwaway tree holding one
 * diagram, and text() reads it back with one line added so a copy differs from its file. The tests
 * cover the copy paths, the exact bytes written, the fallback when the drawing folder is
 * read-only, and the age comparison.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "editing/autosave_copies.h"
#include "support/file_bytes.h"
#include "support/read_only_folder.h"

namespace {

// A Windows-1252 line ("ø" is one byte) shows the copy keeps the encoding.
const QByteArray kFile =
    "INFORMATION BEGIN;INFORMATION END;\r\nTITLEFIELDS BEGIN;TITLEFIELDS END;\r\n"
    "PRINTSETTINGS BEGIN;PRINTSETTINGS END;\r\nOBJECT BEGIN;TYPE:PIPE;TEXT:R\xF8yr;OBJECT END;\r\n";

// Members are set up in declaration order. root must come first because every path and copies are
// built from it, so reordering would read root before it exists.
struct Folders {
  QTemporaryDir root;
  QString drawings = root.filePath(QStringLiteral("teikningar"));
  QString temp = root.filePath(QStringLiteral("tmp"));
  QString diagram = drawings + QStringLiteral("/anlegg.tubx");
  AutosaveCopies copies{temp};

  // Only the drawings folder is created here; the temporary folder is not.
  Folders() {
    QDir().mkpath(drawings);
    writeBytes(diagram, kFile);
  }
  DiagramText text() const {
    DiagramText t;
    QString error;
    // The read's success and error are not checked.
    readDiagramFile(diagram, t, error);
    t.lines << QStringLiteral("// endra");
    return t;
  }
};

// ASSERT in a void helper leaves only the helper, not the calling test.
void setTime(const QString& path, const QDateTime& time) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
}

}  // namespace

TEST(AutosaveCopies, PlacesOfTheCopy) {
  const AutosaveCopies copies(QStringLiteral("/var/tmp/ossora"));
  EXPECT_EQ(AutosaveCopies::besidePath(QStringLiteral("/a/b/anlegg.tubx")), "/a/b/anlegg.tubx~");
  // The same file name in two folders gets two different temporary names, and the same path gives
  // the same name in a new instance.
  const QString inA = copies.tempPath(QStringLiteral("/a/anlegg.tubx"));
  const QString inB = copies.tempPath(QStringLiteral("/b/anlegg.tubx"));
  EXPECT_TRUE(inA.startsWith("/var/tmp/ossora/anlegg-")) << inA.toStdString();
  EXPECT_TRUE(inA.endsWith(".tubx~")) << inA.toStdString();
  EXPECT_NE(inA, inB) << "same name in two folders";
  EXPECT_EQ(inA, AutosaveCopies(QStringLiteral("/var/tmp/ossora")).tempPath(QStringLiteral("/a/anlegg.tubx")));
  // Candidates are listed beside-copy first, then the temporary one. A new diagram's path is not
  // its own file, so only the temporary copy is listed.
  EXPECT_EQ(copies.candidates(QStringLiteral("/a/anlegg.tubx"), false),
            QStringList({"/a/anlegg.tubx~", inA}));
  // A new diagram's name is not its own file: its copy is only ever in the temporary folder.
  EXPECT_EQ(copies.candidates(QStringLiteral("/a/anlegg.tubx"), true), QStringList({inA}));
}

TEST(AutosaveCopies, CopyHoldsEveryLineInTheFilesEncoding) {
  Folders f;
  QString error;
  // The copy has the file's bytes plus the added line, ending in CR LF, with the Windows-1252 byte
  // kept. The file itself is untouched and no stray file is left in its folder.
  const std::optional<QString> written = f.copies.write(f.diagram, false, f.text(), error);
  ASSERT_TRUE(written) << error.toStdString();
  EXPECT_EQ(*written, f.diagram + "~");
  EXPECT_EQ(readBytes(*written), kFile + "// endra\r\n");
  EXPECT_EQ(readBytes(f.diagram), kFile);
  EXPECT_EQ(QDir(f.drawings).entryList(QDir::Files | QDir::Hidden), QStringList({"anlegg.tubx", "anlegg.tubx~"}))
      << "no temporary file is left";

  const std::optional<QString> fresh = f.copies.write(f.diagram, true, f.text(), error);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(*fresh, f.copies.tempPath(f.diagram));
}

TEST(AutosaveCopies, UnwritableFolderPutsTheCopyInTheTemporaryFolder) {
  Folders f;
  QString error;
  std::optional<QString> written;
  {
    // The folder is writable again when this scope ends, before the assertions run. The test is
    // skipped where a folder cannot be made read-only.
    ReadOnlyFolder readOnly(f.drawings);
    if (!readOnly.effective()) GTEST_SKIP() << "no way to make a folder read-only here";
    written = f.copies.write(f.diagram, false, f.text(), error);
  }
  ASSERT_TRUE(written) << error.toStdString();
  EXPECT_EQ(*written, f.copies.tempPath(f.diagram));
  EXPECT_EQ(readBytes(*written), kFile + "// endra\r\n");
  // A copy in the temporary folder is also found as newer than the file.
  EXPECT_EQ(f.copies.newerThanFile(f.diagram), written);
}

TEST(AutosaveCopies, OnlyACopyNewerThanTheFileIsFound) {
  const QDateTime fileTime = QDateTime::currentDateTime().addSecs(-600);
  // An age is seconds after the file's time, and 0 writes no copy. When both copies are newer, the
  // newest one (90 s in the temporary folder) wins over the one beside the file (30 s), and an
  // older copy is never found.
  struct Case {
    const char* name;
    int besideAge;  // seconds after the file; 0: no copy there
    int tempAge;
    bool expectBeside, expectTemp;
  } cases[] = {
      {"ingen kopi", 0, 0, false, false},
      {"eldre kopi", -60, 0, false, false},
      {"nyare kopi", 60, 0, true, false},
      {"nyare i tmp", 0, 60, false, true},
      {"den nyaste av to", 30, 90, false, true},
  };
  for (const Case& c : cases) {
    Folders f;
    setTime(f.diagram, fileTime);
    QDir().mkpath(f.temp);
    for (auto [path, age] : {std::pair{f.diagram + "~", c.besideAge}, std::pair{f.copies.tempPath(f.diagram), c.tempAge}}) {
      if (age == 0) continue;
      writeBytes(path, kFile);
      setTime(path, fileTime.addSecs(age));
    }
    const std::optional<QString> found = f.copies.newerThanFile(f.diagram);
    if (c.expectBeside) EXPECT_EQ(found, f.diagram + "~") << c.name;
    else if (c.expectTemp) EXPECT_EQ(found, f.copies.tempPath(f.diagram)) << c.name;
    else EXPECT_FALSE(found) << c.name;
  }
  Folders gone;
  writeBytes(gone.diagram + "~", kFile);
  QFile::remove(gone.diagram);
  // A copy whose file is gone is not reported.
  EXPECT_FALSE(gone.copies.newerThanFile(gone.diagram)) << "a copy without its file";
}
