/*
 * Checks reading and writing diagram text files. readDiagramFile detects the encoding, splits the
 * text into lines accepting any line end, and records the encoding in DiagramText.
 * writeDiagramFile writes the lines back with CRLF in that encoding, switching to UTF-8 with a
 * mark when a line cannot be stored otherwise, and updates text.encoding. The tests run
 * read–write–read cycles and require the bytes to come back unchanged. They also cover failed
 * saves, which must leave the old file, the Norwegian message for a missing file, and repairHead,
 * which inserts missing head sections.
 */
#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "document/diagram_file.h"

TEST(DiagramFile, EncodingsRoundTripByteForByte) {
  struct Case {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    QString secondLine;
  };
  // The UTF-16 arrays give their length of 14 explicitly, because the embedded NUL bytes would
  // otherwise end the C string early.
  const Case cases[] = {
      {"windows-1252", QByteArray("a\r\nTEXT:\xE6\xF8\xE5 \xB0""C m\xB3 \x80\r\n"), TextEncoding::Windows1252,
       QStringLiteral("TEXT:æøå °C m³ €")},
      {"utf-8", QByteArray("a\r\nTEXT:\xC3\xA6\xC3\xB8\r\n"), TextEncoding::Utf8, QStringLiteral("TEXT:æø")},
      {"utf-8 bom", QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n"), TextEncoding::Utf8Bom, QStringLiteral("b")},
      {"utf-16le", QByteArray("\xFF\xFE" "a\0\r\0\n\0\xF8\0\r\0\n\0", 14), TextEncoding::Utf16LE, QStringLiteral("ø")},
      {"utf-16be", QByteArray("\xFE\xFF\0a\0\r\0\n\0\xF8\0\r\0\n", 14), TextEncoding::Utf16BE, QStringLiteral("ø")},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    // The same path is reused for every case, so each write replaces the previous case's file.
    const QString path = dir.filePath(QStringLiteral("x.tubx"));
    ASSERT_TRUE(writeBytes(path, c.bytes));
    DiagramText text;
    QString error;
    ASSERT_TRUE(readDiagramFile(path, text, error)) << c.name;
    EXPECT_EQ(text.encoding, c.encoding) << c.name;
    ASSERT_EQ(text.lines.size(), 2) << c.name;
    EXPECT_EQ(text.lines[1], c.secondLine) << c.name;
    ASSERT_TRUE(writeDiagramFile(path, text, error)) << c.name;
    EXPECT_EQ(readBytes(path), c.bytes) << c.name;
  }
}

TEST(DiagramFile, AcceptsEveryLineEndAndWritesCrLf) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("x.tubx"));
  // LF, CR and CRLF are mixed, and the last line has no line end.
  ASSERT_TRUE(writeBytes(path, "a\nb\rc\r\n\r\nd"));
  DiagramText text;
  QString error;
  ASSERT_TRUE(readDiagramFile(path, text, error));
  EXPECT_EQ(text.lines, QStringList({"a", "b", "c", "", "d"}));
  ASSERT_TRUE(writeDiagramFile(path, text, error));
  // The last line gains a CRLF, so only line ends may differ from the input.
  EXPECT_EQ(readBytes(path), QByteArray("a\r\nb\r\nc\r\n\r\nd\r\n"));
}

TEST(DiagramFile, ANewCharacterOutsideTheCodePageSwitchesToUtf8) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("x.tubx"));
  DiagramText text;
  text.lines = {QStringLiteral("TEXT:æ → ł")};
  QString error;
  ASSERT_TRUE(writeDiagramFile(path, text, error));
  // The write changes text.encoding itself, so the caller sees the encoding the file now has.
  EXPECT_EQ(text.encoding, TextEncoding::Utf8Bom);
  EXPECT_EQ(readBytes(path), QByteArray("\xEF\xBB\xBF") + QStringLiteral("TEXT:æ → ł\r\n").toUtf8());
}

