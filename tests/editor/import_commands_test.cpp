#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "editing/diagram_import.h"
#include "editor/canvas.h"
#include "editor/diagram_import_form.h"
#include "editor/editor_menus.h"
#include "editor/import_commands.h"
#include "editor/object_editor.h"
#include "editor_fixture.h"
#include "support/object_text.h"

namespace {

const QByteArray kHead =
    "INFORMATION BEGIN;INFORMATION END;\r\nTITLEFIELDS BEGIN;TITLEFIELDS END;\r\n"
    "PRINTSETTINGS BEGIN;PRINTSETTINGS END;\r\n";

QByteArray fileOf(const QStringList& body) { return kHead + (body.join("\r\n") + "\r\n").toUtf8(); }

QByteArray pumpRoom() {
  return fileOf({obj("TYPE:PIPE;DIR:UP;LEN:2;XPOS:50;YPOS:50;"), obj("TYPE:VALVE-NR;TEXT:SG11;"),
                 obj("TYPE:BALLVALVE;TEXT:SM11;")});
}

// The pump line as the panel writes it, so that an Apply that changes
// nothing else gives it back letter for letter.
QString pumpLine(const QString& reference) {
  return obj("TYPE:PUMP;TEXT:JP01;POS-TYPE:0;XREF:" + reference + ";");
}

const int kPump = 4;

int importedCount(const QStringList& lines) {
  return int(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return isImportedLine(l); }));
}

void trigger(EditorFixture& f, const char* id) { f.form->menus().action(QString::fromLatin1(id))->trigger(); }

// Both saves of a file, with the times they were written taken out.
QByteArray withoutSavedStamps(QByteArray bytes) {
  return QString::fromUtf8(bytes).replace(QRegularExpression("SAVED:[^;]*;"), "SAVED:;").toUtf8();
}

}  // namespace

