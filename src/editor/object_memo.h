// `ObjectMemo`: the document's lines as a check list. It shows the object
// list model and keeps the model's selected line and its own current row in
// step; it never writes a line itself.
#pragma once

#include <QListView>

#include "editing/object_list_model.h"

class ObjectMemo : public QListView {
  Q_OBJECT

 public:
  ObjectMemo(ObjectListModel& model, QWidget* parent = nullptr);

 private:
  void showSelection(int line);

  ObjectListModel& model_;
  bool following_ = false;
};
