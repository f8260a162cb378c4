// What a drawing pass reads: the lines, each line's check mark and the
// selected line. The editor adapts its list; tools and tests use LineList.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class ObjectListSource {
 public:
  virtual ~ObjectListSource() = default;
  virtual int lineCount() const = 0;
  virtual QString line(int index) const = 0;
  virtual bool isChecked(int index) const = 0;
  virtual int selectedLine() const = 0;  // -1 when none
};

class LineList : public ObjectListSource {
 public:
  LineList() = default;
  explicit LineList(QStringList lines, int selected = -1) : lines_(std::move(lines)), selected_(selected) {}

  int lineCount() const override { return int(lines_.size()); }
  QString line(int index) const override { return lines_.at(index); }
  bool isChecked(int index) const override {
    return index >= int(unchecked_.size()) || !unchecked_[std::size_t(index)];
  }
  int selectedLine() const override { return selected_; }

  QStringList& lines() { return lines_; }
  void setSelected(int line) { selected_ = line; }
  void setChecked(int index, bool checked) {
    if (index >= int(unchecked_.size())) unchecked_.resize(std::size_t(index) + 1, false);
    unchecked_[std::size_t(index)] = !checked;
  }

 private:
  QStringList lines_;
  std::vector<bool> unchecked_;
  int selected_ = -1;
};
