/*
 * Turns each Surface call into one RecordedOp handed to record(), while keeping the pen, brush,
 * font and current position so the getters answer as a drawing surface would. Each state setter
 * records the whole resulting pen, brush or font state, even when the value did not change, so one
 * op is enough to know that state without replaying earlier ones. Text is measured, never
 * recorded: textWidth and textHeight use cached metrics for the current size, boldness and
 * resolution, which the size and bold setters drop.
 */
#include "render/recording_surface.h"

#include "render/text_metrics.h"

RecordingSurface::RecordingSurface(int pageWidth, int pageHeight, bool printer, int resolution)
    : pageWidth_(pageWidth), pageHeight_(pageHeight), printer_(printer), resolution_(resolution) {}

// Any one of the pen's three fields changing records all three; the style is stored as the enum's
// integer.
void RecordingSurface::recordPen() {
  RecordedOp op(RecordedOp::Kind::Pen);
  op.color = penColor_;
  op.width = penWidth_;
  op.style = int(penStyle_);
  record(std::move(op));
}

void RecordingSurface::recordBrush() {
  RecordedOp op(RecordedOp::Kind::Brush);
  op.color = brushColor_;
  op.style = int(brushStyle_);
  record(std::move(op));
}

// The font size rides in the width field: setFontSize(10) gives a Font op with width 10, the
// current font colour and the bold flag.
void RecordingSurface::recordFont() {
  RecordedOp op(RecordedOp::Kind::Font);
  op.color = fontColor_;
  op.width = fontSize_;
  op.bold = fontBold_;
  record(std::move(op));
}

void RecordingSurface::setPenColor(TColor color) { penColor_ = color; recordPen(); }
void RecordingSurface::setPenWidth(int width) { penWidth_ = width; recordPen(); }
void RecordingSurface::setPenStyle(PenStyle style) { penStyle_ = style; recordPen(); }
void RecordingSurface::setBrushColor(TColor color) { brushColor_ = color; recordBrush(); }
void RecordingSurface::setBrushStyle(BrushStyle style) { brushStyle_ = style; recordBrush(); }
void RecordingSurface::setFontColor(TColor color) { fontColor_ = color; recordFont(); }

// Dropping the cached metrics makes the next measurement look them up for the new size;
// setFontColor keeps them, as the metrics take only size, boldness and resolution.
void RecordingSurface::setFontSize(int points) {
  fontSize_ = points;
  metrics_ = nullptr;
  recordFont();
}

void RecordingSurface::setFontBold(bool bold) {
  fontBold_ = bold;
  metrics_ = nullptr;
  recordFont();
}

// The move is recorded and stored; the next lineTo copies this position into its own op, so a Line
// op is complete without its MoveTo.
void RecordingSurface::moveTo(int x, int y) {
  RecordedOp op(RecordedOp::Kind::MoveTo);
  op.a = {x, y};
  record(std::move(op));
  position_ = {x, y};
}

// Starts at the last moveTo or lineTo; before either, position_ is a default QPoint, (0, 0).
void RecordingSurface::lineTo(int x, int y) {
  RecordedOp op(RecordedOp::Kind::Line);
  op.a = position_;
  op.b = {x, y};
  record(std::move(op));
  position_ = {x, y};
}

// The corners are kept as given, in the caller's order, without normalising.
RecordedOp RecordingSurface::shape(RecordedOp::Kind kind, int x1, int y1, int x2, int y2) {
  RecordedOp op(kind);
  op.a = {x1, y1};
  op.b = {x2, y2};
  return op;
}

void RecordingSurface::rectangle(int x1, int y1, int x2, int y2) {
  record(shape(RecordedOp::Kind::Rect, x1, y1, x2, y2));
}

void RecordingSurface::ellipse(int x1, int y1, int x2, int y2) {
  record(shape(RecordedOp::Kind::Ellipse, x1, y1, x2, y2));
}

void RecordingSurface::fillRect(int x1, int y1, int x2, int y2) {
  record(shape(RecordedOp::Kind::FillRect, x1, y1, x2, y2));
}

// The corner rounding goes in c: roundRect(0, 0, 40, 20, 6, 6) records a = (0, 0), b = (40, 20), c
// = (6, 6).
void RecordingSurface::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
  RecordedOp op = shape(RecordedOp::Kind::RoundRect, x1, y1, x2, y2);
  op.c = {w, h};
  record(std::move(op));
}

void RecordingSurface::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  RecordedOp op = shape(RecordedOp::Kind::Arc, x1, y1, x2, y2);
  op.c = {sx, sy};
  op.d = {ex, ey};
  record(std::move(op));
}

void RecordingSurface::textOut(int x, int y, const QString& text) {
  RecordedOp op(RecordedOp::Kind::Text);
  op.a = {x, y};
  op.text = text;
  record(std::move(op));
}

// Rotated text shares the Text kind and differs only by the rotated flag.
void RecordingSurface::rotatedTextOut(int x, int y, const QString& text) {
  RecordedOp op(RecordedOp::Kind::Text);
  op.a = {x, y};
  op.text = text;
  op.rotated = true;
  record(std::move(op));
}

// Metrics are looked up on the first measurement after a font change; metrics_ is mutable so the
// const measuring methods can fill it.
DiagramTextMetrics& RecordingSurface::metrics() const {
  if (!metrics_) metrics_ = &DiagramTextMetrics::of(fontSize_, fontBold_, resolution_);
  return *metrics_;
}

int RecordingSurface::textWidth(const QString& text) const { return metrics().width(text); }
// The text is ignored: every string of one font gets the same line height.
int RecordingSurface::textHeight(const QString&) const { return metrics().height(); }

// Only the file name is recorded, in the text field; the file is not opened here.
void RecordingSurface::stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) {
  RecordedOp op = shape(RecordedOp::Kind::Picture, x1, y1, x2, y2);
  op.text = pictureFile;
  record(std::move(op));
}
