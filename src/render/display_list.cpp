/*
 * Records each drawing call as a Command. A Command holds its points and an index into a run of
 * pen, brush and font states in which equal neighbours are stored once. Text and picture calls
 * also hold an index into the string store. Each command is filed under the 512-pixel grid buckets
 * that its painted reach covers, and calls spanning more than 64 buckets go to a separate list
 * that every replay scans. replay collects candidates from the buckets the visible rectangle
 * touches plus that list, puts them back in recording order, and tests each against the visible
 * rectangle before drawing it.
 */
#include "render/display_list.h"

#include <algorithm>

#include "render/drawn_extent.h"

namespace {

constexpr int kBucketSize = 512;
constexpr qint64 kMaxBucketsPerCall = 64;

// Rounds toward negative infinity, so buckets never straddle zero: 511 gives 0, 512 gives 1, -1
// gives -1, -512 gives -1 and -513 gives -2. Plain division would put -511..511 all in bucket 0.
int bucketOf(int coordinate) { return coordinate >= 0 ? coordinate / kBucketSize : -1 - (-1 - coordinate) / kBucketSize; }
// The row goes in the high 32 bits and the column's unsigned 32-bit pattern in the low bits, so a
// negative column cannot spill into the row bits and distinct pairs give distinct keys.
qint64 bucketKey(int column, int row) { return (qint64(row) << 32) ^ qint64(quint32(column)); }

}  // namespace

DisplayList::DisplayList(Surface& measuring, QSize pageSize) : measuring_(measuring), pageSize_(pageSize) {
  // Starts from the measuring surface's size so that recorded and measured text agree before any
  // font call.
  state_.fontSize = measuring.fontSize();
}

void DisplayList::setFontSize(int points) {
  state_.fontSize = points;
  // Size and boldness go on to the measuring surface so that textWidth and textHeight answer for
  // the font in force when the call is recorded.
  measuring_.setFontSize(points);
}

void DisplayList::setFontBold(bool bold) {
  state_.bold = bold;
  measuring_.setFontBold(bold);
}

int DisplayList::stateIndex() {
  // Appends only when the state differs from the last one stored. A run of calls with one state
  // shares an index. A state that returns to an earlier value, but not the last stored one, is
  // stored again.
  if (states_.empty() || !(states_.back() == state_)) states_.push_back(state_);
  return int(states_.size()) - 1;
}

void DisplayList::record(Kind kind, const QRect& piece, bool stroked, QPoint a, QPoint b, QPoint c, QPoint d,
                         int text) {
  // The extent takes the bare geometry, without the pen and antialiasing margin.
  extent_.add(piece);
  // Strokes widen by the pen width, at least 1, plus 2 pixels. A rectangle (0,0)-(100,50) with pen
  // width 3 gets reach (-5,-5)-(105,55). Fills and text widen by 2 only.
  const QRect reach = drawnReach(piece, stroked ? std::max(state_.penWidth, 1) : 0);
  // Taken before the push, so it is the new command's position in commands_.
  const int index = int(commands_.size());
  commands_.push_back({kind, stateIndex(), a, b, c, d, text, reach});
  const int c0 = bucketOf(reach.left()), c1 = bucketOf(reach.right());
  const int r0 = bucketOf(reach.top()), r1 = bucketOf(reach.bottom());
  // A reach spanning 0..5000 both ways covers 10 × 10 = 100 buckets, more than 64, so it goes to
  // large_. A reach spanning 0..4095 by 0..511 covers 8 buckets and is filed. The cast keeps the
  // product in 64 bits.
  if (qint64(c1 - c0 + 1) * (r1 - r0 + 1) > kMaxBucketsPerCall) {
    large_.push_back(index);
    return;
  }
  for (int r = r0; r <= r1; ++r)
    for (int col = c0; col <= c1; ++col) buckets_[bucketKey(col, r)].push_back(index);
}

// The line starts at the current position, which then moves to the end so the next lineTo
// continues from there. moveTo records nothing, and draw replays each line with its own moveTo, so
// a line drawn alone still starts in the right place.
void DisplayList::lineTo(int x, int y) {
  const QPoint from = position_;
  position_ = {x, y};
  record(Kind::Line, drawnPiece(from, position_), true, from, position_);
}

void DisplayList::rectangle(int x1, int y1, int x2, int y2) {
  record(Kind::Rect, drawnPiece({x1, y1}, {x2, y2}), true, {x1, y1}, {x2, y2});
}

void DisplayList::ellipse(int x1, int y1, int x2, int y2) {
  record(Kind::Ellipse, drawnPiece({x1, y1}, {x2, y2}), true, {x1, y1}, {x2, y2});
}

