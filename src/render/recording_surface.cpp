#include "render/recording_surface.h"

#include "render/text_metrics.h"

RecordingSurface::RecordingSurface(int pageWidth, int pageHeight, bool printer, int resolution)
    : pageWidth_(pageWidth), pageHeight_(pageHeight), printer_(printer), resolution_(resolution) {}

void RecordingSurface::recordPen() {
  RecordedOp op(RecordedOp::Kind::Pen);
  op.color = penColor_;
  op.width = penWidth_;
  op.style = int(penStyle_);
  ops_.push_back(op);
}

void RecordingSurface::recordBrush() {
  RecordedOp op(RecordedOp::Kind::Brush);
  op.color = brushColor_;
  op.style = int(brushStyle_);
  ops_.push_back(op);
}

void RecordingSurface::recordFont() {
  RecordedOp op(RecordedOp::Kind::Font);
  op.color = fontColor_;
  op.width = fontSize_;
  op.bold = fontBold_;
  ops_.push_back(op);
}

void RecordingSurface::setPenColor(TColor color) { penColor_ = color; recordPen(); }
void RecordingSurface::setPenWidth(int width) { penWidth_ = width; recordPen(); }
void RecordingSurface::setPenStyle(PenStyle style) { penStyle_ = style; recordPen(); }
void RecordingSurface::setBrushColor(TColor color) { brushColor_ = color; recordBrush(); }
void RecordingSurface::setBrushStyle(BrushStyle style) { brushStyle_ = style; recordBrush(); }
void RecordingSurface::setFontColor(TColor color) { fontColor_ = color; recordFont(); }

void RecordingSurface::setFontSize(int points) {
  fontSize_ = points;
  fontValid_ = false;
  recordFont();
}

void RecordingSurface::setFontBold(bool bold) {
  fontBold_ = bold;
  fontValid_ = false;
  recordFont();
}

void RecordingSurface::moveTo(int x, int y) {
  RecordedOp op(RecordedOp::Kind::MoveTo);
  op.a = {x, y};
  ops_.push_back(op);
  position_ = {x, y};
}

void RecordingSurface::lineTo(int x, int y) {
  RecordedOp op(RecordedOp::Kind::Line);
  op.a = position_;
  op.b = {x, y};
  ops_.push_back(op);
  position_ = {x, y};
}

void RecordingSurface::recordShape(RecordedOp::Kind kind, int x1, int y1, int x2, int y2) {
  RecordedOp op(kind);
  op.a = {x1, y1};
  op.b = {x2, y2};
  ops_.push_back(op);
}

void RecordingSurface::rectangle(int x1, int y1, int x2, int y2) {
  recordShape(RecordedOp::Kind::Rect, x1, y1, x2, y2);
}

void RecordingSurface::ellipse(int x1, int y1, int x2, int y2) {
  recordShape(RecordedOp::Kind::Ellipse, x1, y1, x2, y2);
}

void RecordingSurface::fillRect(int x1, int y1, int x2, int y2) {
  recordShape(RecordedOp::Kind::FillRect, x1, y1, x2, y2);
}

void RecordingSurface::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
  recordShape(RecordedOp::Kind::RoundRect, x1, y1, x2, y2);
  ops_.back().c = {w, h};
}

void RecordingSurface::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  recordShape(RecordedOp::Kind::Arc, x1, y1, x2, y2);
  ops_.back().c = {sx, sy};
  ops_.back().d = {ex, ey};
}

void RecordingSurface::textOut(int x, int y, const QString& text) {
  RecordedOp op(RecordedOp::Kind::Text);
  op.a = {x, y};
  op.text = text;
  ops_.push_back(op);
}

void RecordingSurface::rotatedTextOut(int x, int y, const QString& text) {
  textOut(x, y, text);
  ops_.back().rotated = true;
}

const QFont& RecordingSurface::font() const {
  if (!fontValid_) {
    font_ = diagramFont(fontSize_, fontBold_);
    fontValid_ = true;
  }
  return font_;
}

int RecordingSurface::textWidth(const QString& text) const { return diagramTextWidth(font(), text, resolution_); }
int RecordingSurface::textHeight(const QString& text) const { return diagramTextHeight(font(), text, resolution_); }

void RecordingSurface::stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) {
  recordShape(RecordedOp::Kind::Picture, x1, y1, x2, y2);
  ops_.back().text = pictureFile;
}
