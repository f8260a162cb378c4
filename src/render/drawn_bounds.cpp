/*
 * Grows one rectangle by the piece each recorded call covers, measuring text with the surface's
 * metrics. Other operation kinds leave it unchanged.
 */
#include "render/drawn_bounds.h"

void DrawnBoundsRecorder::record(RecordedOp&& op) {
  using K = RecordedOp::Kind;
  QRect piece;
  switch (op.kind) {
    case K::Line:
    case K::Rect:
    case K::Ellipse:
    case K::FillRect:
    case K::RoundRect:
    case K::Arc:
    case K::Picture: piece = drawnPiece(op.a, op.b); break;
    case K::Text: piece = textPiece(op.a, textWidth(op.text), textHeight(op.text), op.rotated); break;
    default: return;
  }
  bounds_.add(piece);
}
