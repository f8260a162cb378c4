// The object list model as the drawing pass reads it.
#pragma once

#include "editing/object_list_model.h"
#include "render/object_list.h"

// Lets a drawing pass read the object list model through ObjectListSource by forwarding each call;
// isChecked reports the model's tick state.
class ModelListSource : public ObjectListSource {
 public:
  explicit ModelListSource(const ObjectListModel& model) : model_(model) {}
  int lineCount() const override { return model_.lineCount(); }
  QString line(int index) const override { return model_.line(index); }
  bool isChecked(int index) const override { return model_.isTicked(index); }
  int selectedLine() const override { return model_.selectedLine(); }

 private:
  // Held by reference, so the model must outlive this source.
  const ObjectListModel& model_;
};
