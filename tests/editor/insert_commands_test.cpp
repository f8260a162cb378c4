/*
 * Tests the editor's insert commands (menu templates, stub buttons, palette samples and text
 * samples) by driving the form through a FormFixture and checking the lines, selection, ticks and
 * modified flag they leave. Each command's cost is also checked: model change signals, canvas
 * passes and tree rebuilds. The run helper drains the event loop before and after the command, so
 * each coalesced repaint is counted once. The stub tests draw the result in a separate TestPass to
 * check that the new pipes leave the anchor object's exit point.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <functional>

#include "document/catalogue.h"
#include "document/object_line.h"
#include "editing/line_change.h"
#include "editing/templates.h"
#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor/object_editor.h"
#include "editor/object_toolbar.h"
#include "editor/palette_box.h"
#include "editor/text_lines_form.h"
#include "editor/tool_panel.h"
#include "editor/tree_panel.h"
#include "form_fixture.h"
#include "render/palette.h"
#include "support/walk_fixture.h"

namespace {

// What one command cost: model changes, canvas passes and tree rebuilds,
// counted after the event loop has run the coalesced repaint.
struct Cost {
  // Counts linesChanged emissions while the command and the events it queued were running.
  int changes = 0;
  int passes = 0;
  int rebuilds = 0;
};

class InsertCommandsTest : public testing::Test {
 protected:
  // Draining events first keeps a repaint queued by load() or an earlier command out of the count.
  // Draining again afterwards lets the coalesced repaint run. Passes and rebuilds are differences
  // of running counters, e.g. passCount 7 before and 8 after gives passes 1.
  Cost run(const std::function<void()>& command) {
    QApplication::processEvents();
    Cost cost;
    const auto counter = QObject::connect(&f.model(), &ObjectListModel::linesChanged, [&] { ++cost.changes; });
    const int passes = f.form->canvas().passCount();
    const int rebuilds = tree().rebuilds();
    command();
    QApplication::processEvents();
    QObject::disconnect(counter);
    cost.passes = f.form->canvas().passCount() - passes;
    cost.rebuilds = tree().rebuilds() - rebuilds;
    return cost;
  }

  // Looks the action up by its id in the editor menus and triggers it synchronously.
  void trigger(const char* id) { f.form->menus().action(QLatin1StringView(id))->trigger(); }
  void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Clears every tick, so any tick seen afterwards was set by the command under test.
  void untickAll() { f.model().setTicks(std::vector<bool>(std::size_t(f.model().lineCount()), false)); }

  // A press at the centre of the slot's sample, as the palette last drew it.
  void clickSlot(int slot) {
    // grab() paints the palette off screen, so the walker's hit boxes match what is drawn now. The
    // click goes to the centre of the first box recorded for the slot. If no box matches, the test
    // is failed without aborting.
    PaletteBox& box = *tools().MenuPaintBox;
    box.grab();
    for (const RecordedHitBox& b : box.walker().passHitBoxes()) {
      if (b.line != slot) continue;
      QTest::mouseClick(&box, Qt::LeftButton, {}, (b.box.min + b.box.max) / 2);
      return;
    }
    ADD_FAILURE() << "no sample in slot " << slot;
  }

  TreePanel& tree() { return f.form->objectEditor().tree(); }
  ToolPanel& tools() { return f.form->toolPanel(); }
  QToolButton& lengthTool() { return *f.form->objectToolbar().LengthImage; }
  // Empty when the selected line has no object type keyword, as for a comment line.
  QString selectedType() {
    const auto keyword = objectTypeKeyword(f.model().line(f.model().selectedLine()));
    return keyword.value_or(QString());
  }

  FormFixture f;
};

TEST_F(InsertCommandsTest, MenuTemplatesAreOneChangeWithOneRepaintAndOneTreeRebuild) {
  const std::pair<const char*, DiagramTemplate> cases[] = {
      {"pumpLine", DiagramTemplate::PumpLine},
      {"intake", DiagramTemplate::IntakeWithPump},
      {"exchanger", DiagramTemplate::ExchangerPrimary},
      {"legend", DiagramTemplate::SymbolLegend},
  };
  for (const auto& [name, which] : cases) {
    const char* id = name;  // a plain copy for the lambda below: clang 14 cannot capture a structured binding
    SCOPED_TRACE(id);
    f.load({obj("TYPE:PIPE;DIR:RIGHT;LEN:5;XPOS:10;YPOS:20;"), "// slutt"}, 3);
    untickAll();
    const QStringList before = f.lines();
    const Cost cost = run([&] { trigger(id); });

    QStringList expected = before;
    for (const QString& text : templateTexts(which)) expected.append(objectLineFromText(text));
    EXPECT_EQ(f.lines(), expected);
    EXPECT_EQ(cost.changes, 1);
    EXPECT_EQ(cost.passes, 1);
    EXPECT_EQ(cost.rebuilds, 1);
    EXPECT_TRUE(f.model().isModified());
    EXPECT_EQ(f.model().selectedLine(), expected.size() - 1);
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(f.model().isTicked(i), i >= before.size()) << i;
    EXPECT_TRUE(f.form->canvas().walker().passMessages().isEmpty());
  }
}

TEST_F(InsertCommandsTest, PumpLineShowsAsOneBlockInTheTree) {
  f.load({obj("TYPE:PIPE;DIR:RIGHT;LEN:5;XPOS:10;YPOS:20;")}, 3);
  trigger("pumpLine");
  QApplication::processEvents();
  QTreeWidgetItem* group = tree().nodeOfLine(4);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->text(0), "Pumpe; (start på blokk)");
  ASSERT_GT(group->childCount(), 0);
  QTreeWidgetItem* end = group->child(group->childCount() - 1);
  EXPECT_EQ(end->text(0), "¬");
  // The selected last line "<;" is the block's end.
  EXPECT_EQ(tree().nodeOfLine(21), end);
  EXPECT_TRUE(end->isSelected());
}

// The catalogue's last entry is REKTANGEL, so the legend ends with its name
// at YPOS 1000. (That the row can be scrolled into view at zoom 8 is the
// canvas's test, CanvasCulling.TheLegendScrollsToItsLastRow.)
TEST_F(InsertCommandsTest, LegendEndsWithTheLastCatalogueEntryLoadedInThePanel) {
  f.load({obj("TYPE:PIPE;DIR:RIGHT;LEN:5;XPOS:10;YPOS:20;")}, 3);
  const Cost cost = run([&] { trigger("legend"); });
  EXPECT_EQ(cost.changes, 1);
  EXPECT_EQ(cost.passes, 1);
  EXPECT_EQ(cost.rebuilds, 1);
  const int last = f.model().lineCount() - 1;
  // Three head lines, one pipe and the legend's 135 lines make 139 lines, so the last index is
  // 138.
  ASSERT_EQ(last, 3 + 135);
  EXPECT_EQ(f.model().line(last), "OBJECT BEGIN;TYPE:EQUIPMENT;TEXT:REKTANGEL;COLOR:BLUE;BACKGROUND:YELLOW;DIR:RIGHT;"
                                  "XPOS:40;YPOS:1000;OBJECT END;");
  EXPECT_EQ(f.form->objectEditor().fields().TextEdit->text(), "REKTANGEL");
  EXPECT_EQ(tree().nodeOfLine(last)->text(0), "UTSTYR: REKTANGEL");
}

// Each case names the tool button, the body and the selected line. It also gives the object the
// stub is drawn from, the insert index, the expected stub lines and the pipe runs expected from
// that object's exit point.
TEST_F(InsertCommandsTest, StubsBranchOffWhereTheObjectIsDrawnLeaving) {
  const QString point = obj("TYPE:POINT;");
  const QString downPipe = obj("TYPE:PIPE;LEN:4;DIR:DOWN;XPOS:10;YPOS:10;");
  struct Case {
    const char* button;
    QStringList body;
    int selected;
    int anchor;  // the object the stub hangs from; -1 none
    int at;      // where the stub's first line goes
    QStringList stub;
    std::vector<QPoint> runs;  // pipes drawn from the anchor's exit
  } cases[] = {
      // The valve has no direction of its own: it is drawn down, as the pipe before it.
      {"Image11", {downPipe, obj("TYPE:VALVE;")}, 4, 4, 5,
       {point, obj("TYPE:PIPE;LEN:4;DIR:LEFT;"), obj("TYPE:PIPE;LEN:4;DIR:DOWN;XPOS:POINT;YPOS:POINT;")},
       {{-32, 0}, {0, 32}}},
      {"Image12", {obj("TYPE:PIPE;LEN:4;XPOS:10;YPOS:10;")}, 3, 3, 4,
       {point, obj("TYPE:PIPE;LEN:4;DIR:UP;"), obj("TYPE:PIPE;LEN:4;DIR:RIGHT;XPOS:POINT;YPOS:POINT;")},
       {{0, -32}, {32, 0}}},
      {"Image16", {obj("TYPE:PIPE;LEN:4;DIR:UP;XPOS:10;YPOS:40;")}, 3, 3, 4,
       {point, obj("TYPE:PIPE;LEN:4;DIR:RIGHT;"), obj("TYPE:POINT;XPOS:POINT;YPOS:POINT;"),
        obj("TYPE:PIPE;LEN:4;DIR:LEFT;"), obj("TYPE:PIPE;LEN:4;DIR:UP;XPOS:POINT;YPOS:POINT;")},
       {{32, 0}, {-32, 0}, {0, -32}}},
      {"Image18", {obj("TYPE:PIPE;LEN:4;DIR:LEFT;XPOS:40;YPOS:10;")}, 3, 3, 4,
       {point, obj("TYPE:ISOPIPE;DIR:LEFT;"), obj("TYPE:PIPE;LEN:7;DIR:LEFT;XPOS:POINT;YPOS:POINT;")},
       {{-56, 0}}},
      // A comment selected: the stub goes to the end, drawn from the last object.
      {"Image11", {downPipe, "// merknad"}, 4, 3, 5,
       {point, obj("TYPE:PIPE;LEN:4;DIR:LEFT;"), obj("TYPE:PIPE;LEN:4;DIR:DOWN;XPOS:POINT;YPOS:POINT;")},
       {{-32, 0}, {0, 32}}},
      // No object at all: the stub runs as from an object going right.
      {"Image11", {"// berre tekst"}, 3, -1, 4,
       {point, obj("TYPE:PIPE;LEN:4;DIR:DOWN;"), obj("TYPE:PIPE;LEN:4;DIR:RIGHT;XPOS:POINT;YPOS:POINT;")},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " on " + c.body.first().toStdString());
    f.load(c.body, c.selected);
    untickAll();
    const QStringList before = f.lines();
    const Cost cost = run([&] { click(tools().findChild<QToolButton*>(QLatin1StringView(c.button))); });

    // The stub must sit at c.at, and every line that was at or after c.at must follow it
    // unchanged, shifted down by n.
    const int n = int(c.stub.size());
    EXPECT_EQ(f.lines().mid(c.at, n), c.stub);
    EXPECT_EQ(f.lines().size(), before.size() + n);
    EXPECT_EQ(f.lines().mid(c.at + n), before.mid(c.at));
    EXPECT_EQ(f.model().selectedLine(), c.at + n - 1);
    for (int i = c.at; i < c.at + n; ++i) EXPECT_TRUE(f.model().isTicked(i)) << i;
    EXPECT_TRUE(f.model().isModified());
    EXPECT_EQ(cost.changes, 1);
    EXPECT_EQ(cost.passes, 1);
    EXPECT_EQ(cost.rebuilds, 1);
    for (const QString& line : f.lines()) EXPECT_FALSE(line.contains("DIR:-;")) << line.toStdString();
    // Without an anchor there is no exit point to measure the runs from.
    if (c.anchor < 0) continue;

    TestPass pass;
    pass.draw(f.lines());
    EXPECT_TRUE(pass.walker.passMessages().isEmpty());
    const LinePointFigures anchor = pass.walker.linePoints(c.anchor);
    // The anchor's exit is the last of its point figures. In the table a pipe of LEN 4 is a
    // 32-pixel run and LEN 7 a 56-pixel run.
    const QPoint exit = pass.walker.point(anchor.first + anchor.count - 1);
    const std::vector<Segment> segments = pass.segments();
    for (const QPoint run : c.runs)
      EXPECT_NE(std::find(segments.begin(), segments.end(), Segment(exit, exit + run)), segments.end())
          << "no pipe from " << testing::PrintToString(exit) << " by " << testing::PrintToString(run);
  }
}

// The stub's three lines go in at 4, so the pipe at 5 moves to 8 and its first POS number grows by
// three, from 1 to 4. The pipe with first POS number 0 moves to 9 with its reference left as it
// was.
TEST_F(InsertCommandsTest, StubMovesLaterPointReferencesUpwards) {
  f.load({obj("TYPE:PIPE;"), obj("TYPE:PIPE;"), obj("TYPE:PIPE;POS:1,0,2;"), obj("TYPE:PIPE;POS:0,0,2;")}, 3);
  click(tools().Image11);
  EXPECT_EQ(f.lines().mid(4, 3), stubLines(StubKind::Right, 1));
  EXPECT_EQ(f.model().line(8), obj("TYPE:PIPE;POS:4,0,2;"));
  EXPECT_EQ(f.model().line(9), obj("TYPE:PIPE;POS:0,0,2;"));
}

// Both pipe toggles are switched on and the standard length is set to 7 before any sample is
// clicked.
TEST_F(InsertCommandsTest, PaletteInsertsThroughTheObjectEditorWithPipesOfTheStandardLength) {
  f.load({obj("TYPE:PIPE;LEN:4;XPOS:10;YPOS:10;"), obj("TYPE:FLANGE;")}, 3);
  tools().PipeBefore->click();
  tools().PipeAfter->click();
  tools().StdLength->setText("7");
  const QString pipe7 = obj("TYPE:PIPE;LEN:7;POS-TYPE:0;");

  const Cost cost = run([&] { clickSlot(2); });  // VALVE
  EXPECT_EQ(f.lines().mid(4), (QStringList{pipe7, obj("TYPE:VALVE;POS-TYPE:0;"), pipe7, obj("TYPE:FLANGE;")}));
  // The trailing pipe at 6 ends selected, so the length tool is enabled.
  EXPECT_EQ(f.model().selectedLine(), 6);
  EXPECT_EQ(cost.passes, 1);
  EXPECT_EQ(cost.rebuilds, 1);
  EXPECT_TRUE(f.model().isModified());
  EXPECT_TRUE(lengthTool().isEnabled());

  // The pipe sample: the pipe itself (its type's length) and one after it,
  // none before.
  clickSlot(39);
  // Inserted after the selected trailing pipe at 6, pushing the flange to 9.
  EXPECT_EQ(f.lines().mid(7, 3), (QStringList{obj("TYPE:PIPE;LEN:5;POS-TYPE:0;"), pipe7, obj("TYPE:FLANGE;")}));

  // With only "Røyr før" the valve ends selected, and it has no length.
  tools().PipeAfter->click();
  clickSlot(2);
  EXPECT_EQ(f.lines().mid(9, 3), (QStringList{pipe7, obj("TYPE:VALVE;POS-TYPE:0;"), obj("TYPE:FLANGE;")}));
  EXPECT_EQ(selectedType(), "VALVE");
  EXPECT_FALSE(lengthTool().isEnabled());
}

TEST_F(InsertCommandsTest, TextSamplesAskForTheirText) {
  f.load({obj("TYPE:PIPE;LEN:4;XPOS:10;YPOS:10;")}, 3);
  // Queues an accepted answer for the fixture's scripted input prompt.
  f.script().inputAnswers.push_back({"Pumpe 1", true});
  clickSlot(37);
  EXPECT_EQ(f.script().questions, QStringList{"Tekst:"});
  EXPECT_EQ(f.model().line(4), obj("TYPE:TEXTLINE;TEXT:Pumpe 1;POS-TYPE:0;"));

  QString header;
  // The zero timer fires while the text-lines form is open during the click. It fills the memo,
  // ticks the frame box and closes the form.
  QTimer::singleShot(0, [&] {
    TTextLinesForm& form = textLinesForm();
    header = form.HeaderLabel->text();
    form.Memo->setPlainText("Pumpe\nP1");
    form.FrameBox->setChecked(true);
    form.CloseImageClick();
  });
  clickSlot(38);
  EXPECT_EQ(header, "Tekstlinjer");
  // The memo's two lines appear in TEXT separated by "|". The form asked no scripted question, so
  // the count stays at one.
  EXPECT_EQ(f.model().line(5), obj("TYPE:TEXTFRAME;TEXT:#|Pumpe|P1;POS-TYPE:0;"));
  EXPECT_EQ(f.script().questions.size(), 1);
}

// 67 pipes down the left edge, under the palette's samples: with the head
// lines the canvas pass has boxes for lines 0 to 69.
QStringList seventyLines() {
  // 67 body lines after three head lines make 70 lines, so the last index is 69.
  QStringList body{obj("TYPE:PIPE;LEN:4;DIR:DOWN;XPOS:3;YPOS:1;")};
  while (body.size() < 67) body.append(obj("TYPE:PIPE;LEN:4;"));
  return body;
}

TEST_F(InsertCommandsTest, EverySampleInsertsItsOwnTypeWhateverTheCanvasDrew) {
  // The canvas is drawn first, so its hit boxes lie under the palette. Each click must still pick
  // the palette's own sample.
  f.load(seventyLines(), 69);
  f.form->ReDraw();
  for (int slot = 1; slot <= kPaletteSlotCount; ++slot) {
    // Slot 38 opens the text-lines form, so a timer closes it unchanged.
    if (slot == 38) QTimer::singleShot(0, [] { textLinesForm().CloseImageClick(); });
    const int count = f.model().lineCount();
    clickSlot(slot);
    EXPECT_EQ(f.model().lineCount(), count + 1) << slot;
    // The palette's slot table is zero based, while slots are numbered from 1.
    EXPECT_EQ(selectedType(), QLatin1StringView(paletteSlots()[std::size_t(slot - 1)].keyword)) << slot;
  }
}

TEST_F(InsertCommandsTest, APaletteRepaintLeavesTheCanvasHitBoxesAlone) {
  f.load(seventyLines(), 69);
  f.form->ReDraw();
  const Walker& canvas = f.form->canvas().walker();
  std::vector<QPoint> centres(70);
  for (const RecordedHitBox& b : canvas.passHitBoxes()) centres[std::size_t(b.line)] = (b.box.min + b.box.max) / 2;
  const auto hits = [&] {
    std::vector<int> out;
    for (const QPoint c : centres) out.push_back(hitLineAt(canvas, c, 70));
    return out;
  };
  const std::vector<int> before = hits();
  EXPECT_EQ(before[67], 67);
  EXPECT_EQ(before[69], 69);
  const std::vector<QPoint> points = canvas.points();

  // Painting the palette must fill its own walker and leave the canvas walker's hit boxes and
  // points as they were.
  tools().MenuPaintBox->grab();
  EXPECT_FALSE(tools().MenuPaintBox->walker().passHitBoxes().empty());
  EXPECT_EQ(hits(), before);
  EXPECT_EQ(canvas.points(), points);
}

TEST_F(InsertCommandsTest, TheHintLineShowsTheToolPanelsHints) {
  const auto enter = [](QWidget* w) {
    // The event is sent directly, so the hint updates without a real mouse move.
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &event);
  };
  QLabel& hint = f.form->hintPanel();
  enter(tools().PipeAfter);
  EXPECT_EQ(hint.text(), "Legg til eit røyr etter objektet");
  enter(tools().Image18);
  EXPECT_EQ(hint.text(), "Lag stikk til beggge sider (høgre og venstre)");
  enter(tools().MenuPaintBox);
  EXPECT_EQ(hint.text(), "");
}

// "Ny", "Pumpelinje", "Symbolforklaring" give the template functions' lines;
// with RENNOGRAF_SCREENSHOT_DIR set they are written there as maler.tubx for
// the renderer.
TEST_F(InsertCommandsTest, NewDiagramWithPumpLineAndLegend) {
  trigger("new");
  const QStringList fresh = f.lines();
  QStringList expected = fresh;
  for (DiagramTemplate which : {DiagramTemplate::PumpLine, DiagramTemplate::SymbolLegend}) {
    // The expected lines come from the pure template functions, applied in the same order as the
    // menu triggers below.
    const EditResult r = insertTemplate(expected, which);
    expected = applyChange(expected, r.change);
  }
  trigger("pumpLine");
  trigger("legend");
  EXPECT_EQ(f.lines(), expected);
  // Four lines of a new diagram, 18 of the pump line and 135 of the legend.
  EXPECT_EQ(f.lines().size(), 4 + 18 + 135);

  const QString shots = qEnvironmentVariable("RENNOGRAF_SCREENSHOT_DIR");
  // The file is written only when the variable names a directory. Every line, the last included,
  // ends with CRLF.
  if (shots.isEmpty()) return;
  QDir().mkpath(shots);
  QFile out(QDir(shots).filePath("maler.tubx"));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(expected.join("\r\n").toUtf8() + "\r\n");
}

}  // namespace