// The window refuses empty fields and a ";", names a chosen file as the
// INSERT line needs it, and on "Legg til import" ties the file to the
// selected object; the other diagram comes in at the next load only.
TEST(ImportCommand, TheDialogChecksItsFieldsAndTiesTheFileToTheObject) {
  EditorFixture f;
  f.write("pumperom.tubx", pumpRoom());
  const QString elsewhere = f.write("annan/rom.tubx", pumpRoom());
  const QString host = f.write("oversikt.tubx", fileOf({obj("TYPE:PIPE;DIR:RIGHT;LEN:4;XPOS:10;YPOS:10;"),
                                                        pumpLine("K0"), "// merknad"}));
  ASSERT_TRUE(f.form->Load(host));
  f.model().setSelectedLine(kPump);
  const QStringList before = f.lines();
  ImportCommands& commands = f.form->importCommands();
  EXPECT_FALSE(commands.importFormMade());
  f.script().fileAnswers = {elsewhere, f.box.path("work/pumperom.tubx")};

  struct {
    bool shown = false;
    QString header, reference, fileName, afterOther, afterSame;
    std::vector<bool> openAfterRefusal;
  } seen;
  QTimer::singleShot(0, [&] {
    TDiagramImportForm& d = commands.importForm();
    seen.shown = d.isVisible();
    seen.header = d.HeaderLabel->text();
    seen.reference = d.RefEdit->text();
    seen.fileName = d.FileNameEdit->text();
    d.RefEdit->clear();
    d.FileNameEdit->setText("pumperom.tubx");
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
    seen.openAfterRefusal.push_back(d.isVisible());
    d.RefEdit->setText("K;1");
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
    seen.openAfterRefusal.push_back(d.isVisible());
    QTest::mouseClick(d.FileButton, Qt::LeftButton);
    seen.afterOther = d.FileNameEdit->text();
    QTest::mouseClick(d.FileButton, Qt::LeftButton);
    seen.afterSame = d.FileNameEdit->text();
    d.RefEdit->setText("K1");
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
    // Never left open if the button did not close it.
    if (d.isVisible()) d.CloseImageClick();
  });
  trigger(f, "importDiagram");

  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.header, "Import");
  EXPECT_EQ(seen.reference, "K0");  // the panel's XREF
  EXPECT_EQ(seen.fileName, "");
  EXPECT_EQ(seen.openAfterRefusal, (std::vector<bool>{true, true}));
  ASSERT_EQ(f.script().messages.size(), 2u);
  EXPECT_EQ(f.script().messages[0].text, QString::fromUtf8(kImportFieldsMissingMessage));
  EXPECT_EQ(f.script().messages[1].text, QString::fromUtf8(kImportSemicolonMessage));
  EXPECT_EQ(seen.afterOther, QDir::toNativeSeparators(elsewhere));
  EXPECT_EQ(seen.afterSame, "pumperom.tubx");
  ASSERT_EQ(f.script().fileQuestions.size(), 2u);
  const FileQuestion& asked = f.script().fileQuestions[0];
  EXPECT_EQ(asked.filter, "Ossora Tubalo (*.tubx);;Tekstfiler (*.txt);;Alle Filer (*.*)");
  EXPECT_EQ(asked.selectedFilter, "Alle Filer (*.*)");
  EXPECT_EQ(asked.defaultSuffix, "tubx");
  EXPECT_EQ(QDir(asked.folder), QDir(f.box.path("work")));

  // The reference on the object, the INSERT line appended unticked, nothing imported yet.
  QStringList expected = before;
  expected[kPump] = pumpLine("K1");
  expected.append("INSERT BEGIN;FILENAME:pumperom.tubx;XREF:K1;INSERT END;");
  EXPECT_EQ(f.lines(), expected);
  EXPECT_FALSE(f.model().isTicked(f.model().lineCount() - 1));
  EXPECT_TRUE(f.model().isModified());
  EXPECT_EQ(f.model().selectedLine(), kPump);
  EXPECT_FALSE(f.form->files().importedFromFile);

  // The window is kept: it shows the reference the object now has and an
  // empty file name, and closing it changes nothing.
  QTimer::singleShot(0, [&] {
    TDiagramImportForm& d = commands.importForm();
    seen.reference = d.RefEdit->text();
    seen.fileName = d.FileNameEdit->text();
    d.CloseImageClick();
  });
  trigger(f, "importDiagram");
  EXPECT_EQ(seen.reference, "K1");
  EXPECT_EQ(seen.fileName, "");
  EXPECT_EQ(f.lines(), expected);
  EXPECT_EQ(f.form->findChildren<TDiagramImportForm*>().size(), 1);

  // Saved and loaded again, the pump room comes in after its INSERT line.
  trigger(f, "save");
  trigger(f, "reload");
  EXPECT_EQ(f.lines().mid(expected.size()),
            (QStringList{"> IMPORT", obj("TYPE:PIPE;DIR:UP;LEN:2;XPOS:50;YPOS:50;IMPORTED:1;XREF:K1;"),
                         obj("TYPE:VALVE-NR;TEXT:SG11;IMPORTED:1;"), obj("TYPE:BALLVALVE;TEXT:SM11;IMPORTED:1;"),
                         "< IMPORT"}));
  EXPECT_EQ(f.script().messages.size(), 2u);
}

// Only an object of this diagram can carry the reference.
TEST(ImportCommand, NeedsAnObjectOfThisDiagramSelected) {
  EditorFixture f;
  f.write("pumperom.tubx", pumpRoom());
  ASSERT_TRUE(f.form->Load(f.write("oversikt.tubx", fileOf({pumpLine("K1"), "// merknad", "OBJECT BEGIN;OBJECT END;",
                                                            insertLineText("pumperom.tubx", "K1")}))));
  const QStringList lines = f.lines();
  const int imported = lines.indexOf(obj("TYPE:VALVE-NR;TEXT:SG11;IMPORTED:1;"));
  ASSERT_GT(imported, 0);
  for (int selected : {-1, 0, 5, 6, 7, imported}) {
    SCOPED_TRACE(selected);
    f.script().messages.clear();
    f.model().setSelectedLine(selected);
    trigger(f, "importDiagram");
    ASSERT_EQ(f.script().messages.size(), 1u);
    EXPECT_EQ(f.script().messages[0].text, QString::fromUtf8(kImportNeedsObjectMessage));
    EXPECT_FALSE(f.form->importCommands().importFormMade());
    EXPECT_EQ(f.lines(), lines);
  }
}

