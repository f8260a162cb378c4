// The set-point stack: POINT objects push the pen position; one XPOS:POINT
// and one YPOS:POINT read together use up the newest entry.
#pragma once

#include <QPoint>
#include <optional>
#include <vector>

class SetPointStack {
 public:
  void clear();
  void push(QPoint p);
  // The newest entry's x (or y); every read counts, and the second read pops
  // the entry. Nothing when the stack is empty.
  std::optional<int> readX();
  std::optional<int> readY();
  int size() const { return int(entries_.size()); }

 private:
  std::optional<QPoint> top();
  void countRead();

  std::vector<QPoint> entries_;
  int readCount_ = 0;
};
