// The editor by keyboard: every menu item has a key of its own in its menu
// and the menus open and pick with them, Tab walks the property panel in the
// order the user reads it, and the canvas scrolls with the arrow and page keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor/hint_line.h"
#include "editor/object_popup_menu.h"
#include "editor/category_panel.h"
#include "editor/property_group.h"
#include "form_fixture.h"

namespace {

// The letter of a caption's mnemonic, upper case; empty without one.
QString mnemonicOf(const QString& caption) {
  const QKeySequence key = QKeySequence::mnemonic(caption);
  return key.isEmpty() ? QString() : QKeySequence(key[0].key()).toString().toUpper();
}

// The menu's own items and, below them, its submenus.
void expectOwnMnemonics(QMenu* menu, const QString& where) {
  QStringList taken;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    const QString key = mnemonicOf(a->text());
    EXPECT_FALSE(key.isEmpty()) << where.toStdString() << ": " << a->text().toStdString();
    EXPECT_FALSE(taken.contains(key)) << where.toStdString() << ": " << a->text().toStdString();
    taken << key;
    if (a->menu()) expectOwnMnemonics(a->menu(), where + " > " + a->text());
  }
}

}  // namespace

TEST(EditorKeyboard, EveryMenuItemHasAMnemonicOfItsOwn) {
  FormFixture f;
  QStringList bar;
  for (QAction* title : f.form->menuBar()->actions()) {
    bar << mnemonicOf(title->text());
    expectOwnMnemonics(title->menu(), title->text());
  }
  EXPECT_EQ(bar, QStringList({"F", "S", "I", "N", "B", "V", "M"}));
  expectOwnMnemonics(&f.form->objectPopupMenu(), QStringLiteral("pop-up"));
  EXPECT_EQ(f.form->objectPopupMenu().UndoItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
}

TEST(EditorKeyboard, AltAndTheLetterOpenTheMenuAndTheLetterPicksTheItem) {
  FormFixture f;
  f.activate();
  struct Case {
    Qt::Key menuKey;
    const char* menu;
    Qt::Key itemKey;
    const char* item;
  } cases[] = {
      {Qt::Key_V, "Vis", Qt::Key_H, "showHint"},
      {Qt::Key_V, "Vis", Qt::Key_O, "update"},
      {Qt::Key_S, "Skjema", Qt::Key_R, "rotate"},
      {Qt::Key_N, "Nummer", Qt::Key_S, "deleteNumbers"},
      {Qt::Key_M, "Import", Qt::Key_P, "toggleImported"},
  };
  for (const Case& c : cases) {
    QMenu* menu = f.form->menus().menu(c.menu);
    QAction* item = f.form->menus().action(c.item);
    ASSERT_TRUE(item->isEnabled()) << c.item;
    QSignalSpy picked(item, &QAction::triggered);
    QTest::keyClick(f.form.get(), c.menuKey, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); })) << c.menu;
    QTest::keyClick(menu, c.itemKey);
    EXPECT_EQ(picked.size(), 1) << c.item;
    EXPECT_FALSE(menu->isVisible()) << c.menu;
  }
}

// Each widget that Tab reaches lies below the one before or, on the same
// row, to its right; and Tab reaches every field the panel shows.
TEST(EditorKeyboard, TabWalksThePropertyPanelRowByRow) {
  FormFixture f;
  f.load({obj("TYPE:PIPE;LEN:4;DIR:RIGHT;")}, 3);
  if (!f.form->propertyGroup().isVisible()) f.form->menus().action("showProperties")->trigger();
  f.activate();
  QWidget* column = f.form->propertyGroup().widget();
  const auto box = [column](QWidget* w) { return QRect(w->mapTo(column, QPoint(0, 0)), w->size()); };
  // The "Eigenskaper" header, the panel's first stop.
  QWidget* first = f.form->propertyGroup().PropertyPanel->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
  first->setFocus();
  QList<QWidget*> visited{first};
  for (;;) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    while (now && now->focusProxy()) now = now->focusProxy();
    if (!now || !column->isAncestorOf(now) || visited.contains(now)) break;
    const QRect before = box(visited.last()), here = box(now);
    const bool below = here.top() >= before.bottom();
    const bool rightOnTheRow = here.top() < before.bottom() && here.left() >= before.right();
    EXPECT_TRUE(below || rightOnTheRow) << visited.last()->objectName().toStdString() << " -> "
                                        << now->objectName().toStdString();
    visited << now;
  }
  for (QWidget* w : column->findChildren<QWidget*>()) {
    if (w->isVisibleTo(column) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
      EXPECT_TRUE(visited.contains(w)) << w->objectName().toStdString() << " " << w->metaObject()->className();
    }
  }
}

TEST(EditorKeyboard, ArrowAndPageKeysScrollTheCanvasThatHasTheFocus) {
  FormFixture f;
  f.load({obj("TYPE:PIPE;LEN:4;DIR:RIGHT;")});
  f.activate();
  DiagramCanvas& canvas = f.form->canvas();
  canvas.setFocus();
  const int page = canvas.viewport()->height() - 48;
  ASSERT_GT(page, 48);
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QPoint scroll;  // after the key
  } steps[] = {
      {Qt::Key_Left, {}, {0, 0}},  // already at the edge
      {Qt::Key_Right, {}, {48, 0}},     {Qt::Key_Right, {}, {96, 0}},      {Qt::Key_Down, {}, {96, 48}},
      {Qt::Key_PageDown, {}, {96, 48 + page}}, {Qt::Key_Up, {}, {96, page}}, {Qt::Key_PageUp, {}, {96, 0}},
      {Qt::Key_Left, {}, {48, 0}},
      {Qt::Key_Right, Qt::ControlModifier, {48, 0}},  // a window command, not a scroll
  };
  for (const Step& s : steps) {
    QTest::keyClick(&canvas, s.key, s.modifiers);
    EXPECT_EQ(canvas.scrollPosition(), s.scroll) << QKeySequence(s.key).toString().toStdString();
  }
}
