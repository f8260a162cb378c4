/*
 * Keeps a stack of points where each entry lasts for two coordinate reads: readX and readY return
 * the newest entry, and the second read of either pops it. A push or clear starts the count again.
 */
#include "render/set_point_stack.h"

void SetPointStack::clear() {
  entries_.clear();
  readCount_ = 0;
}

void SetPointStack::push(QPoint p) {
  entries_.push_back(p);
  readCount_ = 0;
}

std::optional<QPoint> SetPointStack::top() {
  if (entries_.empty()) return std::nullopt;
  return entries_.back();
}

void SetPointStack::countRead() {
  if (++readCount_ >= 2) {
    entries_.pop_back();
    readCount_ = 0;
  }
}

std::optional<int> SetPointStack::readX() {
  const auto p = top();
  if (!p) return std::nullopt;
  countRead();
  return p->x();
}

std::optional<int> SetPointStack::readY() {
  const auto p = top();
  if (!p) return std::nullopt;
  countRead();
  return p->y();
}
