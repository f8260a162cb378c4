// A surface that writes an SVG picture as the pass draws: every call
// becomes an element at once, with the pen and brush as its attributes, so
// a drawing of any size is written without being kept. The picture's size
// is known only when the pass is over: room is kept for the document head,
// which is written last, in place. What one object line
// draws is grouped in a <g> that names the line, its type and its TEXT
// (data-line, data-type, data-tag), for web pages that look up components.
//
// The picture looks as the PNG drawn on an image does: text is measured
// with the same font at 96 dots per inch and placed at the same baseline,
// strokes of an odd width sit on the pixel centres that the image's
// unsmoothed lines fill, and dashes are measured in pen widths.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <set>
#include <string>

#include "render/buffered_output.h"
#include "render/drawn_extent.h"
#include "render/surface.h"

class DiagramTextMetrics;

class SvgSurface : public Surface {
 public:
  // The device must allow going back to its start (a file, a buffer).
  explicit SvgSurface(QIODevice& out);
  // What the calls so far have drawn, text included; empty before any.
  QRect drawnBounds() const { return drawn_.rect(); }
  // Closes the document and writes its head: the picture shows `area` of
  // the drawing (in its own pixels) on a white ground. False when writing
  // to the device failed.
  bool finish(const QRect& area);

  void setPenColor(TColor color) override;
  void setPenWidth(int width) override;
  void setPenStyle(PenStyle style) override;
  PenStyle penStyle() const override { return penStyle_; }
  TColor penColor() const override { return penColor_; }
  int penWidth() const override { return penWidth_; }

  void setBrushColor(TColor color) override;
  void setBrushStyle(BrushStyle style) override;
  TColor brushColor() const override { return brushColor_; }
  BrushStyle brushStyle() const override { return brushStyle_; }

  void setFontColor(TColor color) override { fontColor_ = color; }
  void setFontSize(int points) override;
  int fontSize() const override { return fontSize_; }
  void setFontBold(bool bold) override;

  void moveTo(int x, int y) override { position_ = {x, y}; }
  void lineTo(int x, int y) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void roundRect(int x1, int y1, int x2, int y2, int w, int h) override;
  void arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) override;
  void fillRect(int x1, int y1, int x2, int y2) override;
  void textOut(int x, int y, const QString& text) override;
  void rotatedTextOut(int x, int y, const QString& text) override;
  int textWidth(const QString& text) const override;
  int textHeight(const QString& text) const override;
  void stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) override;

  void beginObjectLine(int line, int type, const QString& text) override;
  void endObjectLine() override;

  bool isPrinter() const override { return false; }
  int pageWidth() const override { return 0; }
  int pageHeight() const override { return 0; }

 private:
  int strokeWidth() const { return penWidth_ < 1 ? 1 : penWidth_; }
  // Pixel-centre offset of strokes: half a pixel for odd widths.
  bool halfOffset() const { return strokeWidth() % 2 == 1; }
  const std::string& strokeAttributes();
  const std::string& fillAttributes();
  void closePath();
  void coordinate(int v, bool half);
  void halves(qint64 twice);
  void box(const QRect& r, bool half);
  void decimal(double v);
  void shapeStart(const char* element, bool filled);
  void text(QPoint at, const QString& text, bool rotated);
  void escaped(const QString& text, bool attribute);
  DiagramTextMetrics& metrics() const;

  QIODevice& device_;
  BufferedOutput out_;
  DrawnExtent drawn_;
  TColor penColor_ = kBlack;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  TColor brushColor_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  TColor fontColor_ = kBlack;
  int fontSize_ = 8;
  bool fontBold_ = false;
  QPoint position_;
  // Attribute texts of the pen and brush, made again only after a change.
  std::string stroke_, fill_;
  bool strokeStale_ = true, fillStale_ = true;
  bool pathOpen_ = false;   // a <path> of lines with the current pen is being written
  bool groupOpen_ = false;  // inside the <g> of an object line
  std::set<std::string> patterns_;  // hatch patterns defined so far
  mutable DiagramTextMetrics* metrics_ = nullptr;
  int fontSizeShown_ = -1;    // points of the font size text below
  std::string fontSizeText_;  // in pixels, as the text elements give it
};
