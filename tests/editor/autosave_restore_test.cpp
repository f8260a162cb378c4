#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

#include "editor/autosave_controller.h"
#include "editor/editor_menus.h"
#include "editor_fixture.h"

namespace {

const QByteArray kFile =
    "INFORMATION BEGIN;SAVED:01.01.2020 10:00:00;INFORMATION END;\r\n"
    "TITLEFIELDS BEGIN;NO:A-1;TITLEFIELDS END;\r\n"
    "PRINTSETTINGS BEGIN;PAPERSIZE:1;PRINTSETTINGS END;\r\n"
    "OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;LEN:4;XPOS:10;YPOS:10;OBJECT END;\r\n";
// The copy changed the title fields, an object, and added a comment and a
// free text line: every kind of line must come back.
const QByteArray kCopy =
    "INFORMATION BEGIN;SAVED:01.01.2020 10:00:00;INFORMATION END;\r\n"
    "TITLEFIELDS BEGIN;NO:A-2;TITLE:R\xF8yr;TITLEFIELDS END;\r\n"
    "PRINTSETTINGS BEGIN;PAPERSIZE:1;PRINTSETTINGS END;\r\n"
    "OBJECT BEGIN;TYPE:PIPE;LEN:9;XPOS:10;YPOS:10;OBJECT END;\r\n"
    "//OBJECT BEGIN;TYPE:VALVE;OBJECT END;\r\n"
    "fritekst\r\n";

void settle() { QCoreApplication::processEvents(); }

// A file with a copy beside it, written a minute apart.
QString fileWithCopy(EditorFixture& f, int copyAgeSeconds) {
  const QString path = f.write(QStringLiteral("anlegg.tubx"), kFile);
  f.write(QStringLiteral("anlegg.tubx~"), kCopy);
  const QDateTime now = QDateTime::currentDateTime();
  for (auto [file, time] : {std::pair{path, now.addSecs(-120)}, std::pair{path + "~", now.addSecs(copyAgeSeconds - 120)}}) {
    QFile handle(file);
    handle.open(QIODevice::ReadWrite);
    handle.setFileTime(time, QFileDevice::FileModificationTime);
  }
  return path;
}

QStringList linesOf(const QByteArray& bytes) {
  DiagramText text;
  text.lines = splitTextLines(decodeText(bytes));
  return text.lines;
}

}  // namespace

TEST(AutosaveRestore, NewerCopyIsOfferedAtOpening) {
  for (bool yes : {true, false}) {
    EditorFixture f;
    const QString path = fileWithCopy(f, 60);
    f.script().yesNoAnswers = {yes};
    f.open({path});
    settle();
    ASSERT_EQ(f.script().questions,
              QStringList({"Det finst ein nyare autolagra kopi av anlegg.tubx. Vil du hente han inn?"}));
    EXPECT_EQ(f.model().fileName(), path) << yes;
    if (yes) {
      EXPECT_EQ(f.lines(), linesOf(kCopy));
      EXPECT_TRUE(f.model().isModified());
      EXPECT_TRUE(QFile::exists(path + "~")) << "kept until the document is saved";
    } else {
      EXPECT_EQ(f.lines(), linesOf(kFile));
      EXPECT_FALSE(f.model().isModified());
      EXPECT_FALSE(QFile::exists(path + "~")) << "a refused copy is removed";
    }
  }
}

TEST(AutosaveRestore, SaveAfterRestoreWritesTheFileAndRemovesTheCopy) {
  EditorFixture f;
  const QString path = fileWithCopy(f, 60);
  f.script().yesNoAnswers = {true};
  f.open({path});
  settle();
  f.form->menus().action(QStringLiteral("save"))->trigger();
  // The head is rewritten by every save; the title fields are the copy's.
  const QByteArray bytes = readBytes(path);
  EXPECT_EQ(bytes.mid(bytes.indexOf("PRINTSETTINGS END;")), kCopy.mid(kCopy.indexOf("PRINTSETTINGS END;")));
  EXPECT_TRUE(bytes.contains("NO:A-2;TITLE:R\xF8yr;")) << bytes.toStdString();
  EXPECT_FALSE(f.model().isModified());
  EXPECT_FALSE(QFile::exists(path + "~"));
}

TEST(AutosaveRestore, CopiesLiveWhileChangesAreUnsaved) {
  EditorFixture f;
  const QString path = fileWithCopy(f, -60);  // older than the file: not offered
  f.open({path});
  settle();
  EXPECT_TRUE(f.script().questions.isEmpty());
  AutosaveController& autosave = f.form->autosave();

  // Closing without changes removes the stale copy.
  EXPECT_TRUE(f.form->files().mayClose());
  EXPECT_FALSE(QFile::exists(path + "~"));

  // The timer writes only a modified document; the copy is never offered
  // back in the run that wrote it, not even on re-loading.
  ASSERT_TRUE(autosave.writeCopy());
  EXPECT_FALSE(QFile::exists(path + "~"));
  f.form->menus().action(QStringLiteral("rotate"))->trigger();
  ASSERT_TRUE(f.model().isModified());
  ASSERT_TRUE(autosave.writeCopy());
  EXPECT_EQ(linesOf(readBytes(path + "~")), f.lines());
  f.form->menus().action(QStringLiteral("reload"))->trigger();
  settle();
  EXPECT_TRUE(f.script().questions.isEmpty());

  // Changes the user chose not to save keep their copy for the next start.
  f.form->menus().action(QStringLiteral("rotate"))->trigger();
  ASSERT_TRUE(autosave.writeCopy());
  f.script().yesNoAnswers = {false};
  EXPECT_TRUE(f.form->files().mayClose());
  EXPECT_TRUE(QFile::exists(path + "~"));
}

TEST(AutosaveRestore, NewDiagramKeepsItsCopyInTheTemporaryFolder) {
  EditorFixture f;
  f.form->menus().action(QStringLiteral("new"))->trigger();
  f.form->menus().action(QStringLiteral("rotate"))->trigger();
  ASSERT_TRUE(f.model().isModified());
  ASSERT_TRUE(f.form->autosave().writeCopy());
  const QString copy = f.form->autosave().copies().tempPath(f.model().fileName());
  EXPECT_TRUE(copy.startsWith(f.box.path("appdata"))) << copy.toStdString();
  EXPECT_EQ(linesOf(readBytes(copy)), f.lines());
  EXPECT_FALSE(QFile::exists(f.model().fileName() + "~"));

  // Saving it under a name removes the copy.
  f.script().fileAnswers = {f.box.path("work/ny.tubx")};
  f.form->menus().action(QStringLiteral("saveAs"))->trigger();
  EXPECT_FALSE(QFile::exists(copy));
}
