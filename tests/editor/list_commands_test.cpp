// The list, block and diagram commands driven through the editor's real
// widgets offscreen: the search line and its buttons, ticks by hand, the
// pop-up menu, the toolbar's block and navigation buttons, the menus, Ctrl+Z,
// and what closing asks afterwards.
#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor/list_commands.h"
#include "editor/list_panel.h"
#include "editor/object_memo.h"
#include "editor/object_popup_menu.h"
#include "form_fixture.h"
#include "support/qt_print.h"

namespace {

using Ticks = std::vector<bool>;

// The question the window asks on close when the document has unsaved changes; the last tests look
// for it among the scripted questions to tell whether a command changed any line.
const char* const kSaveQuestion = "Vil du lagre endringane?";

// Fires the menu action with the given id directly, without opening a menu, so the command runs as
// it would from the menu bar.
void trigger(FormFixture& f, const char* id) { f.form->menus().action(QString::fromLatin1(id))->trigger(); }

// Fails on a missing or disabled button instead of clicking it, so a disabled command cannot pass
// unnoticed; an ASSERT here only leaves this helper, and the test goes on.
void click(FormFixture& f, const char* name) {
  auto* button = f.child<QAbstractButton>(name);
  ASSERT_NE(button, nullptr) << name;
  ASSERT_TRUE(button->isEnabled()) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

// Reads the button's current enabled state, which the block tests use to see which block commands
// the window offers.
bool enabled(FormFixture& f, const char* name) { return f.child<QAbstractButton>(name)->isEnabled(); }

// Searches the popup's top-level items and then the "Merk ..." submenu (MarkMenu), returning
// nullptr when no caption matches.
QAction* popupItem(FormFixture& f, const QString& caption) {
  ObjectPopupMenu& menu = f.form->objectPopupMenu();
  for (QAction* a : menu.actions() + menu.MarkMenu->actions())
    if (QString(a->text()).remove(QLatin1Char('&')) == caption) return a;  // as shown, mnemonic marks aside
  return nullptr;
}

// Marks the block from line `first` to line `last` with the toolbar buttons.
void markBlock(FormFixture& f, int first, int last) {
  // Each mark button takes the currently selected line, so the selection must be set before each
  // click; markBlock(f, 4, 6) leaves blockFirst 4 and blockLast 6.
  f.model().setSelectedLine(first);
  click(f, "StartMarkButton");
  f.model().setSelectedLine(last);
  click(f, "EndMarkButton");
}

}  // namespace

TEST(ListPanelSearch, FilterButtonsNeedATextAndTheFilterCommandsTickWithoutModifying) {
  FormFixture f;
  f.load({obj("TYPE:VALVE;"), obj("TYPE:VALVE-NR;"), obj("TYPE:BALLVALVE;"), obj("TYPE:PIPE;TEXT:Rør Ø50;"),
          obj("TYPE:PUMP;")});
  ListPanel& panel = f.form->listPanel();
  // With an empty search line both filter buttons are disabled, while "mark all" works regardless.
  EXPECT_FALSE(panel.FilterButton->isEnabled());
  EXPECT_FALSE(panel.InversFilterButton->isEnabled());
  EXPECT_TRUE(panel.MarkAllButton->isEnabled());
  EXPECT_EQ(panel.FindPipeEdit->placeholderText(), "søk på tekst i lista ...");

  QTest::keyClicks(panel.FindPipeEdit, "valve");
  EXPECT_TRUE(panel.FilterButton->isEnabled());
  EXPECT_TRUE(panel.InversFilterButton->isEnabled());
  QTest::keyClick(panel.FindPipeEdit, Qt::Key_Return);
  EXPECT_EQ(f.model().ticks(), (Ticks{0, 0, 0, 1, 1, 1, 0, 0}));
  EXPECT_TRUE(f.form->listCommands().isFiltered());

  // The inverse ticks exactly the complement of the filter, head lines included.
  click(f, "InversFilterButton");
  EXPECT_EQ(f.model().ticks(), (Ticks{1, 1, 1, 0, 0, 0, 1, 1}));
  // Not filtered after the inverse: the toggle runs the filter, then shows all.
  trigger(f, "toggleFilter");
  EXPECT_EQ(f.model().ticks(), (Ticks{0, 0, 0, 1, 1, 1, 0, 0}));
  trigger(f, "toggleFilter");
  EXPECT_EQ(f.model().ticks(), Ticks(8, true));

  panel.FindPipeEdit->setText("ø");
  click(f, "FilterButton");
  EXPECT_EQ(f.model().ticks(), (Ticks{0, 0, 0, 0, 0, 0, 1, 0}));
  // "Mark all" ticks every line and ends the filtered state; Button5 then unticks every line.
  click(f, "MarkAllButton");
  EXPECT_EQ(f.model().ticks(), Ticks(8, true));
  EXPECT_FALSE(f.form->listCommands().isFiltered());
  click(f, "Button5");
  EXPECT_EQ(f.model().ticks(), Ticks(8, false));

  // Clearing the search line disables the filter buttons again, and none of the tick commands
  // above marked the document modified.
  panel.FindPipeEdit->clear();
  EXPECT_FALSE(panel.FilterButton->isEnabled());
  EXPECT_FALSE(f.model().isModified());
}

TEST(ListPanelTicks, ATickByHandOnAGroupNamePassesToItsObjects) {
  FormFixture f;
  f.load({"> Pumpe;", obj("TYPE:PUMP;"), obj("TYPE:VALVE;"), "<;", obj("TYPE:VALVE;")});
  ObjectMemo* memo = f.form->listPanel().objectMemo;
  memo->setFocus();
  const auto pressSpaceOn = [&](int row) {
    memo->setCurrentIndex(f.model().index(row));
    QTest::keyClick(memo, Qt::Key_Space);
  };
  pressSpaceOn(3);
  EXPECT_EQ(f.model().ticks(), (Ticks{1, 1, 1, 0, 0, 0, 1, 1}));
  // On an object line only that line changes.
  pressSpaceOn(4);
  EXPECT_EQ(f.model().ticks(), (Ticks{1, 1, 1, 0, 1, 0, 1, 1}));
  // A command's ticks never pass down: "Merk ..." > "Punkt" ticks no group.
  popupItem(f, "Punkt")->trigger();
  EXPECT_EQ(f.model().ticks(), Ticks(8, false));
  EXPECT_FALSE(f.model().isModified());
}

TEST(ListPopupMenu, OpensOnTheListWithItsItemsAndHooks) {
  FormFixture f;
  f.load({obj("TYPE:PIPE;LEN:4;"), "// gammal", obj("TYPE:POINT;")}, 4);
  ObjectMemo* memo = f.form->listPanel().objectMemo;
  const QPoint at = memo->visualRect(f.model().index(4)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, memo->viewport()->mapToGlobal(at));
  // sendEvent delivers the context-menu event at once; the menu is shown without blocking, so the
  // test hides it itself before triggering items.
  QApplication::sendEvent(memo->viewport(), &event);
  ObjectPopupMenu& menu = f.form->objectPopupMenu();
  EXPECT_TRUE(menu.isVisible());
  menu.hide();

  QStringList captions;
  // Only top-level items are listed, separators skipped, so the mark submenu appears as the single
  // caption "Merk ...".
  for (QAction* a : menu.actions())
    if (!a->isSeparator()) captions << QString(a->text()).remove(QLatin1Char('&'));
  EXPECT_EQ(captions, QStringList({"Flytt tilbake", "Flytt fram", "Nytt objekt", "Set inn kommentar/blank linje",
                                   "Rediger kommentar", "Slett", "Rediger tekstlinjer", "Merk ...", "Angre"}));
  EXPECT_TRUE(menu.NewObjectItem->isEnabled());  // wired by the object editor
  EXPECT_TRUE(menu.EditTextLinesItem->isEnabled());
  EXPECT_EQ(menu.UndoItem->shortcut(), QKeySequence("Ctrl+Z"));

  // "Rediger kommentar" asks with the line; an object line is not asked about.
  f.script().inputAnswers = {{"// endra", true}};
  popupItem(f, "Rediger kommentar")->trigger();
  EXPECT_EQ(f.lines()[4], "// endra");
  f.model().setSelectedLine(3);
  popupItem(f, "Rediger kommentar")->trigger();
  EXPECT_EQ(f.script().questions, QStringList({"Rediger linje"}));

  // A new comment goes before the selected line, ticked and selected.
  f.model().setTicked(3, false);
  f.script().inputAnswers = {{"// ny", true}};
  popupItem(f, "Set inn kommentar/blank linje")->trigger();
  EXPECT_EQ(f.body(), QStringList({"// ny", obj("TYPE:PIPE;LEN:4;"), "// endra", obj("TYPE:POINT;")}));
  EXPECT_TRUE(f.model().isTicked(3));
  EXPECT_FALSE(f.model().isTicked(4));
  EXPECT_EQ(f.model().selectedLine(), 3);

  popupItem(f, "Flytt fram")->trigger();
  EXPECT_EQ(f.body(), QStringList({obj("TYPE:PIPE;LEN:4;"), "// ny", "// endra", obj("TYPE:POINT;")}));
  EXPECT_EQ(f.model().selectedLine(), 4);
  EXPECT_TRUE(f.model().isModified());
}

TEST(ListDeleteWidgets, DeleteRenumbersWithTheFiguresOfTheCanvasPass) {
  FormFixture f;
  f.load({obj("TYPE:PIPE;DIR:RIGHT;LEN:4;XPOS:10;YPOS:10;"), obj("TYPE:PUMP;"), obj("TYPE:PIPE;LEN:4;"),
          obj("TYPE:PIPE;DIR:DOWN;LEN:3;POS:4,-2,0;")},
         4);
  QSignalSpy trees(f.form.get(), &TPipeDrawForm::treeRefreshRequested);
  click(f, "Image13");
  EXPECT_EQ(f.body(), QStringList({obj("TYPE:PIPE;DIR:RIGHT;LEN:4;XPOS:10;YPOS:10;"), obj("TYPE:PIPE;LEN:4;"),
                                   obj("TYPE:PIPE;DIR:DOWN;LEN:3;POS:1,-2,0;")}));
  EXPECT_EQ(f.model().selectedLine(), 4);
  EXPECT_EQ(trees.count(), 1);
  EXPECT_TRUE(f.model().isModified());

  // The head is never deleted.
  f.model().setSelectedLine(2);
  click(f, "Image13");
  EXPECT_EQ(f.lines().size(), 6);
}

TEST(ListBlockWidgets, DeleteBlockAsksAndOnlyYesDeletes) {
  FormFixture f;
  f.load({obj("TYPE:PIPE;DIR:RIGHT;LEN:4;XPOS:10;YPOS:10;"), obj("TYPE:PUMP;"), "// merknad", obj("TYPE:VALVE;"),
          obj("TYPE:PIPE;LEN:4;"), obj("TYPE:PIPE;DIR:DOWN;LEN:3;POS:5,-2,0;")});
  const QStringList before = f.lines();
  EXPECT_FALSE(enabled(f, "DeleteBlockButton"));
  markBlock(f, 4, 6);
  ASSERT_TRUE(enabled(f, "DeleteBlockButton"));
  EXPECT_EQ(f.walker.ctx.blockFirst, 4);
  EXPECT_EQ(f.walker.ctx.blockLast, 6);

  // Only the first question has a scripted "no"; the second click gets no scripted answer and
  // takes the default, which also declines.
  f.script().yesNoAnswers = {false};
  click(f, "DeleteBlockButton");  // "Nei"
  click(f, "DeleteBlockButton");  // Return: the default answer
  EXPECT_EQ(f.script().questions, QStringList({"Vil du slette heile blokka?", "Vil du slette heile blokka?"}));
  EXPECT_EQ(f.lines(), before);
  EXPECT_FALSE(f.model().isModified());
  EXPECT_TRUE(f.form->listCommands().blockIsValid());

  // The selection on the branch line does not matter: the pump's three points and the valve's one
  // are removed, so POS 5 becomes 1.
  f.model().setSelectedLine(8);  // whatever is selected, each object renumbers by its own points
  f.script().yesNoAnswers = {true};
  click(f, "DeleteBlockButton");
  // The comment inside the block stays; only its object lines are deleted.
  EXPECT_EQ(f.body(), QStringList({obj("TYPE:PIPE;DIR:RIGHT;LEN:4;XPOS:10;YPOS:10;"), "// merknad",
                                   obj("TYPE:PIPE;LEN:4;"), obj("TYPE:PIPE;DIR:DOWN;LEN:3;POS:1,-2,0;")}));
  EXPECT_TRUE(f.model().isModified());
  // After the delete the block range is cleared (blockFirst -1), so copy and delete-block are
  // disabled.
  EXPECT_FALSE(enabled(f, "DeleteBlockButton"));
  EXPECT_FALSE(enabled(f, "CopyBlock"));
  EXPECT_EQ(f.walker.ctx.blockFirst, -1);
  // The deleted lines are not in the store.
  EXPECT_FALSE(enabled(f, "PasteBlock"));
}

TEST(ListBlockWidgets, TheStoreOutlivesLoadAndNewWhileTheRangeDoesNot) {
  FormFixture f;
  QStringList body;
  for (int i = 0; i < 17; ++i) body << obj(QStringLiteral("TYPE:PIPE;LEN:%1;").arg(i + 1));
  f.load(body);
  EXPECT_FALSE(enabled(f, "CopyBlock"));
  EXPECT_FALSE(enabled(f, "PasteBlock"));
  EXPECT_FALSE(f.form->menus().action("blockPaste")->isEnabled());

  markBlock(f, 5, 8);
  trigger(f, "blockCopy");
  EXPECT_EQ(f.form->hintPanel().text(), "4 OBJEKT ER KOPIERT");
  EXPECT_TRUE(enabled(f, "PasteBlock"));
  EXPECT_FALSE(f.model().isModified());

  // Another document, long enough for the old range: it named lines of the
  // old one.
  f.load(QStringList(10, obj("TYPE:VALVE;")), -1, "annan.tubx");
  EXPECT_FALSE(f.form->listCommands().blockIsValid());
  EXPECT_FALSE(enabled(f, "CopyBlock"));
  EXPECT_EQ(f.walker.ctx.blockFirst, -1);

  trigger(f, "new");
  ASSERT_EQ(f.lines().size(), 4);
  f.model().setTicked(3, false);
  click(f, "PasteBlock");
  ASSERT_EQ(f.lines().size(), 8);
  EXPECT_EQ(f.lines().mid(4), body.mid(2, 4));
  EXPECT_EQ(f.model().ticks(), (Ticks{1, 1, 1, 0, 1, 1, 1, 1}));
  EXPECT_EQ(f.model().selectedLine(), 4);
  EXPECT_EQ(f.walker.ctx.blockFirst, 4);
  EXPECT_EQ(f.walker.ctx.blockLast, 7);
  EXPECT_TRUE(f.model().isModified());

  // "Klipp ut" copies, then deletes on yes.
  f.script().yesNoAnswers = {true};
  // The cut leaves the four head-and-body lines of the new document and refills the store, so
  // paste stays enabled.
  trigger(f, "blockCut");
  EXPECT_EQ(f.lines().size(), 4);
  EXPECT_EQ(f.form->hintPanel().text(), "4 OBJEKT ER KOPIERT");
  EXPECT_TRUE(enabled(f, "PasteBlock"));
}

TEST(ListNavigationWidgets, ButtonsStepThroughTheListWithoutModifying) {
  FormFixture f;
  f.load({obj("TYPE:PIPE;"), obj("TYPE:POINT;"), obj("TYPE:PIPE;"), obj("TYPE:POINT;"), obj("TYPE:PIPE;")}, 3);
  struct Step {
    const char* button;
    const char* hint;
    int selected;  // after the click
  } steps[] = {
      {"SpeedButton2", "Hopp til neste grein", 4},
      {"SpeedButton2", "Hopp til neste grein", 6},
      {"SpeedButton2", "Hopp til neste grein", 6},  // no point after it
      {"SpeedButton3", "Hopp tilbake til forrige grein", 4},
      {"SpeedButton4", "Gå til siste objektet i lista", 7},
      {"SpeedButton5", "Neste objekt i lista", 7},
      {"SpeedButton6", "Forrige objekt i lista", 6},
      {"SpeedButton7", "Gå til fyrste objekt i lista", 0},
      {"SpeedButton6", "Forrige objekt i lista", 0},
      {"SpeedButton5", "Neste objekt i lista", 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    EXPECT_EQ(f.child<QAbstractButton>(s.button)->toolTip(), QString::fromUtf8(s.hint));
    click(f, s.button);
    EXPECT_EQ(f.model().selectedLine(), s.selected);
    // The canvas has drawn the new selection.
    if (s.selected >= 3) {
      EXPECT_EQ(f.form->canvas().walker().selected().line, s.selected);
    }
  }
  EXPECT_FALSE(f.model().isModified());
}

TEST(ListUndoWidgets, CtrlZUndoesTheApplyExceptInATextField) {
  FormFixture f;
  const QString before = obj("TYPE:VALVE;");
  const QString written = obj("TYPE:VALVE;TEXT:SM01;");
  f.load({obj("TYPE:PIPE;"), before}, 4);
  // What Apply leaves behind: its change through the model, then its record.
  f.model().apply(LineChange::replace(4, written));
  f.form->listCommands().undoRecord().recordApply(4, before, written);
  f.model().setModified(false);
  // The window is activated so the Ctrl+Z key clicks reach its shortcuts.
  f.activate();

  QLineEdit* search = f.form->listPanel().FindPipeEdit;
  search->setFocus();
  QTest::keyClicks(search, "ventil");
  QTest::keyClick(search, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(search->text(), "ventil");
  EXPECT_EQ(f.lines()[4], written);

  f.form->listPanel().objectMemo->setFocus();
  QTest::keyClick(f.form->listPanel().objectMemo, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.lines()[4], before);
  EXPECT_TRUE(f.model().isModified());

  // A delete above the line drops the record: nothing is written by index.
  f.model().apply(LineChange::replace(4, written));
  f.form->listCommands().undoRecord().recordApply(4, before, written);
  f.model().setSelectedLine(3);
  click(f, "Image13");
  ASSERT_EQ(f.lines()[3], written);
  f.form->objectPopupMenu().UndoItem->trigger();
  EXPECT_EQ(f.lines()[3], written);
  EXPECT_FALSE(f.form->listCommands().undoRecord().isSet());

  f.form->listCommands().undoRecord().recordApply(3, before, written);
  // Loading a document also clears a set undo record.
  f.load({written});
  EXPECT_FALSE(f.form->listCommands().undoRecord().isSet());
}

TEST(ListDiagramWidgets, EveryChangeOfLinesIsAskedAboutAtClose) {
  struct Case {
    const char* what;
    std::function<void(FormFixture&)> command;
    QStringList bodyAfter;  // empty: unchanged
  } cases[] = {
      {"rotate", [](FormFixture& f) { f.form->menus().actionByCaption("Roter med klokka (til høgre)")->trigger(); },
       {obj("TYPE:PIPE;DIR:DOWN;LEN:4;POS:4,-1,2;"), "// x"}},
      {"mirror",
       [](FormFixture& f) { f.form->menus().actionByCaption("Speilvend i vertikalaksen <--|-->")->trigger(); },
       {obj("TYPE:PIPE;DIR:LEFT;LEN:4;POS:4,-2,1;"), "// x"}},
      {"paste",
       [](FormFixture& f) {
         markBlock(f, 3, 4);
         trigger(f, "blockCopy");
         trigger(f, "blockPaste");
       },
       {obj("TYPE:PIPE;DIR:RIGHT;LEN:4;POS:4,2,1;"), "// x", obj("TYPE:PIPE;DIR:RIGHT;LEN:4;POS:4,2,1;"), "// x"}},
      {"ticks, marks, copy and navigation",
       [](FormFixture& f) {
         // Ticks, the "Retningsendringer" item, marks, copy and navigation change no line, so
         // closing asks nothing.
         click(f, "Button5");
         popupItem(f, "Retningsendringer")->trigger();
         markBlock(f, 3, 4);
         trigger(f, "blockCopy");
         click(f, "SpeedButton7");
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FormFixture f;
    f.load({obj("TYPE:PIPE;DIR:RIGHT;LEN:4;POS:4,2,1;"), "// x"});
    c.command(f);
    EXPECT_EQ(f.body(), c.bodyAfter.isEmpty() ? QStringList({obj("TYPE:PIPE;DIR:RIGHT;LEN:4;POS:4,2,1;"), "// x"})
                                              : c.bodyAfter);
    // "No" is scripted so that a save question, if asked, writes nothing; the question must appear
    // exactly when the body changed.
    f.script().yesNoAnswers = {false};
    f.form->close();
    const bool asked = f.script().questions.contains(QString::fromUtf8(kSaveQuestion));
    EXPECT_EQ(asked, !c.bodyAfter.isEmpty());
  }
}

TEST(ListDiagramWidgets, RotatedThroughTheMenuTheBranchStaysOnItsRun) {
  FormFixture f;
  ASSERT_TRUE(f.form->Load(RENNOGRAF_SOURCE_DIR "/tests/fixtures/branch_to_rotate.tubx"));
  f.form->menus().actionByCaption("Roter med klokka (til høgre)")->trigger();
  // Lets any repaint queued by the rotation run before the walker's points are read.
  QApplication::processEvents();
  // Zoom 8: the run goes down from (80,80) to (80,160) and (80,208); the
  // branch leaves it four units before point 1, at (80,176), to the left.
  const std::vector<QPoint> expected{{80, 160}, {80, 208}, {48, 176}};
  const Walker& w = f.form->canvas().walker();
  // Only the points the walker has published are compared, not the whole point buffer.
  EXPECT_EQ(std::vector<QPoint>(w.points().begin(), w.points().begin() + w.publishedPointCount()), expected);
  EXPECT_EQ(f.lines()[5], "OBJECT BEGIN;TYPE:PIPE;DIR:LEFT;LEN:4;POS:1,0,-4;OBJECT END;");
}
