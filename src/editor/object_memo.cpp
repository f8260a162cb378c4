/*
 * Shows the object list model as a list view and keeps the model's selected line and the view's
 * current row in step in both directions. A following_ flag, set while the view follows the model,
 * stops the row change from being written back.
 */
#include "editor/object_memo.h"

ObjectMemo::ObjectMemo(ObjectListModel& model, QWidget* parent) : QListView(parent), model_(model) {
  setObjectName(QStringLiteral("ObjectMemo"));
  // One height for every row lets a list of 100 000 lines open at once.
  setUniformItemSizes(true);
  setLayoutMode(QListView::Batched);
  setBatchSize(2000);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setModel(&model);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    // Set only inside showSelection, so the model's own change is not echoed back to it.
    if (following_) return;
    model_.setSelectedLine(current.isValid() ? current.row() : -1);
  });
  connect(&model, &ObjectListModel::selectionChanged, this, &ObjectMemo::showSelection);
  // A reset drops the view's selection, so the model's line is selected again.
  connect(&model, &QAbstractItemModel::modelReset, this, [this] { showSelection(model_.selectedLine()); });
}

void ObjectMemo::showSelection(int line) {
  following_ = true;
  if (line < 0) {
    selectionModel()->clear();
  } else {
    const QModelIndex index = model_.index(line);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
  }
  following_ = false;
}
