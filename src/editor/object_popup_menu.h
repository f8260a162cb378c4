// The pop-up menu of the list `ObjectMemo` and of the canvas: moving the
// selected line, a new object, comments, deleting, the text lines of a text
// frame, ticking by property, and "Angre". The list opens it on its context
// menu; the canvas opens it through popupAt on a right press. "Angre" is
// also the window's Ctrl+Z.
#pragma once

#include <QMenu>

class ListCommands;
class ObjectMemo;
class TPipeDrawForm;

class ObjectPopupMenu : public QMenu {
  Q_OBJECT

 public:
  ObjectPopupMenu(ListCommands& commands, TPipeDrawForm& form);

  // Opens the menu at a position on the screen without waiting for it.
  void popupAt(const QPoint& globalPosition);

  QAction* MoveBackItem;       // "Flytt tilbake"
  QAction* MoveForwardItem;    // "Flytt fram"
  // "Nytt objekt": disabled until the property panel connects its NewObject
  // to it and enables it.
  QAction* NewObjectItem;
  QAction* InsertCommentItem;  // "Set inn kommentar/blank linje"
  QAction* EditCommentItem;    // "Rediger kommentar"
  QAction* DeleteItem;         // "Slett"
  // "Rediger tekstlinjer": disabled until the text-lines window connects to
  // it and enables it.
  QAction* EditTextLinesItem;
  QMenu* MarkMenu;             // "Merk ..."
  QAction* UndoItem;           // "Angre", Ctrl+Z

 private:
  void openFromList(ObjectMemo* memo);
};
