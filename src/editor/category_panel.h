// A collapsible category panel: a caption bar that folds the content away
// and out again ("Eigenskaper", "Røyrstrekk").
#pragma once

#include <QWidget>

class QToolButton;
class QVBoxLayout;

class CategoryPanel : public QWidget {
  Q_OBJECT

 public:
  CategoryPanel(const QString& caption, QWidget* parent = nullptr);

  // The panel's own controls go here.
  QWidget* content() const { return content_; }
  bool isCollapsed() const { return collapsed_; }
  void setCollapsed(bool collapsed);

 signals:
  void collapsedChanged(bool collapsed);

 private:
  QToolButton* header_;
  QWidget* content_;
  bool collapsed_ = false;
};
