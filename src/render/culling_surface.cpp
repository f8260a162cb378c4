/*
 * Filters drawing calls by their rectangle, widened by the pen width for strokes and by a small
 * edge margin. It passes visible calls to the inner surface and counts the rest. Each call's
 * rectangle is added to the drawn extent before the test. Line drawing keeps two positions: the
 * pass's current point and the inner surface's. A moveTo is sent to the inner surface only when
 * the next visible line does not start where it already stands.
 */
#include "render/culling_surface.h"

#include <algorithm>

namespace {

// Normalizing lets corners come in any order; for example, (10,5) to (2,8) becomes the rectangle
// from (2,5) to (10,8).
QRect pieceOf(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(); }

// Antialiased edges and round pen joins reach a pixel or two beyond the
// geometry; a margin that is too wide only costs a call.
constexpr int kEdgeMargin = 2;

}  // namespace

CullingSurface::CullingSurface(Surface& inner, const QRect& visible) : inner_(inner), visible_(visible) {}

bool CullingSurface::shows(const QRect& piece, bool stroked) {
  extent_ = extent_.isNull() ? piece : extent_.united(piece);
  // For example, a stroke with a 3 pixel pen reaches 5 pixels past its geometry, and a fill
  // reaches 2. A pen width of 0 still counts as 1.
  const int reach = (stroked ? std::max(inner_.penWidth(), 1) : 0) + kEdgeMargin;
  if (piece.adjusted(-reach, -reach, reach, reach).intersects(visible_)) return true;
  ++dropped_;
  return false;
}

void CullingSurface::lineTo(int x, int y) {
  const QPoint from = position_;
  position_ = {x, y};
  // The pass's position moves even when the line is dropped, so later lines start from the right
  // point.
  if (!shows(pieceOf(from.x(), from.y(), x, y), true)) return;
  // After dropped lines, or before the first visible one, the inner surface is moved to the start
  // of this segment.
  if (!innerKnown_ || innerPosition_ != from) inner_.moveTo(from.x(), from.y());
  inner_.lineTo(x, y);
  innerPosition_ = position_;
  innerKnown_ = true;
}

void CullingSurface::rectangle(int x1, int y1, int x2, int y2) {
  if (shows(pieceOf(x1, y1, x2, y2), true)) inner_.rectangle(x1, y1, x2, y2);
}

void CullingSurface::ellipse(int x1, int y1, int x2, int y2) {
  if (shows(pieceOf(x1, y1, x2, y2), true)) inner_.ellipse(x1, y1, x2, y2);
}

void CullingSurface::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
  if (shows(pieceOf(x1, y1, x2, y2), true)) inner_.roundRect(x1, y1, x2, y2, w, h);
}

void CullingSurface::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  if (shows(pieceOf(x1, y1, x2, y2), true)) inner_.arc(x1, y1, x2, y2, sx, sy, ex, ey);
}

void CullingSurface::fillRect(int x1, int y1, int x2, int y2) {
  if (shows(pieceOf(x1, y1, x2, y2), false)) inner_.fillRect(x1, y1, x2, y2);
}

void CullingSurface::textOut(int x, int y, const QString& text) {
  // Sized by measuring through the inner surface, so a dropped text still adds its full box to the
  // extent.
  const QRect piece(x, y, textWidth(text), textHeight(text));
  if (shows(pieceOf(piece.left(), piece.top(), piece.left() + piece.width(), piece.top() + piece.height()), false))
    inner_.textOut(x, y, text);
}

// For example, a text 40 wide and 12 high at (100, 200) covers x from 100 to 112 and y from 160 to
// 200.
void CullingSurface::rotatedTextOut(int x, int y, const QString& text) {
  // Turned a quarter anticlockwise: the text runs up from (x, y), its height to the right.
  if (shows(pieceOf(x, y, x + textHeight(text), y - textWidth(text)), false)) inner_.rotatedTextOut(x, y, text);
}

void CullingSurface::stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) {
  if (shows(pieceOf(x1, y1, x2, y2), false)) inner_.stretchDraw(x1, y1, x2, y2, pictureFile);
}
