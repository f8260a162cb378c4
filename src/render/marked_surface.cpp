#include "render/marked_surface.h"

#include "render/walker.h"

MarkedLineSurface::MarkedLineSurface(Surface& target, const Walker& walker, std::vector<LineMark> marks)
    : target_(target), walker_(walker), marks_(std::move(marks)) {}

namespace {

TColor colourOf(LineMark mark) {
  switch (mark) {
    case LineMark::Unchanged: return kUnchangedColor;
    case LineMark::Added: return kAddedColor;
    case LineMark::Changed: return kChangedColor;
    case LineMark::Removed: return kRemovedColor;
    case LineMark::Plain:
    case LineMark::Hidden: break;
  }
  return kBlack;
}

}  // namespace

bool MarkedLineSurface::prepare() {
  const int line = walker_.lineIndex();
  const LineMark mark = line >= 0 && line < int(marks_.size()) ? marks_[std::size_t(line)] : LineMark::Plain;
  if (mark == LineMark::Hidden) return false;
  // Whatever is drawn in the paper colour (the gap under a pipe laid over
  // others, the inside of symbols) keeps it; everything else takes the
  // mark's colour. A ghost's dark fills become a pale one, which would
  // otherwise stand out more than the outline round them.
  const TColor paper = walker_.ctx.paperColor;
  const auto marked = [paper](TColor asked, TColor colour) { return asked == paper ? paper : colour; };
  TColor pen = pen_, brush = brush_, font = font_;
  if (mark != LineMark::Plain) {
    pen = marked(pen_, colourOf(mark));
    font = marked(font_, colourOf(mark));
  }
  if (mark == LineMark::Removed) brush = marked(brush_, kRemovedFillColor);
  if (!sent_ || pen != sentPen_) target_.setPenColor(pen);
  if (!sent_ || brush != sentBrush_) target_.setBrushColor(brush);
  if (!sent_ || font != sentFont_) target_.setFontColor(font);
  sent_ = true;
  sentPen_ = pen;
  sentBrush_ = brush;
  sentFont_ = font;
  return true;
}

// The current position moves on every line, drawn or not, so that a line
// drawn after a hidden one starts where the painter put the pen.
void MarkedLineSurface::moveTo(int x, int y) { target_.moveTo(x, y); }

void MarkedLineSurface::lineTo(int x, int y) {
  if (prepare()) target_.lineTo(x, y);
  else target_.moveTo(x, y);
}

void MarkedLineSurface::rectangle(int x1, int y1, int x2, int y2) {
  if (prepare()) target_.rectangle(x1, y1, x2, y2);
}

void MarkedLineSurface::ellipse(int x1, int y1, int x2, int y2) {
  if (prepare()) target_.ellipse(x1, y1, x2, y2);
}

void MarkedLineSurface::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
  if (prepare()) target_.roundRect(x1, y1, x2, y2, w, h);
}

void MarkedLineSurface::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  if (prepare()) target_.arc(x1, y1, x2, y2, sx, sy, ex, ey);
}

void MarkedLineSurface::fillRect(int x1, int y1, int x2, int y2) {
  if (prepare()) target_.fillRect(x1, y1, x2, y2);
}

void MarkedLineSurface::textOut(int x, int y, const QString& text) {
  if (prepare()) target_.textOut(x, y, text);
}

void MarkedLineSurface::rotatedTextOut(int x, int y, const QString& text) {
  if (prepare()) target_.rotatedTextOut(x, y, text);
}

void MarkedLineSurface::stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) {
  if (prepare()) target_.stretchDraw(x1, y1, x2, y2, pictureFile);
}
