// The steps of the monkey: each does one thing a user does, through the
// real widgets (mouse and key events, the buttons' own clicks, text set in
// the fields), and says what it did for the run's trace.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWheelEvent>

#include "editor/button_panel.h"
#include "editor/canvas.h"
#include "editor/drawing_data_fields_form.h"
#include "editor/editor_menus.h"
#include "editor/list_panel.h"
#include "editor/object_editor.h"
#include "editor/object_memo.h"
#include "editor/palette_box.h"
#include "editor/pipe_draw_form.h"
#include "editor/property_panel.h"
#include "editor/title_print_windows.h"
#include "editor/tool_panel.h"
#include "monkey/monkey.h"
#include "suite_ui/editor_form.h"

namespace {

// Items that work on the document as it is; those that replace it come
// less often (documentCommand), so that edits pile up.
const QStringList kMenuItems{
    "save",        "saveAs",       "editText",      "titleFields",  "print",          "rotate",
    "mirror",      "bitmap",       "pumpLine",      "intake",       "exchanger",      "legend",
    "pipeDimensions", "numberAll", "numberPipes",   "deleteNumbers", "tfm",           "blockCopy",
    "blockPaste",  "blockCut",     "showList",      "showProperties", "showSymbols",  "showHint",
    "update",      "toggleFilter", "translucent",   "darkTheme",    "pickWindow",     "importDiagram",
    "removeImported", "toggleImported"};
const QStringList kDocumentItems{"open", "new", "reload", "quit"};

// Builds one mouse event with the point in the widget's own coordinates and on the screen, and
// delivers it with sendEvent, so the widget has handled it before the call returns.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, modifiers,
                    QPointingDevice::primaryPointingDevice());
  QApplication::sendEvent(widget, &event);
}

// A press and a release at one place, as a click.
void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The QPointer turns null if the widget is destroyed during the press.
  QPointer<QWidget> guard(widget);
  sendMouse(widget, QEvent::MouseButtonPress, at, button, button, modifiers);
  // What the press did may have closed or deleted the widget.
  if (guard) sendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

// The widget a user reaches at a point of `top`.
void clickInside(QWidget* top, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  // childAt gives the deepest child under the point, or null where only `top` lies; the point is
  // then mapped into the chosen widget's coordinates.
  QWidget* target = top->childAt(at);
  if (!target) target = top;
  click(target, target->mapFrom(top, at), button, modifiers);
}

QString buttonName(const QAbstractButton* b) {
  return b->objectName().isEmpty() ? b->text() : b->objectName();
}

// Keeps what a user could act on: isVisible is true only when the widget and all its parents are
// shown, and disabled widgets are dropped.
template <typename T>
QList<T*> usable(const QList<T*>& widgets) {
  QList<T*> out;
  for (T* w : widgets)
    if (w->isVisible() && w->isEnabled()) out << w;
  return out;
}

}  // namespace

// With `percent` in 100 odds, one of three sets is drawn (Ctrl, Shift, or both) and kept in held_;
// otherwise no keys, and held_ is left as it was.
Qt::KeyboardModifiers Monkey::randomModifiers(int percent) {
  if (!random_.chance(percent)) return Qt::NoModifier;
  static const std::vector<Qt::KeyboardModifiers> choices{Qt::ControlModifier, Qt::ShiftModifier,
                                                          Qt::ControlModifier | Qt::ShiftModifier};
  held_ = random_.pick(choices);
  return held_;
}

QWidget* Monkey::visiblePopup() const { return QApplication::activePopupWidget(); }

QString Monkey::clickWidget(QWidget* widget, const QString& name, Qt::MouseButton button) {
  const Qt::KeyboardModifiers modifiers = randomModifiers(15);
  click(widget, widget->rect().center(), button, modifiers);
  return modifiers ? name + QStringLiteral(" with keys held") : name;
}

