/*
 * Builds the list and canvas pop-up menu, connecting most items to ListCommands and keeping the
 * action pointers for the editor to connect the rest.
 */
#include "editor/object_popup_menu.h"

#include "editor/list_commands.h"
#include "editor/list_panel.h"
#include "editor/object_memo.h"
#include "editor/pipe_draw_form.h"
#include "suite_ui/editor_icons.h"

namespace {

// Adds an action and connects its trigger with the commands object as context, so the connection
// ends with that object; returns the action for the caller to keep.
template <typename Slot>
QAction* item(QMenu* menu, const QString& caption, ListCommands* commands, Slot slot) {
  QAction* a = menu->addAction(caption);
  QObject::connect(a, &QAction::triggered, commands, slot);
  return a;
}

// The caption with the letter at `at` marked as the key that picks it.
QString withMnemonic(QString caption, int at) { return caption.insert(at, QLatin1Char('&')); }

}  // namespace

ObjectPopupMenu::ObjectPopupMenu(ListCommands& commands, TPipeDrawForm& form) : QMenu(&form) {
  setObjectName(QStringLiteral("ObjectPopupMenu"));
  ListCommands* c = &commands;
  MoveBackItem = item(this, QStringLiteral("Flytt &tilbake"), c, [c] { c->moveLine(MoveDirection::Back); });
  MoveForwardItem = item(this, QStringLiteral("&Flytt fram"), c, [c] { c->moveLine(MoveDirection::Forward); });
  NewObjectItem = addAction(QStringLiteral("&Nytt objekt"));
  NewObjectItem->setEnabled(false);
  InsertCommentItem = item(this, QStringLiteral("Set inn &kommentar/blank linje"), c, &ListCommands::insertComment);
  EditCommentItem = item(this, QStringLiteral("&Rediger kommentar"), c, &ListCommands::editComment);
  DeleteItem = item(this, QStringLiteral("&Slett"), c, &ListCommands::deleteLine);
  EditTextLinesItem = addAction(QStringLiteral("Rediger tekst&linjer"));
  EditTextLinesItem->setEnabled(false);
  MarkMenu = addMenu(QStringLiteral("&Merk ..."));
  // Each property gets one item; the Points caption takes its key letter from its second
  // character, the others from their first.
  for (MarkProperty p : {MarkProperty::PositionChanges, MarkProperty::DirectionChanges, MarkProperty::OverlappingPipes,
                         MarkProperty::Points})
    item(MarkMenu, withMnemonic(markPropertyCaption(p), p == MarkProperty::Points ? 1 : 0), c,
         [c, p] { c->markBy(p); });
  // Only these four items get icons.
  const std::pair<QAction*, const char*> icons[] = {{MoveBackItem, "move-back"},
                                                    {MoveForwardItem, "move-forward"},
                                                    {NewObjectItem, "new-object"},
                                                    {DeleteItem, "delete-object"}};
  for (const auto& [action, icon] : icons) action->setIcon(editorIcon(QLatin1StringView(icon)));
  UndoItem = item(this, QStringLiteral("&Angre"), c, &ListCommands::undo);
  UndoItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
  // With WindowShortcut, Ctrl+Z works anywhere in the window holding the action, which the
  // addAction below makes the form.
  UndoItem->setShortcutContext(Qt::WindowShortcut);
  // The shortcut works in the whole window, whether the menu was opened or not.
  form.addAction(UndoItem);
  openFromList(form.listPanel().objectMemo);
}

void ObjectPopupMenu::popupAt(const QPoint& globalPosition) { popup(globalPosition); }

void ObjectPopupMenu::openFromList(ObjectMemo* memo) {
  memo->setContextMenuPolicy(Qt::CustomContextMenu);
  // The custom context menu signal gives the point in the viewport's coordinates, so it is mapped
  // from the viewport to the screen.
  connect(memo, &QWidget::customContextMenuRequested, this,
          [this, memo](const QPoint& at) { popupAt(memo->viewport()->mapToGlobal(at)); });
}