void DisplayList::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
  record(Kind::RoundRect, drawnPiece({x1, y1}, {x2, y2}), true, {x1, y1}, {x2, y2}, {w, h});
}

void DisplayList::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  record(Kind::Arc, drawnPiece({x1, y1}, {x2, y2}), true, {x1, y1}, {x2, y2}, {sx, sy}, {ex, ey});
}

void DisplayList::fillRect(int x1, int y1, int x2, int y2) {
  record(Kind::FillRect, drawnPiece({x1, y1}, {x2, y2}), false, {x1, y1}, {x2, y2});
}

void DisplayList::textOut(int x, int y, const QString& text) {
  // The string is stored before recording so that size() - 1 is its index. Picture file names
  // share this store.
  texts_.push_back(text);
  record(Kind::Text, textPiece({x, y}, textWidth(text), textHeight(text), false), false, {x, y}, {}, {}, {},
         int(texts_.size()) - 1);
}

void DisplayList::rotatedTextOut(int x, int y, const QString& text) {
  texts_.push_back(text);
  record(Kind::RotatedText, textPiece({x, y}, textWidth(text), textHeight(text), true), false, {x, y}, {}, {}, {},
         int(texts_.size()) - 1);
}

void DisplayList::stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) {
  texts_.push_back(pictureFile);
  record(Kind::Picture, drawnPiece({x1, y1}, {x2, y2}), false, {x1, y1}, {x2, y2}, {}, {}, int(texts_.size()) - 1);
}

// Sets every field, so the target ends up in the recorded state whatever it held before.
void DisplayList::applyState(Surface& t, const State& s) {
  t.setPenColor(s.pen);
  t.setPenWidth(s.penWidth);
  t.setPenStyle(s.penStyle);
  t.setBrushColor(s.brush);
  t.setBrushStyle(s.brushStyle);
  t.setFontColor(s.font);
  t.setFontSize(s.fontSize);
  t.setFontBold(s.bold);
}

void DisplayList::draw(Surface& t, const Command& c) const {
  switch (c.kind) {
    case Kind::Line:
      t.moveTo(c.a.x(), c.a.y());
      t.lineTo(c.b.x(), c.b.y());
      break;
    case Kind::Rect: t.rectangle(c.a.x(), c.a.y(), c.b.x(), c.b.y()); break;
    case Kind::Ellipse: t.ellipse(c.a.x(), c.a.y(), c.b.x(), c.b.y()); break;
    case Kind::RoundRect: t.roundRect(c.a.x(), c.a.y(), c.b.x(), c.b.y(), c.c.x(), c.c.y()); break;
    case Kind::Arc:
      t.arc(c.a.x(), c.a.y(), c.b.x(), c.b.y(), c.c.x(), c.c.y(), c.d.x(), c.d.y());
      break;
    case Kind::FillRect: t.fillRect(c.a.x(), c.a.y(), c.b.x(), c.b.y()); break;
    case Kind::Text: t.textOut(c.a.x(), c.a.y(), texts_[std::size_t(c.text)]); break;
    case Kind::RotatedText: t.rotatedTextOut(c.a.x(), c.a.y(), texts_[std::size_t(c.text)]); break;
    case Kind::Picture: t.stretchDraw(c.a.x(), c.a.y(), c.b.x(), c.b.y(), texts_[std::size_t(c.text)]); break;
  }
}

// An empty visible rectangle spans no buckets and meets no reach, so nothing is drawn and 0 is
// returned.
int DisplayList::replay(Surface& target, const QRect& visible) const {
  std::vector<int> chosen;
  const int c0 = bucketOf(visible.left()), c1 = bucketOf(visible.right());
  const int r0 = bucketOf(visible.top()), r1 = bucketOf(visible.bottom());
  for (int r = r0; r <= r1; ++r)
    for (int col = c0; col <= c1; ++col) {
      const auto it = buckets_.find(bucketKey(col, r));
      if (it != buckets_.end()) chosen.insert(chosen.end(), it->second.begin(), it->second.end());
    }
  chosen.insert(chosen.end(), large_.begin(), large_.end());
  // Sorting restores recording order, so later calls still paint over earlier ones. unique drops
  // the copies that a call filed in several buckets would otherwise add, which would draw it more
  // than once.
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());

  int drawn = 0;
  // -1 matches no state index, so the first drawn call always applies its state.
  int applied = -1;
  for (int i : chosen) {
    const Command& c = commands_[std::size_t(i)];
    // Buckets only narrow the search to 512-pixel cells, and large_ entries are not narrowed at
    // all, so each candidate's reach is tested exactly here.
    if (!c.reach.intersects(visible)) continue;
    if (c.state != applied) {
      applyState(target, states_[std::size_t(c.state)]);
      applied = c.state;
    }
    draw(target, c);
    ++drawn;
  }
  return drawn;
}
