// The property panel and the document tree driven offscreen through the
// editor window: selecting fills the fields, "Bruk" writes exactly one line
// plus the references it moves, the tree follows, and nothing is written
// over a line the panel was not loaded from.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "document/catalogue.h"
#include "editing/apply_object.h"
#include "editor/button_panel.h"
#include "editor/diagram_print_form.h"
#include "editor/drawing_data_fields_form.h"
#include "editor/object_popup_menu.h"
#include "editor/title_print_windows.h"
#include "editor/tool_panel.h"
#include "editor/tree_panel.h"
#include "panel_fixture.h"

namespace {

const int kPump = typeNumberOf(u"PUMP");
constexpr int kRed = 3;

// Body lines 3..6: a pipe, a valve with a key the panel does not hold, a
// comment, a pipe.
QStringList valveDiagram() {
  return {obj("TYPE:PIPE;LEN:4;DIR:RIGHT;TEXT:KR01;"), obj("TYPE:VALVE;TEXT:SM01;COLOR:RED;BRUSHCOLOR:BLUE;"),
          "// kommentar", obj("TYPE:PIPE;LEN:3;")};
}

void clickNode(QTreeWidget& tw, QTreeWidgetItem* item, Qt::KeyboardModifiers modifiers = {}) {
  ASSERT_NE(item, nullptr);
  tw.scrollToItem(item);
  QTest::mouseClick(tw.viewport(), Qt::LeftButton, modifiers, tw.visualItemRect(item).center());
}

using ObjectEditorTest = PanelFixture;

TEST_F(ObjectEditorTest, SelectingAValveFillsTheFieldsAndBrukWritesOnlyThatLine) {
  open(valveDiagram());
  select(4);
  EXPECT_EQ(fields().TypeCombo->currentIndex(), ObjectType::Valve);
  EXPECT_EQ(fields().TextEdit->text(), "SM01");
  EXPECT_EQ(fields().ColorCombo->currentIndex(), kRed);
  EXPECT_FALSE(fields().PipeParmPanel->isVisibleTo(form.get()));

  QSignalSpy changes(&form->model(), &ObjectListModel::linesChanged);
  const int rebuilds = editor().tree().rebuilds();
  const QStringList before = lines();
  fields().DirectionCombo->setCurrentIndex(2);  // "NED"
  QTest::mouseClick(fields().ApplyButton, Qt::LeftButton);

  QStringList expected = before;
  expected[4] = obj("TYPE:VALVE;DIR:DOWN;TEXT:SM01;COLOR:RED;POS-TYPE:0;BRUSHCOLOR:BLUE;");
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(editor().tree().rebuilds(), rebuilds + 1);
  EXPECT_TRUE(form->model().isModified());
  QTreeWidgetItem* node = editor().tree().nodeOfLine(4);
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->isSelected());
  EXPECT_EQ(node->text(0), "VENTIL: SM01");
  // "Angre" puts the line back as it was before the Apply.
  EXPECT_EQ(applyChange(lines(), editor().undoRecord().undo(lines()).change), before);
}

TEST_F(ObjectEditorTest, ChoosingPipeShowsThePipeRowWithLengthFive) {
  open(valveDiagram());
  select(4);
  fields().TypeCombo->setCurrentIndex(ObjectType::Pipe);
  EXPECT_TRUE(fields().PipeParmPanel->isVisibleTo(form.get()));
  EXPECT_EQ(fields().eLen->text(), "5");
  QTest::mouseClick(fields().ApplyButton, Qt::LeftButton);
  EXPECT_TRUE(line(4).startsWith("OBJECT BEGIN;TYPE:PIPE;LEN:5;TEXT:SM01;")) << line(4).toStdString();
}

TEST_F(ObjectEditorTest, NewObjectLineGoesAfterTheSelectedObjectElseLast) {
  const struct {
    int selected;
    int expectedAt;
  } cases[] = {{5, 7}, {3, 4}};  // a comment: at the end; a pipe: after it
  for (const auto& c : cases) {
    open(valveDiagram());
    select(c.selected);
    form->model().setTicks(std::vector<bool>(7, false));
    form->objectPopupMenu().NewObjectItem->trigger();
    ASSERT_EQ(lines().size(), 8);
    EXPECT_EQ(line(c.expectedAt), "OBJECT BEGIN;OBJECT END;");
    EXPECT_EQ(form->model().selectedLine(), c.expectedAt);
    EXPECT_TRUE(form->model().isTicked(c.expectedAt));
    EXPECT_EQ(fields().TypeCombo->currentIndex(), -1);
    // No type chosen: "Bruk" leaves the line.
    EXPECT_FALSE(editor().Apply());
    EXPECT_EQ(line(c.expectedAt), "OBJECT BEGIN;OBJECT END;");
    fields().TypeCombo->setCurrentIndex(ObjectType::Valve);
    QTest::mouseClick(fields().ApplyButton, Qt::LeftButton);
    EXPECT_EQ(line(c.expectedAt), obj("TYPE:VALVE;POS-TYPE:0;"));
  }
}

