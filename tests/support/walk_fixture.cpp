/*
 * Drives the walker over a LineList and reads the recording surface back: draw replaces the list,
 * redraw clears and repaints, and the queries filter recorded calls or copy the walker's points
 * and hit boxes.
 */
#include "support/walk_fixture.h"

TestPass& TestPass::draw(const QStringList& lines, int selected) {
  list = LineList(lines, selected);
  return redraw();
}

TestPass& TestPass::redraw() {
  // Clearing first leaves only this pass's calls for the queries.
  surface.clear();
  walker.DrawDiagram(list, false);
  return *this;
}

std::vector<RecordedOp> TestPass::ops(RecordedOp::Kind kind) const {
  std::vector<RecordedOp> out;
  for (const RecordedOp& op : surface.ops())
    if (op.kind == kind) out.push_back(op);
  return out;
}

std::vector<Segment> TestPass::segments() const {
  std::vector<Segment> out;
  for (const RecordedOp& op : ops(RecordedOp::Kind::Line)) out.emplace_back(op.a, op.b);
  return out;
}

std::vector<RecordedOp> TestPass::texts() const { return ops(RecordedOp::Kind::Text); }

std::vector<QPoint> TestPass::points() const {
  std::vector<QPoint> out;
  for (int i = 0; i < walker.publishedPointCount(); ++i) out.push_back(walker.point(i));
  return out;
}

HitBox TestPass::box(int line) const {
  for (const RecordedHitBox& b : walker.passHitBoxes())
    if (b.line == line) return b.box;
  // A line with no recorded box gives a default HitBox; the first match wins.
  return {};
}
