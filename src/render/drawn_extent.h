// What a drawing call covers, shared by the surfaces that leave calls out
// when they cannot be seen (the display list) and those that measure what a
// pass drew (the bounds recorder, the SVG writer).
#pragma once

#include <QPoint>
#include <QRect>

// The rectangle between two corners, both included.
inline QRect drawnPiece(QPoint a, QPoint b) { return QRect(a, b).normalized(); }

// A text of width w and height h at p; turned text runs up from p with its
// height to the right.
inline QRect textPiece(QPoint p, int w, int h, bool rotated) {
  return rotated ? drawnPiece(p, p + QPoint(h, -w)) : drawnPiece(p, p + QPoint(w, h));
}

// How far paint may reach around a piece: a stroke's pen (at least one
// pixel wide) widens it, and antialiased edges and joins reach a pixel or two
// beyond the geometry (a margin too wide only costs a call). Fills pass 0.
inline QRect drawnReach(const QRect& piece, int strokeWidth) {
  const int reach = strokeWidth + 2;
  return piece.adjusted(-reach, -reach, reach, reach);
}

// The smallest rectangle holding every piece added; empty before the first.
class DrawnExtent {
 public:
  void add(const QRect& piece) { rect_ = rect_.isNull() ? piece : rect_.united(piece); }
  QRect rect() const { return rect_; }

 private:
  QRect rect_;
};
