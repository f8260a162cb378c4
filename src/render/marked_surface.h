// A surface in front of another that draws some lines of the document in a
// colour of their own: the picture of what a revision changed shows added
// objects green, changed ones orange, removed ones as light red ghosts and
// the rest in a neutral grey (so that a pipe drawn green in the diagram is
// not taken for an added one), and leaves out the lines it does not show. Which line is being drawn is
// asked of the walker at every call, so painters stay as they are.
#pragma once

#include <vector>

#include "render/surface.h"

class Walker;

enum class LineMark { Plain, Hidden, Unchanged, Added, Changed, Removed };

constexpr TColor kUnchangedColor = rgbColor(96, 96, 96);
constexpr TColor kAddedColor = rgbColor(0, 150, 0);
constexpr TColor kChangedColor = rgbColor(255, 140, 0);
constexpr TColor kRemovedColor = rgbColor(255, 140, 140);
constexpr TColor kRemovedFillColor = rgbColor(255, 228, 228);

class MarkedLineSurface : public Surface {
 public:
  // Lines beyond the marks are drawn plain.
  MarkedLineSurface(Surface& target, const Walker& walker, std::vector<LineMark> marks);

  // The state asked for, as an unmarked surface would report it.
  void setPenColor(TColor color) override { pen_ = color; }
  void setPenWidth(int width) override { target_.setPenWidth(width); }
  void setPenStyle(PenStyle style) override { target_.setPenStyle(style); }
  PenStyle penStyle() const override { return target_.penStyle(); }
  TColor penColor() const override { return pen_; }
  int penWidth() const override { return target_.penWidth(); }

  void setBrushColor(TColor color) override { brush_ = color; }
  void setBrushStyle(BrushStyle style) override { target_.setBrushStyle(style); }
  TColor brushColor() const override { return brush_; }
  BrushStyle brushStyle() const override { return target_.brushStyle(); }

  void setFontColor(TColor color) override { font_ = color; }
  void setFontSize(int points) override { target_.setFontSize(points); }
  int fontSize() const override { return target_.fontSize(); }
  void setFontBold(bool bold) override { target_.setFontBold(bold); }

  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void roundRect(int x1, int y1, int x2, int y2, int w, int h) override;
  void arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) override;
  void fillRect(int x1, int y1, int x2, int y2) override;
  void textOut(int x, int y, const QString& text) override;
  void rotatedTextOut(int x, int y, const QString& text) override;
  int textWidth(const QString& text) const override { return target_.textWidth(text); }
  int textHeight(const QString& text) const override { return target_.textHeight(text); }
  void stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) override;

  bool isPrinter() const override { return target_.isPrinter(); }
  int pageWidth() const override { return target_.pageWidth(); }
  int pageHeight() const override { return target_.pageHeight(); }

 private:
  // Hands the colours of the current line's mark to the target before a
  // drawing call; false when the line is not drawn at all.
  bool prepare();

  Surface& target_;
  const Walker& walker_;
  std::vector<LineMark> marks_;
  TColor pen_ = kBlack, brush_ = kWhite, font_ = kBlack;
  bool sent_ = false;
  TColor sentPen_ = 0, sentBrush_ = 0, sentFont_ = 0;
};
