// A surface that records every call, with the pen, brush and font state it
// leads to. Tests and the renderer's --trace read the recorded operations.
#pragma once

#include <QPoint>
#include <QString>
#include <vector>

#include "render/surface.h"

struct RecordedOp {
  // Small fields first: a pass records an operation for every call, and the
  // recording of a large drawing is walked through memory once per pass.
  enum class Kind : quint8 { Pen, Brush, Font, MoveTo, Line, Rect, Ellipse, FillRect, RoundRect, Arc, Text, Picture };
  explicit RecordedOp(Kind k) : kind(k) {}
  Kind kind;
  bool bold = false;     // font
  bool rotated = false;  // text
  TColor color = 0;
  int width = 0;      // pen width, or font size in points
  int style = 0;      // PenStyle or BrushStyle
  QPoint a, b, c, d;  // line: from, to; rect-like: corners; roundrect: c = (w, h); arc: c, d = rays
  QString text;       // text, or picture file
};

class DiagramTextMetrics;

class RecordingSurface : public Surface {
 public:
  // Text is measured as on a device of the resolution (dots per inch).
  RecordingSurface(int pageWidth = 0, int pageHeight = 0, bool printer = false, int resolution = 96);

  const std::vector<RecordedOp>& ops() const { return ops_; }
  void clear() { ops_.clear(); }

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

  void setFontColor(TColor color) override;
  void setFontSize(int points) override;
  int fontSize() const override { return fontSize_; }
  void setFontBold(bool bold) override;

  void moveTo(int x, int y) override;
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

  bool isPrinter() const override { return printer_; }
  int pageWidth() const override { return pageWidth_; }
  int pageHeight() const override { return pageHeight_; }
  int resolution() const { return resolution_; }

 protected:
  // Every call arrives here as one operation. The recorder keeps it; a
  // surface that writes operations out as they come overrides this.
  virtual void record(RecordedOp&& op) { ops_.push_back(std::move(op)); }

 private:
  void recordPen();
  void recordBrush();
  void recordFont();
  static RecordedOp shape(RecordedOp::Kind kind, int x1, int y1, int x2, int y2);
  DiagramTextMetrics& metrics() const;

  std::vector<RecordedOp> ops_;
  TColor penColor_ = kBlack;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  TColor brushColor_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  TColor fontColor_ = kBlack;
  int fontSize_ = 8;
  bool fontBold_ = false;
  QPoint position_;
  int pageWidth_, pageHeight_;
  bool printer_;
  int resolution_;
  mutable DiagramTextMetrics* metrics_ = nullptr;  // of the current font; null until measured
};

// Measures text as the recorder does and keeps no calls: the surface that
// answers measurements for a display list, or stands in for one in a pass
// whose drawing is not wanted.
class MeasuringSurface : public RecordingSurface {
 public:
  using RecordingSurface::RecordingSurface;

 protected:
  void record(RecordedOp&&) override {}
};