// The toggle dims and restores exactly the imported lines; the removal
// keeps INSERT lines and the modified flag, and the panel follows the
// selection so "Bruk" cannot write a removed line over another one.
TEST(ImportCommand, ToggleAndRemovalOfImportedLines) {
  EditorFixture f;
  f.write("pumperom.tubx", pumpRoom());
  const QStringList body{obj("TYPE:PIPE;DIR:RIGHT;LEN:4;XPOS:10;YPOS:10;"), pumpLine("K1"),
                         insertLineText("pumperom.tubx", "K1"), obj("TYPE:VALVE;TEXT:SM01;XPOS:40;YPOS:10;")};
  ASSERT_TRUE(f.form->Load(f.write("oversikt.tubx", fileOf(body))));
  ASSERT_EQ(importedCount(f.lines()), 5);
  ASSERT_FALSE(f.model().isModified());
  f.model().setTicked(3, false);  // a line of the host unticked by hand stays so
  const std::vector<bool> ticks = f.model().ticks();

  trigger(f, "toggleImported");
  for (int i = 0; i < f.model().lineCount(); ++i)
    EXPECT_EQ(f.model().isTicked(i), isImportedLine(f.lines()[i]) ? !ticks[std::size_t(i)] : ticks[std::size_t(i)])
        << i;
  trigger(f, "toggleImported");
  EXPECT_EQ(f.model().ticks(), ticks);
  EXPECT_FALSE(f.model().isModified());

  // An imported line selected, shown in the panel and edited there, not applied.
  const int valve = f.lines().indexOf(obj("TYPE:BALLVALVE;TEXT:SM11;IMPORTED:1;"));
  f.model().setSelectedLine(valve);
  PropertyFields& fields = f.form->objectEditor().fields();
  ASSERT_EQ(fields.TextEdit->text(), "SM11");
  fields.TextEdit->setText("SM77");
  trigger(f, "removeImported");
  EXPECT_EQ(f.lines(), QString::fromUtf8(fileOf(body)).split("\r\n", Qt::SkipEmptyParts));
  EXPECT_FALSE(f.model().isModified());
  // The nearest line that stays is the host's valve, and the panel shows it:
  // "Bruk" writes the valve's own fields.
  EXPECT_EQ(f.model().selectedLine(), 6);
  EXPECT_EQ(fields.TextEdit->text(), "SM01");
  ASSERT_TRUE(f.form->objectEditor().Apply());
  EXPECT_TRUE(f.lines()[6].contains("TYPE:VALVE;TEXT:SM01;"));
  for (const QString& line : f.lines()) EXPECT_FALSE(line.contains("SM77") || line.contains("SM11"));
}

// An imported line edited in the panel stays imported, so it still goes at save.
TEST(ImportCommand, AnImportedLineEditedInThePanelStaysImported) {
  EditorFixture f;
  f.write("pumperom.tubx", pumpRoom());
  const QString host = f.write("oversikt.tubx", fileOf({pumpLine("K1"), insertLineText("pumperom.tubx", "K1")}));
  ASSERT_TRUE(f.form->Load(host));
  ObjectEditor& editor = f.form->objectEditor();
  for (const QString& line : {obj("TYPE:PIPE;DIR:UP;LEN:2;XPOS:50;YPOS:50;IMPORTED:1;XREF:K1;"),
                              obj("TYPE:VALVE-NR;TEXT:SG11;IMPORTED:1;")}) {
    SCOPED_TRACE(line.toStdString());
    const int index = f.lines().indexOf(line);
    ASSERT_GT(index, 0);
    f.model().setSelectedLine(index);
    EXPECT_TRUE(editor.fields().cImported->isChecked());
    EXPECT_FALSE(editor.fields().cImported->isEnabled());
    editor.fields().TextEdit->setText("SM99");
    ASSERT_TRUE(editor.Apply());
    EXPECT_TRUE(isImportedLine(f.lines()[index])) << f.lines()[index].toStdString();
    EXPECT_TRUE(f.lines()[index].contains("TEXT:SM99;"));
    EXPECT_EQ(f.lines()[index].contains("XREF:K1;"), line.contains("XREF:K1;"));
  }
  trigger(f, "save");
  EXPECT_FALSE(readBytes(host).contains("SM99"));
  EXPECT_EQ(importedCount(f.lines()), 0);
}