// An empty list returns `none` without drawing from the random source; otherwise each button has
// the same chance.
QString Monkey::clickOneOf(const QList<QAbstractButton*>& buttons, const QString& none) {
  if (buttons.isEmpty()) return none;
  QAbstractButton* b = buttons.value(random_.below(int(buttons.size())));
  return clickWidget(b, buttonName(b));
}

// A disabled action is not triggered, yet it still counts as the step and is named with
// "(disabled)".
QString Monkey::menuItem() {
  const QString id = random_.pick(kMenuItems);
  QAction* action = form_->menus().action(id);
  if (!action->isEnabled()) return id + QStringLiteral(" (disabled)");
  action->trigger();
  return id;
}

QString Monkey::documentCommand() {
  const QString id = random_.pick(kDocumentItems);
  form_->menus().action(id)->trigger();
  return id;
}

// The usable buttons of both panels go into one list, so each has the same chance.
QString Monkey::toolbarButton() {
  QList<QAbstractButton*> buttons = usable(form_->buttonPanel().findChildren<QAbstractButton*>());
  buttons << usable(form_->toolPanel().findChildren<QAbstractButton*>());
  return clickOneOf(buttons, QStringLiteral("no button shown"));
}

QString Monkey::toolbarSlider() {
  ButtonPanel& bar = form_->buttonPanel();
  if (!bar.isVisible()) return QStringLiteral("toolbar hidden");
  switch (random_.below(3)) {
    case 0: {
      QSlider* zoom = bar.TrackBar1;
      // The value is set straight on the slider, anywhere from minimum to maximum inclusive;
      // between() widens the span by one, so a 10..400 slider draws below(391).
      zoom->setValue(random_.between(zoom->minimum(), zoom->maximum()));
      return QStringLiteral("zoom %1").arg(zoom->value());
    }
    case 1: {
      auto* text = bar.findChild<QSlider*>(QStringLiteral("TextPosL"));
      if (!text || !text->isEnabled()) return QStringLiteral("text slider not there");
      text->setValue(random_.between(text->minimum(), text->maximum()));
      return QStringLiteral("text slider %1").arg(text->value());
    }
    default:
      bar.TextModeCombo->setCurrentIndex(random_.below(bar.TextModeCombo->count()));
      return QStringLiteral("text mode %1").arg(bar.TextModeCombo->currentIndex());
  }
}

// Three times in four the press aims at a recorded hit box when there are any; otherwise it lands
// at a random viewport point.
QString Monkey::canvasPress() {
  DiagramCanvas& canvas = form_->canvas();
  QWidget* view = canvas.viewport();
  // Drawn first, so that the hit boxes read next belong to the picture as it now stands.
  canvas.flushRedraw();
  const std::vector<RecordedHitBox>& boxes = canvas.walker().passHitBoxes();
  QPoint at(random_.below(view->width()), random_.below(view->height()));
  QString what = QStringLiteral("anywhere");
  if (!boxes.empty() && random_.chance(75)) {
    const RecordedHitBox& box = random_.pick(boxes);
    // Hit boxes are in content coordinates: a box from (10,20) to (30,40) aims at (20,30), moved
    // up to two pixels each way.
    const QPoint target = (box.box.min + box.box.max) / 2 + QPoint(random_.between(-2, 2), random_.between(-2, 2));
    // Scrolled into view first, as a user would.
    if (!QRect(canvas.scrollPosition(), view->size()).contains(target))
      canvas.setScrollPosition(target - QPoint(view->width() / 2, view->height() / 2));
    // A box outside the scrollable area cannot be reached.
    if (view->rect().contains(target - canvas.scrollPosition())) {
      // Subtracting the scroll position gives the viewport point: with a 400 by 300 view and
      // target (1000,800), an unclamped scroll goes to (800,650) and the press lands at (200,150).
      at = target - canvas.scrollPosition();
      what = QStringLiteral("line %1").arg(box.line);
    }
  }
  const Qt::MouseButton button = random_.chance(75) ? Qt::LeftButton : Qt::RightButton;
  const Qt::KeyboardModifiers modifiers = randomModifiers(10);
  sendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, modifiers);
  click(view, at, button, modifiers);
  return QStringLiteral("%1 press on %2 at %3,%4")
      .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"), what)
      .arg(at.x())
      .arg(at.y());
}

