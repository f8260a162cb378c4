// The editor's main menu: every item with its caption and shortcut, made in
// one table so the captions read as the user sees them. Items are found by
// their id; the window and the panels connect to them. An item whose command
// is not wired yet stays disabled.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class EditorMenus : public QObject {
  Q_OBJECT

 public:
  EditorMenus(QMenuBar* bar, QWidget* window);

  // The item of the id ("open", "save", "rotate", ...); never null for an id
  // of the table.
  QAction* action(const QString& id) const;
  // The item with this caption (for tests and the screenshot option), the
  // "&" marks of mnemonics ignored on both sides; null when there is none.
  QAction* actionByCaption(const QString& caption) const;
  // The menu of this title, "&" marks ignored ("Vis" and "&Vis" alike).
  QMenu* menu(const QString& title) const;
  // Connects the item and enables it.
  template <typename F>
  void wire(const QString& id, QObject* receiver, F slot);

 private:
  QHash<QString, QAction*> actions_;
  QHash<QString, QMenu*> menus_;
};

#include <QAction>

template <typename F>
void EditorMenus::wire(const QString& id, QObject* receiver, F slot) {
  QAction* a = action(id);
  a->setEnabled(true);
  connect(a, &QAction::triggered, receiver, slot);
}