TEST(DiagramFile, HostileBytesSurviveAReadAndWrite) {
  QByteArray bytes;
  // The fixed seed 7 makes the same bytes on every run.
  QRandomGenerator rng(7);
  for (int i = 0; i < 200000; ++i) {
    char c = char(rng.bounded(256));
    if (c == '\r' || c == '\n') c = 'x';  // line ends are normalised, everything else must survive
    bytes.append(c);
    // A CRLF after every 5000 bytes keeps the random part to lines of a normal length.
    if (i % 5000 == 4999) bytes.append("\r\n");
  }
  bytes.append(QByteArray(1 << 20, 'L'));  // a 1 MB line
  bytes.append("\r\n");
  // The explicit length 19 keeps the NUL bytes.
  bytes.append(QByteArray("\0\0OBJECT BEGIN;\0;\r\n", 19));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("x.tubx"));
  ASSERT_TRUE(writeBytes(path, bytes));
  DiagramText text;
  QString error;
  ASSERT_TRUE(readDiagramFile(path, text, error));
  // This byte mix is read as Windows-1252, and the rewrite must still reproduce it exactly.
  EXPECT_EQ(text.encoding, TextEncoding::Windows1252);
  ASSERT_TRUE(writeDiagramFile(path, text, error));
  EXPECT_EQ(readBytes(path), bytes);
}

