/*
 * Drives the real editor window through its file, view and menu commands and checks the results on
 * disk, in the line model and in the scripted messages. Each test builds its own EditorFixture,
 * writes a diagram into the sandbox and loads it or triggers menu actions by id. Load must repair
 * missing head lines, and a failed load, reload or save must leave lines, name and modified flag
 * as they were. The open and new commands ask whether to save first, and the answer decides what
 * happens next. Layout settings are checked across a close and a fresh window.
 */
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor_fixture.h"
#include "support/qt_print.h"
#include "support/read_only_folder.h"

namespace {

const QByteArray kDiagram =
    "INFORMATION BEGIN;CREATORPROGRAM:Gammal;SAVED:01.01.2020 10:00:00;INFORMATION END;\r\n"
    "TITLEFIELDS BEGIN;NO:A-1;TITLEFIELDS END;\r\n"
    "PRINTSETTINGS BEGIN;PAPERSIZE:1;PRINTSETTINGS END;\r\n"
    "OBJECT BEGIN;TYPE:PIPE;LEN:4;XPOS:10;YPOS:10;OBJECT END;\r\n"
    "OBJECT BEGIN;TYPE:VALVE;TEXT:SM01;OBJECT END;\r\n";

// Looks the action up by its id in the window's menus and fires it as a click would.
void run(EditorFixture& f, const char* id) { f.form->menus().action(QString::fromLatin1(id))->trigger(); }

// Line 0 without its SAVED value.
QString withoutSaved(QString line) {
  // Cuts from ";SAVED:" up to the next semicolon, so "A;SAVED:t;B" becomes "A;B"; a line without
  // the key is returned whole.
  const qsizetype at = line.indexOf(QLatin1StringView(";SAVED:"));
  return at < 0 ? line : line.left(at) + line.mid(line.indexOf(u';', at + 1));
}

}  // namespace

TEST(EditorLoad, HeadLinesAreRepairedAndFlagged) {
  // Each case loads its bytes into a fresh window: an empty file gets the three head lines, an
  // object-only file gets them in front so the object moves to index 3, and a file whose head
  // markers sit inside other text counts as complete and stays unmodified.
  struct Case {
    const char* name;
    QByteArray bytes;
    int lineCount;
    int objectAt;  // where the first object line ends up, -1 for none
    bool modified;
  } cases[] = {
      {"tom", "", 3, -1, true},
      {"objekt-fyrst", "OBJECT BEGIN;TYPE:PIPE;OBJECT END;\r\n", 4, 3, true},
      {"midt-i", "x INFORMATION BEGIN y\r\nTITLEFIELDS BEGIN;\r\nPRINTSETTINGS BEGIN;\r\n", 3, -1, false},
  };
  for (const Case& c : cases) {
    EditorFixture f;
    ASSERT_TRUE(f.form->Load(f.write(QString::fromLatin1(c.name) + ".tubx", c.bytes))) << c.name;
    EXPECT_EQ(f.lines().size(), c.lineCount) << c.name;
    EXPECT_TRUE(f.lines()[0].contains("INFORMATION BEGIN")) << c.name;
    EXPECT_TRUE(f.lines()[2].contains("PRINTSETTINGS BEGIN")) << c.name;
    if (c.objectAt >= 0) {
      EXPECT_EQ(f.lines()[c.objectAt], "OBJECT BEGIN;TYPE:PIPE;OBJECT END;") << c.name;
    }
    EXPECT_EQ(f.model().isModified(), c.modified) << c.name;
    EXPECT_EQ(f.model().selectedLine(), 0) << c.name;
  }
  EditorFixture kept;
  kept.form->Load(kept.write("m.tubx", cases[2].bytes));
  EXPECT_EQ(kept.lines()[0], "x INFORMATION BEGIN y");
}

// The example diagrams open in the window and draw without a single message.
TEST(EditorLoad, EveryExampleOpensWithoutAMessage) {
  EditorFixture f;
  // RENNOGRAF_SOURCE_DIR is a compile definition pointing at the source tree.
  const QDir examples(QStringLiteral(RENNOGRAF_SOURCE_DIR "/examples"));
  for (const QString& name : examples.entryList({QStringLiteral("*.tubx")})) {
    ASSERT_TRUE(f.form->Load(examples.filePath(name))) << name.toStdString();
    f.form->ReDraw();
    QCoreApplication::processEvents();
    EXPECT_GT(f.model().lineCount(), 4) << name.toStdString();
    // Any message at all, of any kind, fails the example it came from; clearing afterwards judges
    // each file on its own.
    for (const auto& m : f.script().messages) ADD_FAILURE() << name.toStdString() << ": " << m.text.toStdString();
    f.script().messages.clear();
  }
}