// A diagram that inserts itself, and two that insert each other, through
// the editor's own load and save: no load brings more than the other file's
// object lines, and the second save writes what the first did.
TEST(ImportAtLoad, SelfAndMutualInsertsNeitherLoopNorGrowInTheEditor) {
  EditorFixture f;
  // Each has a line without an end: it comes in as imported and goes again.
  const QString self = f.write("self.tubx", fileOf({obj("TYPE:PIPE;DIR:RIGHT;LEN:5;XPOS:10;YPOS:10;"),
                                                    obj("TYPE:PUMP;XREF:K1;"), "OBJECT BEGIN;TYPE:PIPE;DIR:UP",
                                                    insertLineText("self.tubx", "K1")}));
  const QString a = f.write("a.tubx", fileOf({obj("TYPE:PUMP;XREF:KA;XPOS:10;YPOS:10;"), insertLineText("b.tubx", "KA")}));
  const QString b = f.write("b.tubx", fileOf({obj("TYPE:VALVE;XREF:KB;XPOS:10;YPOS:10;"),
                                              "OBJECT BEGIN;TYPE:PIPE;DIR:DOWN;LEN:7", insertLineText("a.tubx", "KB")}));
  // The other file's object lines and the two markers, at every load.
  const std::pair<QString, int> cases[] = {{self, 3 + 2}, {a, 2 + 2}, {b, 1 + 2}};
  for (const auto& [path, imported] : cases) {
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(f.form->Load(path));
    EXPECT_EQ(importedCount(f.lines()), imported);
    trigger(f, "save");
    const QByteArray first = readBytes(path);
    EXPECT_FALSE(first.contains("IMPORT"));
    ASSERT_TRUE(f.form->Load(path));
    EXPECT_EQ(importedCount(f.lines()), imported);
    trigger(f, "save");
    EXPECT_EQ(withoutSavedStamps(readBytes(path)), withoutSavedStamps(first));
  }
  EXPECT_FALSE(readBytes(a).contains("DIR:DOWN;LEN:7"));
  EXPECT_TRUE(f.script().messages.empty());
}

// Saved straight after a load that brought in twelve lines: the file holds
// none of them, keeps what the user wrote, and the selection stays on its object.
TEST(ImportAtLoad, SaveRightAfterALoadOfTwelveImportedLines) {
  EditorFixture f;
  QStringList other;
  for (int i = 1; i <= 12; ++i) other.append(obj(QStringLiteral("TYPE:PIPE;LEN:%1;").arg(i)));
  f.write("tolv.tubx", fileOf(other));
  const QString insert = insertLineText("tolv.tubx", "K1");
  const QString valve = obj("TYPE:VALVE;TEXT:SM01;");
  const QString host = f.write("vert.tubx", fileOf({obj("TYPE:PUMP;XREF:K1;XPOS:10;YPOS:10;"), insert,
                                                    "> IMPORTANT;", valve, "<;"}));
  ASSERT_TRUE(f.form->Load(host));
  ASSERT_EQ(importedCount(f.lines()), 14);
  f.model().setSelectedLine(f.lines().indexOf(valve));

  trigger(f, "save");
  const QStringList saved = QString::fromUtf8(readBytes(host)).split("\r\n", Qt::SkipEmptyParts);
  EXPECT_EQ(saved.mid(3), (QStringList{obj("TYPE:PUMP;XREF:K1;XPOS:10;YPOS:10;"), insert, "> IMPORTANT;", valve, "<;"}));
  EXPECT_EQ(f.lines(), saved);
  EXPECT_EQ(f.model().line(f.model().selectedLine()), valve);
}

// The example overview draws the pump room on from its pump's exit.
TEST(ImportAtLoad, TheImportedDiagramStartsAtTheHostObjectsExit) {
  EditorFixture f;
  ASSERT_TRUE(f.form->Load(RENNOGRAF_SOURCE_DIR "/examples/oversikt.tubx"));
  const QStringList& lines = f.lines();
  const auto indexOf = [&lines](const char* text) {
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].contains(QLatin1StringView(text))) return i;
    return -1;
  };
  const int pump = indexOf("TYPE:PUMP;TEXT:JP01;XREF:PR1;");
  const int first = indexOf(";IMPORTED:1;XREF:PR1;");
  ASSERT_GT(pump, 0);
  ASSERT_GT(first, pump);
  f.model().setSelectedLine(first);
  f.form->ReDraw();
  const Walker& w = f.form->canvas().walker();
  const LinePointFigures figures = w.linePoints(pump);
  ASSERT_GT(figures.count, 0);
  const QPoint exit = w.point(figures.first + figures.count - 1);
  EXPECT_EQ(QPoint(w.selected().x, w.selected().y), exit);
  // Its own position would put it elsewhere.
  EXPECT_NE(exit, QPoint(10, 10) * w.ctx.gridUnit);
  EXPECT_TRUE(f.script().messages.empty());
}
