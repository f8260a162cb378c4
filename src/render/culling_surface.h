// A surface in front of another that passes on only the drawing that can be
// seen: calls whose extent misses the visible rectangle are dropped, every
// state change and every measurement goes through. What a pass computes
// (points, hit boxes, selected facts, messages) depends on measurements
// only, so it is the same whether the calls were dropped or drawn. The
// surface also measures the extent of everything drawn, shown or not, as
// drawnBounds does for a recording.
#pragma once

#include <QPoint>
#include <QRect>

#include "render/surface.h"

class CullingSurface : public Surface {
 public:
  CullingSurface(Surface& inner, const QRect& visible);

  // The extent of every drawing call so far, dropped or passed on (null
  // when nothing was drawn).
  QRect drawnExtent() const { return extent_; }
  // How many drawing calls were dropped.
  int droppedCalls() const { return dropped_; }

  void setPenColor(TColor color) override { inner_.setPenColor(color); }
  void setPenWidth(int width) override { inner_.setPenWidth(width); }
  void setPenStyle(PenStyle style) override { inner_.setPenStyle(style); }
  PenStyle penStyle() const override { return inner_.penStyle(); }
  TColor penColor() const override { return inner_.penColor(); }
  int penWidth() const override { return inner_.penWidth(); }

  void setBrushColor(TColor color) override { inner_.setBrushColor(color); }
  void setBrushStyle(BrushStyle style) override { inner_.setBrushStyle(style); }
  TColor brushColor() const override { return inner_.brushColor(); }
  BrushStyle brushStyle() const override { return inner_.brushStyle(); }

  void setFontColor(TColor color) override { inner_.setFontColor(color); }
  void setFontSize(int points) override { inner_.setFontSize(points); }
  int fontSize() const override { return inner_.fontSize(); }
  void setFontBold(bool bold) override { inner_.setFontBold(bold); }

  void moveTo(int x, int y) override { position_ = {x, y}; }
  void lineTo(int x, int y) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void roundRect(int x1, int y1, int x2, int y2, int w, int h) override;
  void arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) override;
  void fillRect(int x1, int y1, int x2, int y2) override;
  void textOut(int x, int y, const QString& text) override;
  void rotatedTextOut(int x, int y, const QString& text) override;
  int textWidth(const QString& text) const override { return inner_.textWidth(text); }
  int textHeight(const QString& text) const override { return inner_.textHeight(text); }
  void stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) override;

  bool isPrinter() const override { return inner_.isPrinter(); }
  int pageWidth() const override { return inner_.pageWidth(); }
  int pageHeight() const override { return inner_.pageHeight(); }

 private:
  // Records the piece in the extent and tells whether it can be seen; the
  // pen's width widens what a stroke covers.
  bool shows(const QRect& piece, bool stroked);

  Surface& inner_;
  QRect visible_;
  QRect extent_;
  QPoint position_;       // the current position of the pass
  QPoint innerPosition_;  // the inner surface's, which lags while lines are dropped
  bool innerKnown_ = false;
  int dropped_ = 0;
};