TEST(EditorLoad, AFileThatCannotBeReadChangesNothing) {
  EditorFixture f;
  const QString path = f.write("a.tubx", kDiagram);
  ASSERT_TRUE(f.form->Load(path));
  // Index 4 is the valve line, so the model is modified before the failed loads.
  f.model().apply(LineChange::replace(4, "OBJECT BEGIN;TYPE:PUMP;OBJECT END;"));
  const QStringList before = f.lines();

  // Two failures follow: a load of a file that does not exist, and a reload after the loaded file
  // is removed; each must give one "FEIL" message.
  EXPECT_FALSE(f.form->Load(f.box.path("work/finst-ikkje.tubx")));
  QFile::remove(path);
  run(f, "reload");
  ASSERT_EQ(f.script().messages.size(), 2u);
  for (const auto& m : f.script().messages) EXPECT_EQ(m.caption, "FEIL");
  EXPECT_EQ(f.lines(), before);
  EXPECT_EQ(f.model().fileName(), path);
  EXPECT_TRUE(f.model().isModified());
}

TEST(EditorSave, SaveRewritesOnlyTheStampsSaveAsKeepsLineZero) {
  EditorFixture f;
  const QString path = f.write("a.tubx", kDiagram);
  f.form->Load(path);
  run(f, "save");
  // SkipEmptyParts drops the empty piece after the final CRLF, leaving the five lines.
  const QStringList saved = QString::fromLatin1(readBytes(path)).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(saved.size(), 5);
  EXPECT_TRUE(saved[0].startsWith("INFORMATION BEGIN;CREATORPROGRAM:Ossora Rennograf (ZQT);"));
  EXPECT_EQ(saved.mid(3), QStringList({"OBJECT BEGIN;TYPE:PIPE;LEN:4;XPOS:10;YPOS:10;OBJECT END;",
                                       "OBJECT BEGIN;TYPE:VALVE;TEXT:SM01;OBJECT END;"}));
  EXPECT_FALSE(f.model().isModified());
  // The head line then differs only in its SAVED value, which withoutSaved removes from both
  // sides.
  run(f, "save");  // a second save differs in the stamp only
  const QStringList again = QString::fromLatin1(readBytes(path)).split("\r\n", Qt::SkipEmptyParts);
  EXPECT_EQ(withoutSaved(again[0]), withoutSaved(saved[0]));

  // Save As under a name without extension: line 0 as the document has it.
  const QString line0 = f.lines()[0];
  // The queued answer has no extension; the saved name must gain ".tubx".
  f.script().fileAnswers.push_back(f.box.path("work/anlegg"));
  run(f, "saveAs");
  const QString target = f.box.path("work/anlegg.tubx");
  EXPECT_EQ(f.model().fileName(), target);
  EXPECT_EQ(QString::fromLatin1(readBytes(target)).split("\r\n").first(), line0);
  // The title ends with two spaces and the full file name.
  EXPECT_TRUE(f.form->windowTitle().endsWith(":  " + target));
  EXPECT_EQ(f.script().fileQuestions.back().filter,
            "Ossora Tubalo (*.tubx);;Tekstfiler (*.txt);;Alle filer (*.*)");

  // Cancelled: only the caption is set again.
  f.form->setWindowTitle("x");
  // No file answer is queued, so the dialog is cancelled: the name stays and only the title is
  // rebuilt.
  run(f, "saveAs");
  EXPECT_EQ(f.model().fileName(), target);
  EXPECT_EQ(f.form->windowTitle(), "Ossora Rennograf :  " + target);
}

TEST(EditorSave, EmptyListAndWindows1252) {
  EditorFixture f;
  f.script().fileAnswers.push_back(f.box.path("work/tom.tubx"));
  run(f, "saveAs");
  // A document with no lines is saved as the three head lines, hence exactly three CRLFs.
  EXPECT_EQ(QString::fromLatin1(readBytes(f.box.path("work/tom.tubx"))).count("\r\n"), 3);

  // The bytes above 0x7F are not valid UTF-8, so a save must write them back byte for byte rather
  // than re-encode them.
  const QString path = f.write("ansi.tubx", QByteArray(kDiagram).replace("SM01", "V\xE6\xF8\xE5"));
  f.form->Load(path);
  run(f, "save");
  EXPECT_TRUE(readBytes(path).contains("V\xE6\xF8\xE5"));
}