QString Monkey::canvasWheel() {
  QWidget* view = form_->canvas().viewport();
  const QPoint at(random_.below(view->width()), random_.below(view->height()));
  // Angle deltas are in eighths of a degree: 120 is one wheel notch, 60 half of one, 720 six at
  // once, and a negative value turns the other way.
  const int delta = random_.pick(std::vector<int>{-240, -120, -60, 60, 120, 240, 720});
  const Qt::KeyboardModifiers modifiers = randomModifiers(40);
  const bool sideways = random_.chance(15);
  // Only an angle delta is given, with no pixel delta; sideways puts it on the x axis, otherwise
  // on y.
  QWheelEvent event(at, view->mapToGlobal(at), QPoint(), sideways ? QPoint(delta, 0) : QPoint(0, delta),
                    Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &event);
  return QStringLiteral("wheel %1%2%3").arg(delta).arg(sideways ? QStringLiteral(" sideways") : QString(),
                                                       modifiers ? QStringLiteral(" with keys held") : QString());
}

// Pans with the middle button: a press, one to four moves, and a release where the last move
// ended.
QString Monkey::canvasDrag() {
  QWidget* view = form_->canvas().viewport();
  QPoint at(random_.below(view->width()), random_.below(view->height()));
  sendMouse(view, QEvent::MouseButtonPress, at, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
  for (int i = random_.between(1, 4); i > 0; --i) {
    // The moves add up and are not kept inside the viewport, so the point can go negative or past
    // the edge, e.g. (10,10) then (-250,40).
    at += QPoint(random_.between(-300, 300), random_.between(-300, 300));
    sendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
  }
  sendMouse(view, QEvent::MouseButtonRelease, at, Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
  return QStringLiteral("middle drag to %1,%2").arg(at.x()).arg(at.y());
}

// Aims at a hit box centre 85 times in 100, without the canvas's jitter.
QString Monkey::palettePress() {
  PaletteBox* palette = form_->toolPanel().MenuPaintBox;
  if (!palette->isVisible()) return QStringLiteral("palette hidden");
  // The first look at it draws it, so that its boxes are known.
  palette->sampleAt(QPoint(0, 0));
  const std::vector<RecordedHitBox>& boxes = palette->walker().passHitBoxes();
  QPoint at(random_.below(palette->width()), random_.below(palette->height()));
  if (!boxes.empty() && random_.chance(85)) {
    const RecordedHitBox& box = random_.pick(boxes);
    at = (box.box.min + box.box.max) / 2;
  }
  click(palette, at, Qt::LeftButton, randomModifiers(10));
  // The sample is read at the same point after the click; its slot goes into the trace, or
  // "between samples" where there is none.
  const auto sample = palette->sampleAt(at);
  return sample ? QStringLiteral("sample %1").arg(sample->slot) : QStringLiteral("between samples");
}

QString Monkey::toolPanelEdit() {
  ToolPanel& tools = form_->toolPanel();
  if (!tools.isVisible()) return QStringLiteral("tool panel hidden");
  switch (random_.below(3)) {
    case 0: return clickWidget(tools.PipeBefore, QStringLiteral("PipeBefore"));
    case 1: return clickWidget(tools.PipeAfter, QStringLiteral("PipeAfter"));
    default: return typeInto(tools.StdLength, QStringLiteral("StdLength"));
  }
}

QString Monkey::typeInto(QLineEdit* edit, const QString& name) {
  const QString text = random_.fieldText();
  // Half the time the text is set with no key events; otherwise the field gets focus, Ctrl+A
  // selects everything and the typed keys replace it.
  if (random_.chance(50)) {
    edit->setText(text);
  } else {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    // Typing nothing would leave the selection in place, so Delete clears it, ending with an empty
    // field as setText("") would.
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
  }
  // The trace shows the field's text after the edit, not the drawn text.
  return QStringLiteral("%1 = \"%2\"").arg(name, edit->text());
}

// Picks one visible, enabled control from a fixed list of the object editor's property fields,
// each with the same chance.
QString Monkey::panelEdit() {
  PropertyFields& f = form_->objectEditor().fields();
  QList<QWidget*> fields;
  for (QLineEdit* e : usable(f.findChildren<QLineEdit*>())) fields << e;
  const QList<QWidget*> controls{f.TypeCombo, f.DirectionCombo, f.ColorCombo, f.ePen, f.BackgroundCombo,
                                 f.LineCombo, f.PositionCombo, f.UnitCombo, f.ScaleCombo, f.cWhiteSpace,
                                 f.cMirrored, f.cImported, f.eLen, f.TextEdit, f.eTextFontSize, f.LabelEdit,
                                 f.ePos, f.eX, f.eY, f.eXREF, f.eSystem, f.eDept, f.eDia, f.eSDR, f.eLength,
                                 f.eFlow, f.eProductCode, f.eDN, f.ePipeNO, f.ePipeLine, f.ePosNo,
                                 f.eProductDescription};
  const QList<QWidget*> shown = usable(controls);
  if (shown.isEmpty()) return QStringLiteral("panel hidden");
  QWidget* control = shown.value(random_.below(int(shown.size())));
  const QString name = control->objectName();
  // Line edits get typing and check boxes a click; anything else in the list is handled as a combo
  // box.
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return typeInto(edit, name);
  if (auto* box = qobject_cast<QCheckBox*>(control)) return clickWidget(box, name);
  auto* combo = qobject_cast<QComboBox*>(control);
  // An editable combo gets typed text 30 times in 100; otherwise an item is chosen by index.
  if (combo->isEditable() && random_.chance(30)) {
    combo->setEditText(random_.fieldText());
    return QStringLiteral("%1 typed \"%2\"").arg(name, combo->currentText());
  }
  combo->setCurrentIndex(random_.below(combo->count()));
  return QStringLiteral("%1 = %2").arg(name, combo->currentText());
}

// The property fields' apply button is clicked only while it is visible.
QString Monkey::applyButton() {
  QAbstractButton* apply = form_->objectEditor().fields().ApplyButton;
  if (!apply->isVisible()) return QStringLiteral("Bruk hidden");
  return clickWidget(apply, QStringLiteral("Bruk"));
}

QString Monkey::pickButton() {
  PropertyFields& f = form_->objectEditor().fields();
  const QList<QAbstractButton*> picks =
      usable(QList<QAbstractButton*>{f.LenPickButton, f.PosPickButton, f.XPickButton, f.YPickButton});
  return clickOneOf(picks, QStringLiteral("no pick button shown"));
}

// A fifth of the time the step ticks a row, a tenth it right-clicks with a context menu, and
// otherwise it left-clicks, sometimes with keys held.
QString Monkey::listRow() {
  ListPanel& panel = form_->listPanel();
  ObjectMemo* memo = panel.objectMemo;
  if (!panel.isVisible()) return QStringLiteral("list hidden");
  // Brings the list's tab forward when another tab is shown.
  if (!memo->isVisible()) panel.tabs->setCurrentWidget(memo);
  const int rows = memo->model()->rowCount();
  if (rows == 0) return QStringLiteral("no rows");
  const int row = random_.below(rows);
  const QModelIndex index = memo->model()->index(row, 0);
  memo->scrollTo(index);
  const QRect rect = memo->visualRect(index);
  const int choice = random_.below(10);
  if (choice < 2) {
    // On the check mark.
    click(memo->viewport(), QPoint(rect.left() + random_.between(2, 20), rect.center().y()));
    return QStringLiteral("tick row %1").arg(row);
  }
  if (choice < 3) {
    click(memo->viewport(), rect.center(), Qt::RightButton);
    // A right press sent straight to the viewport does not raise a context menu by itself, so a
    // context-menu event is sent at the row's centre as well.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, rect.center(), memo->viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(memo->viewport(), &menu);
    return QStringLiteral("right press on row %1").arg(row);
  }
  click(memo->viewport(), rect.center(), Qt::LeftButton, randomModifiers(10));
  return QStringLiteral("row %1").arg(row);
}

// 35 times in 100 the search field gets text, followed by Return half of those times; otherwise a
// usable button of the list panel is clicked.
QString Monkey::listPanelEdit() {
  ListPanel& panel = form_->listPanel();
  if (!panel.isVisible()) return QStringLiteral("list hidden");
  if (random_.chance(35)) {
    QString done = typeInto(panel.FindPipeEdit, QStringLiteral("FindPipeEdit"));
    if (random_.chance(50)) {
      QTest::keyClick(panel.FindPipeEdit, Qt::Key_Return);
      done += QStringLiteral(" and Return");
    }
    return done;
  }
  const QList<QAbstractButton*> buttons = usable(panel.findChildren<QAbstractButton*>());
  return clickOneOf(buttons, QStringLiteral("no list button"));
}

QString Monkey::treeNode() {
  ListPanel& panel = form_->listPanel();
  if (!panel.isVisible()) return QStringLiteral("list hidden");
  QTreeWidget* tree = panel.tw;
  panel.tabs->setCurrentWidget(tree);
  std::vector<QTreeWidgetItem*> items;
  // The iterator visits every item, those under collapsed parents too, so any node can be drawn.
  for (QTreeWidgetItemIterator it(tree); *it; ++it) items.push_back(*it);
  if (items.empty()) return QStringLiteral("empty tree");
  QTreeWidgetItem* item = random_.pick(items);
  tree->scrollToItem(item);
  const QRect rect = tree->visualItemRect(item);
  const QString text = item->text(0);
  click(tree->viewport(), rect.center(), Qt::LeftButton, randomModifiers(10));
  return QStringLiteral("node \"%1\"").arg(text.left(40));
}

// One key from a fixed table goes to one of five targets: plain keys, Ctrl shortcuts, and Return
// with keys held.
QString Monkey::key() {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  static const std::vector<Key> keys{
      {Qt::Key_Up, {}},       {Qt::Key_Down, {}},     {Qt::Key_Home, {}},     {Qt::Key_End, {}},
      {Qt::Key_PageDown, {}}, {Qt::Key_PageUp, {}},   {Qt::Key_Space, {}},    {Qt::Key_Return, {}},
      {Qt::Key_Delete, {}},   {Qt::Key_Escape, {}},   {Qt::Key_Insert, {}},   {Qt::Key_Tab, {}},
      {Qt::Key_A, {}},        {Qt::Key_5, {}},        {Qt::Key_F5, {}},       {Qt::Key_Z, Qt::ControlModifier},
      {Qt::Key_S, Qt::ControlModifier},  {Qt::Key_P, Qt::ControlModifier},  {Qt::Key_N, Qt::ControlModifier},
      {Qt::Key_R, Qt::ControlModifier},  {Qt::Key_O, Qt::ControlModifier},  {Qt::Key_Q, Qt::ControlModifier},
      {Qt::Key_C, Qt::ControlModifier},  {Qt::Key_V, Qt::ControlModifier},  {Qt::Key_Return, Qt::ShiftModifier},
      {Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier},            {Qt::Key_Return, Qt::AltModifier},
      {Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier},              {Qt::Key_U, Qt::ShiftModifier | Qt::ControlModifier},
      {Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier},
  };
  form_->activateWindow();
  // The focus widget may be null or any widget at all; a null or hidden choice falls back to the
  // form itself.
  const QList<QWidget*> targets{form_->listPanel().objectMemo, form_->canvas().viewport(), form_->listPanel().tw,
                                QApplication::focusWidget(), form_.get()};
  QWidget* target = targets.value(random_.below(int(targets.size())));
  if (!target || !target->isVisible()) target = form_.get();
  const Key& k = random_.pick(keys);
  held_ = k.modifiers;
  QTest::keyClick(target, k.key, k.modifiers);
  // The trace names the keys in QKeySequence form, e.g. "Ctrl+S", and the target's object name,
  // which may be empty.
  return QStringLiteral("%1 to %2").arg(QKeySequence(QKeyCombination(k.modifiers, k.key)).toString(), target->objectName());
}

QString Monkey::titleFieldEdit() {
  TDrawingDataFieldsForm& fields = form_->titlePrint().drawingDataFields();
  if (!fields.isVisible()) return QStringLiteral("title fields not shown");
  const QList<QLineEdit*> edits = usable(fields.findChildren<QLineEdit*>());
  if (edits.isEmpty()) return QStringLiteral("no title field");
  QLineEdit* edit = edits.value(random_.below(int(edits.size())));
  return typeInto(edit, edit->objectName());
}

// The text window on the diagram file: a line typed, or saved, opened again.
QString Monkey::textWindowEdit() {
  TEditorForm* window = textEditorWindow();
  if (!window || !window->isVisible()) return QStringLiteral("text window not shown");
  // Saves a quarter of the time, opens a quarter of the time, and types the other half.
  switch (random_.below(4)) {
    case 0: window->LagreTilDiskClick(); return QStringLiteral("Lagre til disk");
    case 1: window->OpneFilClick(); return QStringLiteral("Opne fil");
    default: {
      // A QTextDocument always has at least one block, so the drawn block number is valid; the
      // cursor sits at the start of that line.
      QTextCursor cursor(window->Memo1->document()->findBlockByNumber(random_.below(window->Memo1->blockCount())));
      const QString text = random_.chance(50) ? random_.fieldText() : QStringLiteral("\n");
      cursor.insertText(text);
      return QStringLiteral("typed \"%1\" at line %2").arg(text, QString::number(cursor.blockNumber()));
    }
  }
}

// Closes each visible top-level window other than the form and popups, with 60 in 100 odds, and
// lists their object names.
QString Monkey::closeWindows() {
  QStringList closed;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // The chance is tested last, so only windows that could be closed use up a number from the
    // seeded sequence.
    if (w == form_.get() || !w->isVisible() || w->windowType() == Qt::Popup || !random_.chance(60)) continue;
    closed << w->objectName();
    w->close();
  }
  return closed.isEmpty() ? QStringLiteral("nothing") : closed.join(QStringLiteral(", "));
}

// A menu gets one of its actions; any other popup gets Escape 15 times in 100, or else a click at
// a random point inside it.
QString Monkey::popupChoice() {
  QWidget* popup = visiblePopup();
  if (auto* menu = qobject_cast<QMenu*>(popup)) {
    QList<QAction*> actions;
    for (QAction* a : menu->actions()) {
      // An entry that opens a submenu is replaced by that submenu's actions, one level deep.
      if (a->menu()) actions << a->menu()->actions();
      else if (!a->isSeparator() && a->isEnabled()) actions << a;
    }
    // The menu is hidden before any action runs, so no action runs with the popup still open; 10
    // times in 100 the menu is only closed.
    menu->hide();
    if (actions.isEmpty() || random_.chance(10)) return QStringLiteral("menu closed");
    QAction* a = actions.value(random_.below(int(actions.size())));
    a->trigger();
    return QStringLiteral("menu item \"%1\"").arg(a->text());
  }
  if (random_.chance(15)) {
    QTest::keyClick(popup, Qt::Key_Escape);
    return QStringLiteral("Escape on %1").arg(popup->objectName());
  }
  const QPoint at(random_.below(popup->width()), random_.below(popup->height()));
  clickInside(popup, at, Qt::LeftButton, randomModifiers(20));
  return QStringLiteral("press on %1 at %2,%3").arg(popup->objectName()).arg(at.x()).arg(at.y());
}
