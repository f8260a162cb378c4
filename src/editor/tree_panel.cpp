#include "editor/tree_panel.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include "editing/document_tree.h"
#include "editing/object_list_model.h"

namespace {

constexpr int kLineRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;

}  // namespace

TreePanel::TreePanel(QTreeWidget& tw, const ObjectListModel& model, QObject* parent)
    : QObject(parent), tw_(tw), model_(model) {
  setObjectName(QStringLiteral("TreePanel"));
  tw_.setEditTriggers(QAbstractItemView::NoEditTriggers);
  tw_.setSelectionBehavior(QAbstractItemView::SelectRows);
  tw_.setSelectionMode(QAbstractItemView::ExtendedSelection);
  tw_.setAllColumnsShowFocus(true);
  tw_.setIndentation(19);
  connect(&tw_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { nodeClicked(item); });
}

void TreePanel::RefreshTree() {
  const std::vector<TreeNode> tree = buildTree(model_.lines());
  // The items are made apart from the view and handed over at once, so the
  // view lays out once and not once per node.
  std::vector<QTreeWidgetItem*> nodes;
  nodes.reserve(tree.size());
  for (const TreeNode& n : tree) {
    auto* item = n.parent < 0 ? new QTreeWidgetItem(QStringList{n.text})
                              : new QTreeWidgetItem(nodes[std::size_t(n.parent)], QStringList{n.text});
    item->setData(0, kLineRole, n.line);
    item->setData(0, kKindRole, int(n.kind));
    nodes.push_back(item);
  }
  const QSignalBlocker blocker(&tw_);
  tw_.setUpdatesEnabled(false);
  tw_.clear();
  // The first level shows; groups and branches open on demand or when
  // their node is selected, so a large document is not laid out whole.
  if (!nodes.empty()) {
    tw_.addTopLevelItem(nodes.front());
    nodes.front()->setExpanded(true);
  }
  tw_.setUpdatesEnabled(true);
  nodes_ = std::move(nodes);
  ++rebuilds_;
  setTreeIndex(model_.selectedLine());
}

QTreeWidgetItem* TreePanel::nodeOfLine(int line) const {
  const int node = treeNodeOfLine(line);
  if (line < 0 || node >= int(nodes_.size())) return nullptr;
  return nodes_[std::size_t(node)];
}

void TreePanel::setTreeIndex(int line) {
  const QSignalBlocker blocker(&tw_);
  QTreeWidgetItem* item = nodeOfLine(line);
  if (!item) {
    tw_.clearSelection();
    return;
  }
  tw_.setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
  tw_.scrollToItem(item);
}

void TreePanel::nodeClicked(QTreeWidgetItem* item) {
  if (!item || tw_.selectedItems().size() > 1) return;
  switch (TreeNodeKind(item->data(0, kKindRole).toInt())) {
    case TreeNodeKind::TitleFields: emit titleFieldsClicked(); break;
    case TreeNodeKind::PrintSettings: emit printSettingsClicked(); break;
    default: break;
  }
  const int line = item->data(0, kLineRole).toInt();
  if (line >= 0 && line < model_.lineCount()) emit lineClicked(line);
}