// Branches hang on point numbers: pipes record points 0, 1, 2.
TEST_F(ObjectEditorTest, InsertingAnObjectKeepsEveryBranchOnItsPoint) {
  open({obj("TYPE:PIPE;LEN:4;DIR:RIGHT;"), obj("TYPE:PIPE;LEN:4;"), obj("TYPE:PIPE;LEN:4;"),
        obj("TYPE:PIPE;LEN:2;DIR:DOWN;POS:1,0,0;"), obj("TYPE:PIPE;LEN:2;DIR:DOWN;POS:2,0,0;")});
  select(4);
  editor().NewObjectOfType(ObjectType::Valve);
  EXPECT_EQ(line(5), obj("TYPE:VALVE;POS-TYPE:0;"));
  EXPECT_EQ(line(7), obj("TYPE:PIPE;LEN:2;DIR:DOWN;POS:1,0,0;"));
  EXPECT_EQ(line(8), obj("TYPE:PIPE;LEN:2;DIR:DOWN;POS:3,0,0;"));
}

// PIPE records 0, PUMP 1 to 3, PIPE 4; as a valve the pump records only 1.
TEST_F(ObjectEditorTest, TypeChangeRenumbersLaterReferencesInTheSameChange) {
  open({obj("TYPE:PIPE;LEN:4;DIR:RIGHT;"), obj("TYPE:PUMP;"), obj("TYPE:PIPE;LEN:4;"),
        obj("TYPE:PIPE;LEN:2;DIR:DOWN;POS:4,0,0;"), obj("TYPE:PIPE;LEN:2;DIR:UP;POS:3,1,0;"),
        obj("TYPE:PIPE;LEN:2;DIR:UP;POS:0;")});
  select(4);
  QSignalSpy changes(&form->model(), &ObjectListModel::linesChanged);
  fields().TypeCombo->setCurrentIndex(ObjectType::Valve);
  QTest::mouseClick(fields().ApplyButton, Qt::LeftButton);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(line(4), obj("TYPE:VALVE;POS-TYPE:0;"));
  EXPECT_EQ(line(6), obj("TYPE:PIPE;LEN:2;DIR:DOWN;POS:2,0,0;"));
  EXPECT_EQ(line(7), obj("TYPE:PIPE;LEN:2;DIR:UP;POS:1,1,0;"));
  EXPECT_EQ(line(8), obj("TYPE:PIPE;LEN:2;DIR:UP;POS:0;"));
  // The window's own pass agrees with the figures the edit was made with.
  form->ReDraw();
  EXPECT_EQ(walker.linePoints(4).first, 1);
  EXPECT_EQ(walker.linePoints(4).count, 1);
  EXPECT_EQ(walker.linePoints(5).first, 2);
}

TEST_F(ObjectEditorTest, RefusedValuesLeaveTheLineSayWhyAndRebuildTheTree) {
  open(valveDiagram());
  select(3);
  const QStringList before = lines();
  const int rebuilds = editor().tree().rebuilds();
  fields().eLen->setText("4a");
  QTest::mouseClick(fields().ApplyButton, Qt::LeftButton);
  EXPECT_EQ(lines(), before);
  ASSERT_EQ(box.messages.messages.size(), 1u);
  EXPECT_EQ(box.messages.messages[0].text, kApplyErrorMessage);
  EXPECT_EQ(editor().tree().rebuilds(), rebuilds + 1);
  EXPECT_FALSE(form->model().isModified());
}

