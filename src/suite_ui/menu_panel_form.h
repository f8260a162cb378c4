// TMenuPanelForm: the suite's pop-up menu panel, a small dark panel with a
// title and one button per entry. It is made once by the window that owns
// it and shown at a point; choosing an entry closes the panel before the
// entry's action runs, so an action may open dialogs of its own. A click
// outside the panel closes it without a choice.
#pragma once

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <functional>

struct MenuPanelEntry {
  QString caption;
  std::function<void()> action;
};

class TMenuPanelForm : public QWidget {
  Q_OBJECT

 public:
  TMenuPanelForm(const QString& title, const QList<MenuPanelEntry>& entries, QWidget* parent);

  // Shows the panel with its top left corner at the point (screen).
  void popUp(const QPoint& at);
  // The button of the entry with this caption, or nullptr.
  QPushButton* entryButton(const QString& caption) const;
  void setEntryEnabled(const QString& caption, bool enabled);

  QLabel* TitleLabel;

 private:
  QList<QPushButton*> buttons_;
};