TEST(DiagramFile, FailedSavesKeepTheOldFile) {
  QTemporaryDir dir;
  DiagramText text;
  text.lines = {QStringLiteral("ny")};
  QString error;
  // The target is a folder.
  const QString folder = dir.filePath(QStringLiteral("mappe.tubx"));
  QDir().mkpath(folder);
  // Saving onto a folder must fail and explain why.
  EXPECT_FALSE(writeDiagramFile(folder, text, error));
  EXPECT_FALSE(error.isEmpty());
  // The folder is read-only (root ignores permissions, so only check when they hold).
  const QString roDir = dir.filePath(QStringLiteral("ro"));
  QDir().mkpath(roDir);
  const QString path = roDir + QStringLiteral("/x.tubx");
  ASSERT_TRUE(writeBytes(path, "gammal\r\n"));
  // Read and execute only: files inside can be read but no new file can be created.
  QFile::setPermissions(roDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  QFile probe(roDir + QStringLiteral("/probe"));
  // If the probe can be created anyway, as for root, the read-only case is skipped.
  const bool permissionsHold = !probe.open(QIODevice::WriteOnly);
  if (permissionsHold) {
    error.clear();
    EXPECT_FALSE(writeDiagramFile(path, text, error));
    EXPECT_FALSE(error.isEmpty());
  }
  // In every case the old content stays in place.
  EXPECT_EQ(readBytes(path), QByteArray("gammal\r\n"));
  // Write permission is given back so that QTemporaryDir can remove the folder.
  QFile::setPermissions(roDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(DiagramFile, MissingFileIsReportedInNorwegian) {
  DiagramText text;
  QString error;
  EXPECT_FALSE(readDiagramFile(QStringLiteral("/nonexistent/x.tubx"), text, error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Kan ikkje opne fila")));
}

TEST(DiagramFile, HeadRepairInsertsMissingSectionsWithoutReplacing) {
  // Each maker returns the line to insert for one missing section: information, title fields and
  // print settings.
  const HeadLineMakers makers{[] { return QStringLiteral("INFORMATION BEGIN;INFORMATION END;"); },
                              [] { return QStringLiteral("TITLEFIELDS BEGIN;TITLEFIELDS END;"); },
                              [] { return QStringLiteral("PRINTSETTINGS BEGIN;PRINTSETTINGS END;"); }};
  QStringList empty;
  EXPECT_TRUE(repairHead(empty, makers));
  EXPECT_EQ(empty.size(), 3);

  QStringList objectFirst = {QStringLiteral("OBJECT BEGIN;TYPE:PIPE;OBJECT END;")};
  // The three sections go in fixed order before the first object line.
  EXPECT_TRUE(repairHead(objectFirst, makers));
  ASSERT_EQ(objectFirst.size(), 4);
  EXPECT_TRUE(objectFirst[0].startsWith(QStringLiteral("INFORMATION BEGIN")));
  EXPECT_TRUE(objectFirst[1].startsWith(QStringLiteral("TITLEFIELDS BEGIN")));
  EXPECT_TRUE(objectFirst[2].startsWith(QStringLiteral("PRINTSETTINGS BEGIN")));
  EXPECT_EQ(objectFirst[3], QStringLiteral("OBJECT BEGIN;TYPE:PIPE;OBJECT END;"));

  QStringList titleMissing = {QStringLiteral("INFORMATION BEGIN;x;"), QStringLiteral("PRINTSETTINGS BEGIN;y;")};
  EXPECT_TRUE(repairHead(titleMissing, makers));
  // Existing sections keep their content; only the missing title fields line is placed between
  // them.
  EXPECT_EQ(titleMissing, QStringList({"INFORMATION BEGIN;x;", "TITLEFIELDS BEGIN;TITLEFIELDS END;",
                                       "PRINTSETTINGS BEGIN;y;"}));
  // The return value is true only when something was inserted, so a second repair changes nothing.
  EXPECT_FALSE(repairHead(titleMissing, makers));
}

TEST(DiagramFile, ByteOrderMarksInsideTheTextAreKept) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("x.tubx"));
  // Only the first mark sets the encoding. The second one stays in the text as U+FEFF and is
  // written back.
  for (const QByteArray& bytes : {QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n"), QByteArray("\xFF\xFE\xFF\xFEx\0\r\0\n\0", 10)}) {
    ASSERT_TRUE(writeBytes(path, bytes));
    DiagramText text;
    QString error;
    ASSERT_TRUE(readDiagramFile(path, text, error));
    EXPECT_EQ(text.lines, QStringList({QStringLiteral("\uFEFFx")}));
    ASSERT_TRUE(writeDiagramFile(path, text, error));
    EXPECT_EQ(readBytes(path), bytes);
  }
}

// Text in an encoding without a mark whose bytes would begin like one: read
// back as a mark it would lose letters or turn into UTF-16. It is written
// with the UTF-8 mark instead and reads back as it was.
TEST(DiagramFile, TextThatBeginsLikeAByteOrderMarkReadsBackAsItWas) {
  // written is the encoding the save must choose for the text in first.
  struct Case {
    QString first;
    TextEncoding encoding;
    TextEncoding written;
  } cases[] = {
      {QStringLiteral("þÿ OBJECT"), TextEncoding::Windows1252, TextEncoding::Utf8Bom},
      {QStringLiteral("ÿþ"), TextEncoding::Windows1252, TextEncoding::Utf8Bom},
      {QStringLiteral("ï»¿INFORMATION BEGIN;"), TextEncoding::Windows1252, TextEncoding::Utf8Bom},
      {QStringLiteral("\uFEFFæ"), TextEncoding::Utf8, TextEncoding::Utf8Bom},
      {QStringLiteral("þ ÿ"), TextEncoding::Windows1252, TextEncoding::Windows1252},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("x.tubx"));
  // The second line Åse needs letters beyond ASCII, so an encoding that reads them wrongly shows
  // up in the comparison.
  for (const Case& c : cases) {
    DiagramText text;
    text.lines = {c.first, QStringLiteral("Åse")};
    text.encoding = c.encoding;
    QString error;
    ASSERT_TRUE(writeDiagramFile(path, text, error));
    EXPECT_EQ(text.encoding, c.written) << c.first.toStdString();
    DiagramText back;
    ASSERT_TRUE(readDiagramFile(path, back, error));
    EXPECT_EQ(back.lines, text.lines) << c.first.toStdString();
  }
}