// Other commands move and rewrite lines; the panel never keeps fields of a
// line that is no longer the selected one.
TEST_F(ObjectEditorTest, PanelReloadsWhenTheSelectedLineChangesUnderIt) {
  open(valveDiagram());
  select(4);
  fields().DirectionCombo->setCurrentIndex(2);  // edited, not applied
  form->model().apply(LineChange::remove(3));   // the valve moves up to line 3
  EXPECT_EQ(form->model().selectedLine(), 3);
  EXPECT_EQ(fields().DirectionCombo->currentIndex(), 0);
  form->model().apply(LineChange::replace(3, obj("TYPE:VALVE;TEXT:SM09;")));
  EXPECT_EQ(fields().TextEdit->text(), "SM09");

  form->model().apply(LineChange::remove(3));  // the comment is selected now
  EXPECT_EQ(line(3), "// kommentar");
  EXPECT_TRUE(editor().ObjectIsComment());
  fields().TypeCombo->setCurrentIndex(ObjectType::Valve);
  const QStringList before = lines();
  EXPECT_FALSE(editor().Apply());
  EXPECT_EQ(lines(), before);
}

TEST_F(ObjectEditorTest, SelectingAnObjectLineShowsTheHiddenToolbar) {
  open(valveDiagram());
  form->buttonPanel().hide();
  select(5);
  EXPECT_FALSE(form->buttonPanel().isVisibleTo(form.get()));
  select(4);
  EXPECT_TRUE(form->buttonPanel().isVisibleTo(form.get()));
}

TEST_F(ObjectEditorTest, NewPipeAndPaletteObjectsAreAppliedAtOnce) {
  open(valveDiagram());
  select(3);
  form->toolPanel().StdLength->setText("7");
  editor().NewPipe(true);
  EXPECT_EQ(line(4), obj("TYPE:PIPE;LEN:7;POS-TYPE:0;"));
  editor().NewObject(2);  // the palette's second sample is a valve
  EXPECT_EQ(line(5), obj("TYPE:VALVE;POS-TYPE:0;"));
  EXPECT_EQ(form->model().selectedLine(), 5);
  EXPECT_EQ(line(6), obj("TYPE:VALVE;TEXT:SM01;COLOR:RED;BRUSHCOLOR:BLUE;"));
}

TEST_F(ObjectEditorTest, TreeNodesSelectLinesAndOpenTheHeadWindows) {
  open(valveDiagram());
  QTreeWidget& tw = *form->listPanel().tw;
  form->listPanel().tabs->setCurrentWidget(&tw);
  QApplication::processEvents();
  EXPECT_EQ(tw.indentation(), 19);
  EXPECT_EQ(tw.topLevelItem(0)->text(0), "Skjema");
  EXPECT_EQ(tw.topLevelItem(0)->child(1)->text(0), "[Tittelfelt]");

  clickNode(tw, editor().tree().nodeOfLine(1));
  EXPECT_TRUE(form->titlePrint().drawingDataFields().isVisible());
  EXPECT_TRUE(form->model().isModified());
  form->titlePrint().drawingDataFields().close();
  bool printDialogShown = false;
  QTimer::singleShot(0, [&] {
    printDialogShown = form->titlePrint().printForm().isVisible();
    form->titlePrint().printForm().close();
  });
  clickNode(tw, editor().tree().nodeOfLine(2));
  EXPECT_TRUE(printDialogShown);
  EXPECT_FALSE(form->titlePrint().drawingDataFields().isVisible());

  clickNode(tw, editor().tree().nodeOfLine(4));
  EXPECT_EQ(form->model().selectedLine(), 4);
  EXPECT_EQ(fields().TextEdit->text(), "SM01");
  clickNode(tw, tw.topLevelItem(0));
  EXPECT_EQ(form->model().selectedLine(), 4);
  // With two nodes selected a click acts on none.
  clickNode(tw, editor().tree().nodeOfLine(3), Qt::ControlModifier);
  EXPECT_EQ(tw.selectedItems().size(), 2);
  EXPECT_EQ(form->model().selectedLine(), 4);

  // A group opens when a line inside it is selected.
  open({"> Pumpe;", obj("TYPE:PUMP;TEXT:JP01;"), "<;"});
  select(4);
  QTreeWidgetItem* pump = editor().tree().nodeOfLine(4);
  ASSERT_NE(pump, nullptr);
  EXPECT_EQ(pump->parent()->text(0), "Pumpe; (start på blokk)");
  EXPECT_TRUE(pump->parent()->isExpanded());
  EXPECT_TRUE(pump->isSelected());
  EXPECT_EQ(pump->parent()->child(1)->text(0), "¬");
}

}  // namespace
