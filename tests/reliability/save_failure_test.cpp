/*
 * Drives saveDiagramDocument and IniFile::save into a read-only folder and onto a folder standing
 * where the file should be. A failed save must leave the old bytes on disk, the lines in memory
 * unchanged and no extra files. A successful save rewrites the head lines through kMakers. Where
 * no folder can be made read-only, the read-only cases are skipped.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/diagram_file.h"
#include "framework/ini_file.h"
#include "support/file_bytes.h"
#include "support/qt_print.h"
#include "support/read_only_folder.h"

namespace {

// Makers for the information, title-field and print-settings head lines. Each returns a line
// marked "NY", so the expected bytes show which head lines were replaced.
const HeadLineMakers kMakers{[] { return QStringLiteral("INFORMATION BEGIN;NY;INFORMATION END;"); },
                             [] { return QStringLiteral("TITLEFIELDS BEGIN;NY;TITLEFIELDS END;"); },
                             [] { return QStringLiteral("PRINTSETTINGS BEGIN;NY;PRINTSETTINGS END;"); }};

// Head lines without END markers, plus an object whose text holds non-ASCII bytes, which must come
// back unchanged.
const QByteArray kOldDiagram("INFORMATION BEGIN;GAMMAL;\r\nTITLEFIELDS BEGIN;\r\nPRINTSETTINGS BEGIN;\r\n"
                             "OBJECT BEGIN;TYPE:PIPE;TEXT:\xE6\xF8\xE5;OBJECT END;\r\n");

}  // namespace

TEST(SaveFailure, DiagramSavedIntoAReadOnlyFolderKeepsFileAndFlag) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("ro"));
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("/teikning.tubx");
  ASSERT_TRUE(writeBytes(path, kOldDiagram));
  DiagramText text;
  QString error;
  ASSERT_TRUE(readDiagramFile(path, text, error));
  text.lines << QStringLiteral("OBJECT BEGIN;TYPE:VALVE;OBJECT END;");
  const QStringList before = text.lines;
  {
    ReadOnlyFolder readOnly(folder);
    // The save is tried within readOnly's scope, and the checks on the file run after that scope
    // ends.
    if (!readOnly.effective()) GTEST_SKIP() << "no way to make a folder read-only here";
    EXPECT_FALSE(saveDiagramDocument(path, text, kMakers, true, error));
  }
  EXPECT_TRUE(error.startsWith(QStringLiteral("Kan ikkje lagre fila")));
  EXPECT_EQ(text.lines, before);
  EXPECT_EQ(readBytes(path), kOldDiagram);
  // Hidden files are listed too, so a leftover temporary file would make this list longer than the
  // one name.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"teikning.tubx"}));
}

TEST(SaveFailure, DiagramSavedOverAFolderFails) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("mappe.tubx"));
  QDir().mkpath(target);
  DiagramText text;
  text.lines = {QStringLiteral("OBJECT BEGIN;TYPE:PIPE;OBJECT END;")};
  QString error;
  EXPECT_FALSE(saveDiagramDocument(target, text, kMakers, true, error));
  // The message names the full target path and gives the reason after a colon.
  EXPECT_EQ(error, QStringLiteral("Kan ikkje lagre fila %1: det er ei mappe").arg(target));
  EXPECT_EQ(text.lines.size(), 1);
}

TEST(SaveFailure, SuccessfulSaveRewritesTheHead) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.tubx"));
  ASSERT_TRUE(writeBytes(path, kOldDiagram));
  DiagramText text;
  QString error;
  ASSERT_TRUE(readDiagramFile(path, text, error));
  // With false as the fourth argument, the old INFORMATION line is kept as it was. The title-field
  // and print-settings lines become the makers' lines, and the object line keeps its bytes.
  ASSERT_TRUE(saveDiagramDocument(path, text, kMakers, false, error));
  EXPECT_EQ(readBytes(path), QByteArray("INFORMATION BEGIN;GAMMAL;\r\nTITLEFIELDS BEGIN;NY;TITLEFIELDS END;\r\n"
                                        "PRINTSETTINGS BEGIN;NY;PRINTSETTINGS END;\r\n"
                                        "OBJECT BEGIN;TYPE:PIPE;TEXT:\xE6\xF8\xE5;OBJECT END;\r\n"));
}

TEST(SaveFailure, ConfigurationSavedIntoAReadOnlyFolderKeepsTheFile) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("etc"));
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("/ossora.ini");
  const QByteArray old("[STANDARD]\r\nNamn=\xC5se \xD8ye\r\n");
  ASSERT_TRUE(writeBytes(path, old));
  IniFile ini;
  ASSERT_TRUE(ini.load(path));
  ini.setValue(QStringLiteral("STANDARD"), QStringLiteral("TubalZoom"), QStringLiteral("9"));
  QString error;
  {
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.effective()) GTEST_SKIP() << "no way to make a folder read-only here";
    // This fails while the folder is read-only. Then the error text must not be empty and the old
    // bytes must stay.
    EXPECT_FALSE(ini.save(path, &error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readBytes(path), old);
  // The same IniFile saves once the scope has ended. TubalZoom=9 is added after the existing line
  // in STANDARD, and that line keeps its bytes.
  ASSERT_TRUE(ini.save(path, &error));
  EXPECT_EQ(readBytes(path), QByteArray("[STANDARD]\r\nNamn=\xC5se \xD8ye\r\nTubalZoom=9\r\n"));
}
