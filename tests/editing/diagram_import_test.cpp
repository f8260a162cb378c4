/*
 * Tests for importing other diagram files. importedBlock turns another file's object lines into a
 * block wrapped in markers, and importAtLoad puts such a block after each INSERT line whose file
 * is found. removeImportedLines strips the blocks again before a write. The load and save helpers
 * chain these calls, so reading, importing, stripping and writing a file twice must give the same
 * bytes. Other tests cover how imported lines are recognised, where the first imported object is
 * drawn, the dialog's field checks, and how INSERT paths are rewritten for a save into another
 * folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "document/diagram_file.h"
#include "edit_fixture.h"
#include "editing/diagram_import.h"
#include "framework/message_seam.h"
#include "support/file_bytes.h"
#include "support/qt_print.h"

namespace {

// A closed pipe line of length 5. Importing it adds IMPORTED:1, and adds the XREF too when it is
// the first object of a block.
const QString kPipe5 = QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:5;OBJECT END;");

// Lines are joined with CRLF, and the last line also ends with CRLF. The ASSERT ends only this
// helper, so a failed write is reported while the calling test goes on.
void writeLines(const QString& path, const QStringList& lines) {
  ASSERT_TRUE(writeBytes(path, (lines.join("\r\n") + "\r\n").toUtf8()));
}

// Keeps, in order, the lines that isImportedLine accepts. Comparing this against a whole block
// shows that every line of the block would be stripped at save.
QStringList importedOnly(const QStringList& lines) {
  QStringList out;
  for (const QString& line : lines)
    if (isImportedLine(line)) out.append(line);
  return out;
}

// Load and save as the editor does them: import after the read and before
// the head repair; imported lines removed before the write.
const HeadLineMakers kMakers{[] { return QStringLiteral("INFORMATION BEGIN;INFORMATION END;"); },
                             [] { return QStringLiteral("TITLEFIELDS BEGIN;TITLEFIELDS END;"); },
                             [] { return QStringLiteral("PRINTSETTINGS BEGIN;PRINTSETTINGS END;"); }};

// import.lines holds the lines before head repair, while text.lines holds them after it.
struct Loaded {
  DiagramText text;
  ImportResult import;
};

Loaded load(const QString& path) {
  Loaded l;
  QString error;
  EXPECT_TRUE(readDiagramFile(path, l.text, error)) << error.toStdString();
  // Relative INSERT names are resolved against the diagram's own folder, not the working
  // directory.
  l.import = importAtLoad(l.text.lines, QFileInfo(path).absolutePath(), readImportFile);
  l.text.lines = l.import.lines;
  repairHead(l.text.lines, kMakers);
  return l;
}

QByteArray save(const QString& path, Loaded& l) {
  // A selection of -1 means nothing is selected, so only the change is used. Dropping every
  // imported line before the write is what stops repeated saves from growing.
  l.text.lines = applyChange(l.text.lines, removeImportedLines(l.text.lines, -1).change);
  QString error;
  EXPECT_TRUE(saveDiagramDocument(path, l.text, kMakers, true, error)) << error.toStdString();
  return readBytes(path);
}

}  // namespace

// Each case imports another file's lines under key K1. Only OBJECT lines come in; they are
// trimmed, closed when they have no end, marked IMPORTED:1, and stripped of their own XREF. K1
// goes on the first object only, and the two markers appear even when no object comes in.
TEST(DiagramImport, TheOtherFilesObjectLinesAsTheyComeIn) {
  struct Case {
    const char* what;
    QStringList other, block;
  } cases[] = {
      {"two pipes", {kPipe5, kPipe5},
       {"> IMPORT", "OBJECT BEGIN;TYPE:PIPE;LEN:5;IMPORTED:1;XREF:K1;OBJECT END;",
        "OBJECT BEGIN;TYPE:PIPE;LEN:5;IMPORTED:1;OBJECT END;", "< IMPORT"}},
      {"no object lines", {"INFORMATION BEGIN;INFORMATION END;", "// tom"}, {"> IMPORT", "< IMPORT"}},
      {"blanks around a line", {"   " + kPipe5 + "  "},
       {"> IMPORT", "OBJECT BEGIN;TYPE:PIPE;LEN:5;IMPORTED:1;XREF:K1;OBJECT END;", "< IMPORT"}},
      {"sections, comments, groups and inserts stay out",
       {"TITLEFIELDS BEGIN;NO:1;TITLEFIELDS END;", "// merknad", "> Blokk", kPipe5, "<",
        "INSERT BEGIN;FILENAME:c.tubx;XREF:K2;INSERT END;"},
       {"> IMPORT", "OBJECT BEGIN;TYPE:PIPE;LEN:5;IMPORTED:1;XREF:K1;OBJECT END;", "< IMPORT"}},
      {"a line without an end is closed", {"OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT"},
       {"> IMPORT", "OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;IMPORTED:1;XREF:K1;OBJECT END;", "< IMPORT"}},
      {"text after the end", {"OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;OBJECT END;x"},
       {"> IMPORT", "OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;IMPORTED:1;XREF:K1;OBJECT END;x", "< IMPORT"}},
      {"foreign references dropped", {"OBJECT BEGIN;TYPE:PUMP;XREF:K9;TEXT:P1;OBJECT END;", "OBJECT BEGIN;TYPE:PIPE;XREF:K8;OBJECT END;"},
       {"> IMPORT", "OBJECT BEGIN;TYPE:PUMP;TEXT:P1;IMPORTED:1;XREF:K1;OBJECT END;",
        "OBJECT BEGIN;TYPE:PIPE;IMPORTED:1;OBJECT END;", "< IMPORT"}},
      {"the other file's own imports stay out",
       {"INSERT BEGIN;FILENAME:c.tubx;XREF:K2;INSERT END;", "> IMPORT",
        "OBJECT BEGIN;TYPE:VALVE;IMPORTED:1;XREF:K2;OBJECT END;", "< IMPORT", kPipe5},
       {"> IMPORT", "OBJECT BEGIN;TYPE:PIPE;LEN:5;IMPORTED:1;XREF:K1;OBJECT END;", "< IMPORT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList block = importedBlock(c.other, "K1");
    EXPECT_EQ(block, c.block);
    // Every line that comes in is recognised as imported, so save removes it.
    EXPECT_EQ(importedOnly(block), block);
  }
}

// The markers are trimmed and must match whole, so a group named IMPORTANT stays a user group. An
// object line counts only with IMPORTED:1, and INSERT lines never count.
TEST(DiagramImport, ImportedLinesAreTheMarkersAndMarkedObjectsOnly) {
  const std::pair<QString, bool> cases[] = {
      {"> IMPORT", true},        {"  < IMPORT ", true},
      {"> IMPORTVANN;", false},  {"< IMPORTANT", false},
      {"OBJECT BEGIN;TYPE:PIPE;IMPORTED:1;OBJECT END;", true},
      {"OBJECT BEGIN;TYPE:PIPE;IMPORTED:0;OBJECT END;", false},
      {"INSERT BEGIN;FILENAME:a.tubx;XREF:K1;INSERT END;", false},
  };
  for (const auto& [line, imported] : cases) EXPECT_EQ(isImportedLine(line), imported) << line.toStdString();
}

// Host body: pump K1 at 3, then INSERT lines at 4 (missing file), 5 (b.tubx beside the host), 6
// (c.tubx by full path elsewhere) and 7 (empty name). Each failure gives a message and no block,
// and loading goes on.
TEST(DiagramImport, LoadGoesOnPastMissingFilesAndTakesFullPaths) {
  QTemporaryDir dir, elsewhere;
  writeLines(dir.filePath("b.tubx"), {kPipe5});
  writeLines(elsewhere.filePath("c.tubx"), {kPipe5, kPipe5});
  const QStringList lines = withHead({obj("TYPE:PUMP;XREF:K1;"),
                                      insertLineText("mangla.tubx", "K1"),
                                      insertLineText("b.tubx", "K1"),
                                      insertLineText(elsewhere.filePath("c.tubx"), "K2"),
                                      insertLineText("", "K3")});
  const ImportResult r = importAtLoad(lines, dir.path(), readImportFile);
  // The empty name resolves to the host's folder itself, so its message shows that cleaned folder
  // path.
  EXPECT_EQ(r.messages, (QStringList{QString::fromUtf8(kImportFileMissingMessage) +
                                         QDir::toNativeSeparators(dir.filePath("mangla.tubx")),
                                     QString::fromUtf8(kImportFileMissingMessage) +
                                         QDir::toNativeSeparators(QDir::cleanPath(dir.path()))}));
  EXPECT_TRUE(r.ObjectsImportedFromFile);
  // Each found file's block follows its own INSERT line and takes that line's key. The pump at 3
  // is not touched.
  EXPECT_EQ(r.lines.mid(4), (QStringList{lines[4], lines[5], "> IMPORT",
                                         "OBJECT BEGIN;TYPE:PIPE;LEN:5;IMPORTED:1;XREF:K1;OBJECT END;", "< IMPORT",
                                         lines[6], "> IMPORT",
                                         "OBJECT BEGIN;TYPE:PIPE;LEN:5;IMPORTED:1;XREF:K2;OBJECT END;",
                                         "OBJECT BEGIN;TYPE:PIPE;LEN:5;IMPORTED:1;OBJECT END;", "< IMPORT", lines[7]}));
}

// The reader here always fails, so the existing b.tubx at 3 brings no block, no message and no
// flag.
TEST(DiagramImport, AFileThatCannotBeReadBringsNothing) {
  QTemporaryDir dir;
  writeLines(dir.filePath("b.tubx"), {kPipe5});
  // An INSERT line among the head lines is not looked at.
  const QStringList lines{insertLineText("b.tubx", "K1"), "TITLEFIELDS BEGIN;", "PRINTSETTINGS BEGIN;",
                          insertLineText("b.tubx", "K1"), obj("TYPE:VALVE;")};
  const ImportResult r =
      importAtLoad(lines, dir.path(), [](const QString&) { return std::optional<QStringList>(); });
  EXPECT_EQ(r.lines, lines);
  EXPECT_TRUE(r.messages.isEmpty());
  EXPECT_FALSE(r.ObjectsImportedFromFile);

  // A missing file gives exactly one message through the installed handler and no lines. For a
  // readable file, the final CRLF adds no empty line.
  ScriptedMessageHandler seam;
  ScopedMessageHandler scoped(&seam);
  EXPECT_FALSE(readImportFile(dir.filePath("borte.tubx")));
  EXPECT_EQ(seam.messages.size(), 1u);
  EXPECT_EQ(readImportFile(dir.filePath("b.tubx")), QStringList{kPipe5});
}

// The INSERT lines inside the copied file are not followed, so neither self.tubx nor the a/b pair
// recurse. Because save strips the block, a second load and save must repeat the first.
TEST(DiagramImport, SelfAndMutualInsertsNeitherLoopNorGrow) {
  QTemporaryDir dir;
  const QString a = dir.filePath("a.tubx"), b = dir.filePath("b.tubx"), self = dir.filePath("self.tubx");
  const QStringList head = withHead({});
  // Each has a line without an end: it must come in as imported and go again.
  writeLines(self, head + QStringList{obj("TYPE:PIPE;DIR:RIGHT;LEN:5;XPOS:10;YPOS:10;"), obj("TYPE:PUMP;XREF:K1;"),
                                      "OBJECT BEGIN;TYPE:PIPE;DIR:UP", insertLineText("self.tubx", "K1")});
  writeLines(a, head + QStringList{obj("TYPE:PUMP;XREF:KA;"), insertLineText("b.tubx", "KA")});
  writeLines(b, head + QStringList{obj("TYPE:VALVE;XREF:KB;"), "OBJECT BEGIN;TYPE:PIPE;DIR:DOWN;LEN:7",
                                   insertLineText("a.tubx", "KB")});

  // The other file's object lines and the two markers, at every load.
  const std::pair<QString, int> cases[] = {{self, 3 + 2}, {a, 2 + 2}, {b, 1 + 2}};
  for (const auto& [path, imported] : cases) {
    SCOPED_TRACE(path.toStdString());
    Loaded first = load(path);
    EXPECT_EQ(importedOnly(first.import.lines).size(), imported);
    const QByteArray firstSave = save(path, first);
    Loaded second = load(path);
    EXPECT_EQ(importedOnly(second.import.lines), importedOnly(first.import.lines));
    EXPECT_EQ(save(path, second), firstSave);
  }
  // The foreign line without an end never reached the host.
  EXPECT_FALSE(readBytes(a).contains("DIR:DOWN;LEN:7"));
  EXPECT_FALSE(readBytes(a).contains("IMPORT"));
}

// Layout: head, pump K1 and its INSERT line at 0-4; a 14-line block of 12 pipes at 5-18; a user
// group IMPORTANT around a valve at 19-21.
TEST(DiagramImport, RemovalBeforeSaveKeepsWhatTheUserWrote) {
  QStringList other;
  for (int i = 0; i < 12; ++i) other.append(obj(QStringLiteral("TYPE:PIPE;LEN:%1;").arg(i + 1)));
  const QStringList host = withHead({obj("TYPE:PUMP;XREF:K1;"), insertLineText("b.tubx", "K1")});
  QStringList loaded = host;
  for (const QString& line : importedBlock(other, "K1")) loaded.append(line);
  loaded += QStringList{"> IMPORTANT;", obj("TYPE:VALVE;"), "<;"};
  ASSERT_EQ(loaded.size(), 5 + 14 + 3);

  const int valve = 20;
  // With the valve at 20 selected, removing the 14 imported lines moves it to 20 - 14 = 6. Removal
  // alone does not count as a modification.
  EditResult r = removeImportedLines(loaded, valve);
  const QStringList saved = after(loaded, r);
  EXPECT_EQ(saved, (host + QStringList{"> IMPORTANT;", obj("TYPE:VALVE;"), "<;"}));
  EXPECT_EQ(r.selected, 6);  // the valve, on its new index
  EXPECT_FALSE(r.modified);
  // An imported line selected: the nearest line that stays, the INSERT line.
  EXPECT_EQ(removeImportedLines(loaded, 10).selected, 4);
  EXPECT_EQ(removeImportedLines(loaded, 18).selected, 5);  // "< IMPORT": next to "> IMPORTANT;"

  // The toggle flips exactly the imported lines; twice gives the ticks back.
  std::vector<bool> ticks(std::size_t(loaded.size()), true);
  ticks[20] = false;
  const std::vector<bool> toggled = toggleImportedTicks(loaded, ticks);
  for (int i = 0; i < loaded.size(); ++i)
    EXPECT_EQ(toggled[std::size_t(i)], isImportedLine(loaded[i]) ? !ticks[std::size_t(i)] : ticks[std::size_t(i)]);
  EXPECT_EQ(toggleImportedTicks(loaded, toggled), ticks);
}

// The pump and the INSERT line share key K1. So the imported pipe starts at the pump's exit,
// (160,80), and not at the down pipe's end or at its own XPOS and YPOS.
TEST(DiagramImport, TheFirstImportedObjectStartsAtTheHostObjectsExit) {
  QTemporaryDir dir;
  writeLines(dir.filePath("pumperom.tubx"), {obj("TYPE:PIPE;DIR:UP;LEN:2;XPOS:50;YPOS:50;"), obj("TYPE:VALVE;")});
  // Pipe (80,80)-(112,80); the pump is six units long, exit (160,80).
  const QStringList host = withHead({obj("TYPE:PIPE;DIR:RIGHT;LEN:4;XPOS:10;YPOS:10;"), obj("TYPE:PUMP;XREF:K1;"),
                                     obj("TYPE:PIPE;DIR:DOWN;LEN:3;"), insertLineText("pumperom.tubx", "K1")});
  const ImportResult r = importAtLoad(host, dir.path(), readImportFile);
  ASSERT_TRUE(r.ObjectsImportedFromFile);
  TestPass pass;
  pass.draw(r.lines);
  const std::vector<Segment> segments = pass.segments();
  // The imported pipe is the first line drawn after the host's down pipe.
  const auto down = std::find(segments.begin(), segments.end(), Segment(QPoint(160, 80), QPoint(160, 104)));
  ASSERT_NE(down, segments.end());
  ASSERT_NE(down + 1, segments.end());
  EXPECT_EQ((down + 1)->first, QPoint(160, 80));
}

// An empty field gives the missing-fields message. A semicolon in either field gives its own
// message, because INSERT lines separate their values with semicolons.
TEST(DiagramImport, DialogFieldsAndFileNames) {
  EXPECT_EQ(importFieldsError("", "b.tubx"), QString::fromUtf8(kImportFieldsMissingMessage));
  EXPECT_EQ(importFieldsError("K1", ""), QString::fromUtf8(kImportFieldsMissingMessage));
  EXPECT_EQ(importFieldsError("K;1", "b.tubx"), QString::fromUtf8(kImportSemicolonMessage));
  EXPECT_EQ(importFieldsError("K1", "b;c.tubx"), QString::fromUtf8(kImportSemicolonMessage));
  EXPECT_FALSE(importFieldsError("K1", "b.tubx"));

  QTemporaryDir dir, elsewhere;
  // A file in the host's folder is stored by bare name, even when the folder path ends in "/.". A
  // file elsewhere keeps its full native path.
  EXPECT_EQ(importFileNameFor(dir.filePath("b.tubx"), dir.path() + "/."), "b.tubx");
  EXPECT_EQ(importFileNameFor(elsewhere.filePath("b.tubx"), dir.path()),
            QDir::toNativeSeparators(elsewhere.filePath("b.tubx")));

  // Layout: head 0-2, pump 3, comment 4, import block 5-7, empty object 8, GLOBUS 9. Only the pump
  // may anchor, and -1 and 10 lie out of range.
  const QStringList lines = withHead({obj("TYPE:PUMP;"), "// tekst", "> IMPORT",
                                      "OBJECT BEGIN;TYPE:PIPE;IMPORTED:1;OBJECT END;", "< IMPORT",
                                      "OBJECT BEGIN;OBJECT END;", obj("TYPE:GLOBUS;")});
  EXPECT_TRUE(canAnchorImport(lines, 3));
  for (int i : {-1, 0, 4, 5, 6, 7, 8, 9, 10}) EXPECT_FALSE(canAnchorImport(lines, i)) << i;

  // The new INSERT line goes last, starts unticked and counts as a modification.
  const EditResult r = appendInsertLine(lines, "b.tubx", "K1");
  EXPECT_EQ(after(lines, r).last(), "INSERT BEGIN;FILENAME:b.tubx;XREF:K1;INSERT END;");
  EXPECT_FALSE(r.change.splices[0].ticked);
  EXPECT_TRUE(r.modified);
}

// Relative names whose files exist in the old folder become full native paths, including the one
// written with a backslash. The missing mangla.tubx and the absolute d.tubx stay as written.
TEST(DiagramImport, SaveAsElsewhereKeepsTheLinksWorking) {
  QTemporaryDir oldDir, newDir;
  QDir(oldDir.path()).mkpath("sub");
  writeLines(oldDir.filePath("b.tubx"), {kPipe5});
  writeLines(oldDir.filePath("sub/c.tubx"), {kPipe5});
  writeLines(newDir.filePath("d.tubx"), {kPipe5});
  const QString absolute = insertLineText(newDir.filePath("d.tubx"), "K4");
  const QStringList lines = withHead({insertLineText("b.tubx", "K1"), insertLineText("sub\\c.tubx", "K2"),
                                      insertLineText("mangla.tubx", "K3"), absolute});
  const QStringList moved = applyChange(lines, insertPathsForNewFolder(lines, oldDir.path(), newDir.path()));
  EXPECT_EQ(moved[3], insertLineText(QDir::toNativeSeparators(oldDir.filePath("b.tubx")), "K1"));
  EXPECT_EQ(moved[4], insertLineText(QDir::toNativeSeparators(oldDir.filePath("sub/c.tubx")), "K2"));
  EXPECT_EQ(moved[5], lines[5]);
  EXPECT_EQ(moved[6], absolute);
  // From the new folder only the file that was missing before is missing.
  EXPECT_EQ(importAtLoad(moved, newDir.path(), readImportFile).messages.size(), 1);
  // The same folder written with a trailing slash is no move, so there is no change.
  EXPECT_TRUE(insertPathsForNewFolder(lines, oldDir.path(), oldDir.path() + "/").isEmpty());
}
