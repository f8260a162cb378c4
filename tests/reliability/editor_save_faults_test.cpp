// Saving from the editor window when the machine works against it: a disk
// that fills up, a folder that became read-only, a file replaced by a
// folder, a file another program wrote in the meantime. The old file stays
// byte for byte, the user is told in Norwegian, the document stays modified
// and as the user had it.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "editing/file_commands.h"
#include "editor/editor_fixture.h"
#include "editor/editor_menus.h"
#include "framework/file_stamp.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"

namespace {

const QByteArray kDiagram =
    "INFORMATION BEGIN;INFORMATION END;\r\nTITLEFIELDS BEGIN;TITLEFIELDS END;\r\n"
    "PRINTSETTINGS BEGIN;PRINTSETTINGS END;\r\n"
    "OBJECT BEGIN;TYPE:PUMP;XREF:K1;TEXT:JP01;XPOS:10;YPOS:10;OBJECT END;\r\n"
    "OBJECT BEGIN;TYPE:VALVE;TEXT:SM\xF8\x31;OBJECT END;\r\n";

void save(EditorFixture& f) { f.form->menus().action(QStringLiteral("save"))->trigger(); }

// Loads the file and makes an edit the user would not want to lose.
QStringList loadAndEdit(EditorFixture& f, const QString& path, int extraLines = 1) {
  EXPECT_TRUE(f.form->Load(path));
  QStringList added;
  for (int i = 0; i < extraLines; ++i) added << QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:%1;OBJECT END;").arg(i);
  f.model().apply(LineChange::insert(f.model().lineCount(), added));
  return f.lines();
}

// The one message the failed save showed, its caption "FEIL".
QString failureMessage(EditorFixture& f) {
  EXPECT_EQ(f.script().messages.size(), 1u);
  if (f.script().messages.empty()) return {};
  EXPECT_EQ(f.script().messages.front().caption, QStringLiteral("FEIL"));
  return f.script().messages.front().text;
}

// The document is as the user left it, and still waits to be saved.
void expectUnsaved(EditorFixture& f, const QStringList& edited) {
  EXPECT_TRUE(f.model().isModified());
  EXPECT_EQ(f.lines(), edited);
}

}  // namespace

TEST(EditorSaveFaults, DiskFullInTheMiddleOfTheSave) {
  EditorFixture f;
  const QString folder = f.box.path("work/disk");
  QDir().mkpath(folder);
  FullDisk disk(folder);
  const QString path = f.write("disk/a.tubx", kDiagram);
  const QStringList edited = loadAndEdit(f, path, 3000);  // about 150 kB to write
  disk.leave(16 * 1024);

  save(f);
  EXPECT_EQ(failureMessage(f),
            QStringLiteral("Kan ikkje lagre fila %1: %2")
                .arg(path, disk.mounted() ? QStringLiteral("det er ikkje meir plass på disken")
                                          : QStringLiteral("fila er større enn systemet tillèt")));
  EXPECT_EQ(readBytes(path), kDiagram);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("a.tubx")});  // no half-written copy
  expectUnsaved(f, edited);

  // Room again: the same save goes through.
  disk.clear();
  save(f);
  EXPECT_FALSE(f.model().isModified());
  EXPECT_TRUE(readBytes(path).endsWith("OBJECT BEGIN;TYPE:PIPE;LEN:2999;OBJECT END;\r\n"));
}

