// `Panel3`: the search line with its buttons and the two tabs, "Navigator"
// with the document tree `tw` and "Liste" with the check list `ObjectMemo`.
// The buttons' commands are connected by the list commands; the panel only
// enables "Filter" and "Invers Filter" while there is a search text.
#pragma once

#include <QWidget>

#include "editing/object_list_model.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class ObjectMemo;

class ListPanel : public QWidget {
  Q_OBJECT

 public:
  ListPanel(ObjectListModel& model, QWidget* parent = nullptr);

  QLineEdit* FindPipeEdit;
  QPushButton* MarkAllButton;
  QPushButton* Button5;  // "Merk Ingen"
  QPushButton* FilterButton;
  QPushButton* InversFilterButton;
  QToolButton* MoveBackButton;
  QToolButton* MoveForwardButton;
  QTabWidget* tabs;
  QTreeWidget* tw;
  ObjectMemo* objectMemo;
};
