// The "Navigator" tab: the document tree `tw`, rebuilt from the lines with
// buildTree. It holds nothing of its own beyond each node's line index and
// kind. A click on a line's node asks for that line to be selected; the
// nodes of the title fields and of the print settings ask for their windows.
#pragma once

#include <QObject>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class ObjectListModel;

class TreePanel : public QObject {
  Q_OBJECT

 public:
  TreePanel(QTreeWidget& tw, const ObjectListModel& model, QObject* parent = nullptr);

  // Rebuilds the tree from the lines and selects the selected line's node.
  void RefreshTree();
  // Selects the node that stands for the line (none for -1).
  void setTreeIndex(int line);
  int rebuilds() const { return rebuilds_; }
  // The node of a line, for tests and pictures (null when there is none).
  QTreeWidgetItem* nodeOfLine(int line) const;

 signals:
  void lineClicked(int line);
  void titleFieldsClicked();
  void printSettingsClicked();

 private:
  void nodeClicked(QTreeWidgetItem* item);

  QTreeWidget& tw_;
  const ObjectListModel& model_;
  std::vector<QTreeWidgetItem*> nodes_;  // in top-to-bottom order: node i + 1 is line i
  int rebuilds_ = 0;
};
