// `CategoryPanelGroup1`: the two category panels of the object's properties,
// "Eigenskaper" (`PropertyPanel`) and "Røyrstrekk" (`PipePanel`), one above
// the other in a scrolling column of fixed width.
#pragma once

#include <QScrollArea>

class CategoryPanel;

class PropertyGroup : public QScrollArea {
  Q_OBJECT

 public:
  static constexpr int kWidth = 320;

  explicit PropertyGroup(QWidget* parent = nullptr);

  CategoryPanel* PropertyPanel;
  CategoryPanel* PipePanel;
};