TEST(EditorSave, AFailedSaveKeepsTheFlagTheFileAndTheWindow) {
  EditorFixture f;
  const QString folder = f.box.path("work/ro");
  const QString path = f.write("ro/a.tubx", kDiagram);
  f.form->Load(path);
  // Inserting at index 5 appends after the last of the five lines.
  f.model().apply(LineChange::insert(5, {"OBJECT BEGIN;TYPE:PUMP;OBJECT END;"}));
  ReadOnlyFolder readOnly(folder);
  // Where the folder cannot be made read-only the save would succeed, so the test has nothing to
  // check.
  if (!readOnly.effective()) GTEST_SKIP() << "no way to make a folder read-only here";
  run(f, "save");
  ASSERT_EQ(f.script().messages.size(), 1u);
  EXPECT_EQ(f.script().messages[0].caption, "FEIL");
  EXPECT_TRUE(f.model().isModified());
  EXPECT_EQ(readBytes(path), kDiagram);

  f.script().yesNoAnswers.push_back(true);  // "Vil du lagre endringane?" Ja
  // The answered save fails again, so close is refused and the window stays open.
  EXPECT_FALSE(f.form->close());
  EXPECT_TRUE(f.form->isVisible());
}

TEST(EditorOpen, AnswersDecideWhetherTheOtherFileLoads) {
  struct Case {
    bool answer;
    bool saveFails;
    bool loads;
  } cases[] = {{false, false, true}, {true, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    EditorFixture f;
    const QString first = f.write("a.tubx", kDiagram);
    const QString second = f.write("b.tubx", "OBJECT BEGIN;TYPE:FLANGE;OBJECT END;\r\n");
    f.form->Load(first);
    f.model().apply(LineChange::replace(4, "OBJECT BEGIN;TYPE:PUMP;OBJECT END;"));
    if (c.saveFails) {
      // The current name is taken by a folder: the save the user asked for fails.
      const QString blocked = f.box.path("work/blocked.tubx");
      // A folder under the file's name makes any write to that name fail.
      QDir().mkpath(blocked);
      f.model().setFileName(blocked);
    }
    f.script().yesNoAnswers.push_back(c.answer);
    f.script().fileAnswers.push_back(second);
    run(f, "open");
    EXPECT_EQ(f.script().questions.first(), "Vil du lagre endringane?");
    EXPECT_EQ(f.model().fileName() == second, c.loads) << c.answer << c.saveFails;
    if (c.answer && !c.saveFails) {
      EXPECT_TRUE(readBytes(first).contains("TYPE:PUMP"));
    }
  }
  // An unmodified document closes without any question.
  EditorFixture clean;
  clean.form->Load(clean.write("a.tubx", kDiagram));
  clean.form->close();
  EXPECT_TRUE(clean.script().questions.isEmpty());
}

TEST(EditorNew, DatedNameFourLinesAndNoSilentOverwrite) {
  EditorFixture f;
  // The injected day fixes the dated default name, independent of the clock.
  f.form->files().today = [] { return QDate(2026, 3, 5); };
  f.form->Load(f.write("a.tubx", kDiagram));
  f.model().apply(LineChange::replace(4, "OBJECT BEGIN;TYPE:PUMP;OBJECT END;"));
  // Answering no discards the pending change before the new document is made.
  f.script().yesNoAnswers.push_back(false);
  run(f, "new");
  EXPECT_EQ(f.script().questions, QStringList({"Vil du lagre endringane?"}));
  EXPECT_EQ(f.model().fileName(), "Diagram-20260305.tubx");
  ASSERT_EQ(f.lines().size(), 4);
  // A new document is the three head lines and one default pipe, selected and unmodified.
  EXPECT_EQ(f.lines()[3], "OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;LEN:5;XPOS:10;YPOS:20;OBJECT END;");
  EXPECT_EQ(f.model().selectedLine(), 3);
  EXPECT_FALSE(f.model().isModified());

  // An earlier diagram of the day exists: "Lagre" goes through the save dialog.
  const QByteArray earlier = "OBJECT BEGIN;TYPE:TANK;OBJECT END;\r\n";
  // With that name already on disk, save must go through the dialog; no file answer is queued, so
  // nothing is written and the earlier file keeps its bytes.
  f.write("Diagram-20260305.tubx", earlier);
  run(f, "save");
  EXPECT_EQ(f.script().fileQuestions.size(), 1u);
  EXPECT_EQ(readBytes(f.box.path("work/Diagram-20260305.tubx")), earlier);
}

TEST(EditorSettings, LayoutRoundTripsAndPanelWidths) {
  EditorFixture f;
  TPipeDrawForm& w = *f.form;
  // The right panel's width follows which of the list and the properties are shown; hiding both
  // hides the panel.
  EXPECT_EQ(w.rightPanel().width(), 740);
  w.menus().action("showProperties")->trigger();
  EXPECT_EQ(w.rightPanel().width(), 420);
  w.menus().action("showProperties")->trigger();
  w.menus().action("showList")->trigger();
  EXPECT_EQ(w.rightPanel().width(), 320);
  w.menus().action("showProperties")->trigger();
  EXPECT_FALSE(w.rightPanel().isVisibleTo(&w));

  w.menus().action("showHint")->trigger();
  w.menus().action("showSymbols")->trigger();
  // Closing writes the visibility of each panel as "0" or "1".
  w.close();
  EXPECT_EQ(ReadSetting("TubalShowList"), "0");
  EXPECT_EQ(ReadSetting("TubalShowObject"), "0");
  EXPECT_EQ(ReadSetting("TubalHideHint"), "1");
  EXPECT_EQ(ReadSetting("TubalShowSymbols"), "0");
  EXPECT_EQ(ReadSetting("TubalShowAllButtonPanel"), "1");
  // Values written straight to the settings must survive a new window and its close unchanged,
  // while unset ones come back as "0".
  WriteSetting("TubalStdLength", "7");
  WriteSetting("TubalPipeAfter", "1");
  WriteSetting("TubalPipePanel", "1");
  f.open();
  EXPECT_FALSE(f.form->rightPanel().isVisibleTo(f.form.get()));
  EXPECT_FALSE(f.form->hintPanel().isVisibleTo(f.form.get()));
  f.form->close();
  EXPECT_EQ(ReadSetting("TubalStdLength"), "7");
  EXPECT_EQ(ReadSetting("TubalPipeAfter"), "1");
  EXPECT_EQ(ReadSetting("TubalPipeBefore"), "0");
  EXPECT_EQ(ReadSetting("TubalPipePanel"), "1");
  EXPECT_EQ(ReadSetting("TubalPropertyPanel"), "0");
  // An empty standard length is replaced by "4" on the next close.
  WriteSetting("TubalStdLength", "");
  f.open();
  f.form->close();
  EXPECT_EQ(ReadSetting("TubalStdLength"), "4");
}

TEST(EditorMenus, CaptionsAndShortcuts) {
  EditorFixture f;
  struct Item {
    const char* caption;
    const char* keys;
  } items[] = {
      {"Opne fil ...", "Ctrl+O"},           {"Lagre", "Ctrl+S"},
      {"Lagre som ..", "Ctrl+Shift+S"},     {"Ny", "Ctrl+N"},
      {"Last inn på nytt", "Ctrl+R"},       {"Rediger fila manuelt", ""},
      {"Tittelfelt", ""},                   {"Skriv ut ...", "Ctrl+P"},
      {"Avslutt", "Ctrl+Q"},                {"Speilvend i vertikalaksen <--|-->", ""},
      {"Liste", "Shift+Return"},            {"Eigenskap for objekt", "Ctrl+Shift+Return"},
      {"Symbolliste", "Alt+Return"},        {"Oppdater skjema", "F5"},
      {"Set av/på filter i lista", "Ctrl+Alt+Return"}, {"Gjennomsynleg AV/PÅ", "Ctrl+Shift+U"},
      {"Sett inn TFM-nummer på alle object", ""},      {"Vel vindu ...", ""},
  };
  for (const Item& i : items) {
    // Actions are found by their visible caption; an empty key string means the action has no
    // shortcut.
    QAction* a = f.form->menus().actionByCaption(QString::fromUtf8(i.caption));
    ASSERT_NE(a, nullptr) << i.caption;
    EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(i.keys)) << i.caption;
  }
  // The list action answers both the main Return key and the keypad Enter.
  EXPECT_EQ(f.form->menus().action("showList")->shortcuts().size(), 2);  // both Enter keys
  QStringList titles;
  for (QAction* a : f.form->menuBar()->actions()) titles << a->text();
  // Menu bar titles in order, with their & mnemonic markers.
  EXPECT_EQ(titles, QStringList({"&Fil", "&Skjema", "Sett &inn", "&Nummer", "&Blokk", "&Vis", "I&mport"}));
}

TEST(EditorCanvas, APassMessageIsShownOnceOverRepaintsAndScrolls) {
  EditorFixture f;
  // The added pipe has a length that is not a number, so each drawing pass meets the same error.
  f.form->Load(f.write("x.tubx", QByteArray(kDiagram) + "OBJECT BEGIN;TYPE:PIPE;LEN:x;OBJECT END;\r\n"));
  for (int i = 0; i < 10; ++i) {
    f.form->canvas().setScrollPosition({i * 30, i * 100});
    f.form->ReDraw();
    QCoreApplication::processEvents();
  }
  int shown = 0;
  // Ten scrolls and redraws must raise the message once; the hint panel keeps showing it.
  for (const auto& m : f.script().messages) shown += m.text == "'x' is not a valid integer value";
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(f.form->hintPanel().text(), "'x' is not a valid integer value");
  // After the error the list still accepts a new selection.
  f.model().setSelectedLine(4);  // the list stays usable
  EXPECT_EQ(f.model().selectedLine(), 4);
}