// The folder turned read-only while the diagram was open; the diagram
// inserts another one, whose lines stay in the window after the failure.
TEST(EditorSaveFaults, ReadOnlyFolderKeepsTheFileAndTheDocument) {
  EditorFixture f;
  const QString folder = f.box.path("work/ro");
  f.write("ro/pumperom.tubx", "OBJECT BEGIN;TYPE:PIPE;LEN:5;OBJECT END;\r\n");
  const QByteArray host = kDiagram + "INSERT BEGIN;FILENAME:pumperom.tubx;XREF:K1;INSERT END;\r\n";
  const QString path = f.write("ro/a.tubx", host);
  const QStringList edited = loadAndEdit(f, path);
  ASSERT_TRUE(edited.contains(QStringLiteral("> IMPORT")));
  ReadOnlyFolder readOnly(folder);
  if (!readOnly.effective()) GTEST_SKIP() << "no way to make a folder read-only here";

  save(f);
  EXPECT_EQ(failureMessage(f), QStringLiteral("Kan ikkje lagre fila %1: mappa er skriveverna").arg(path));
  EXPECT_EQ(readBytes(path), host);
  expectUnsaved(f, edited);
}

TEST(EditorSaveFaults, FileReplacedByAFolder) {
  EditorFixture f;
  const QString path = f.write("a.tubx", kDiagram);
  const QStringList edited = loadAndEdit(f, path);
  ASSERT_TRUE(QFile::remove(path));
  f.write("a.tubx/inni.txt", "anna program\r\n");

  save(f);
  EXPECT_TRUE(f.script().questions.isEmpty());  // nothing of another program's is overwritten
  EXPECT_EQ(failureMessage(f), QStringLiteral("Kan ikkje lagre fila %1: det er ei mappe").arg(path));
  EXPECT_EQ(QDir(path).entryList(QDir::Files), QStringList{QStringLiteral("inni.txt")});
  EXPECT_EQ(readBytes(path + QStringLiteral("/inni.txt")), "anna program\r\n");
  expectUnsaved(f, edited);
}

TEST(EditorSaveFaults, FileChangedByAnotherProgramIsOverwrittenOnlyWhenTheUserSaysSo) {
  EditorFixture f;
  const QString path = f.write("a.tubx", kDiagram);
  const QStringList edited = loadAndEdit(f, path);
  const QString question = QString::fromUtf8(kChangedOnDiskQuestion);
  ASSERT_EQ(question, QStringLiteral("Fila er endra av eit anna program sidan ho vart opna.\nVil du skrive over ho?"));

  // The other program's text is as long as ours; only its time tells.
  QByteArray theirs = kDiagram;
  theirs.replace("JP01", "JP02");
  ASSERT_TRUE(writeBytes(path, theirs));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
  file.close();

  save(f);  // the default answer is no
  EXPECT_EQ(f.script().questions, QStringList{question});
  EXPECT_TRUE(f.script().messages.empty());
  EXPECT_EQ(readBytes(path), theirs);
  expectUnsaved(f, edited);

  // Closing asks to save, the save asks again, and no keeps the window open.
  f.script().yesNoAnswers = {true, false};
  EXPECT_FALSE(f.form->close());
  EXPECT_EQ(readBytes(path), theirs);

  f.script().yesNoAnswers = {true};
  save(f);
  EXPECT_FALSE(f.model().isModified());
  EXPECT_TRUE(readBytes(path).contains("JP01"));

  // Our own save is the new reference: the next save asks nothing.
  f.script().questions.clear();
  f.model().apply(LineChange::remove(f.model().lineCount() - 1));
  save(f);
  EXPECT_TRUE(f.script().questions.isEmpty());
  EXPECT_FALSE(f.model().isModified());
}

// A file of the same name written by another program is not a reason to ask
// when it is not the file the document came from.
TEST(EditorSaveFaults, SaveAsOverAnotherFileDoesNotAsk) {
  EditorFixture f;
  const QString path = f.write("a.tubx", kDiagram);
  const QString other = f.write("b.tubx", "OBJECT BEGIN;TYPE:TANK;OBJECT END;\r\n");
  loadAndEdit(f, path);
  f.script().fileAnswers.push_back(other);
  f.form->menus().action(QStringLiteral("saveAs"))->trigger();
  EXPECT_TRUE(f.script().questions.filter(QStringLiteral("endra av eit anna program")).isEmpty());
  EXPECT_TRUE(readBytes(other).contains("TYPE:PUMP"));
}
