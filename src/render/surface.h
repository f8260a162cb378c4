// The drawing surface the renderer draws on: the canvas, an off-screen
// picture, the printer page, a PDF or SVG page, or a recorder for tests and
// traces. Coordinates are whole device pixels, x to the right, y downward.
#pragma once

#include <QString>

#include "document/colors.h"

enum class PenStyle { Solid, Dash, Dot, DashDot };
enum class BrushStyle { Solid, Clear, BDiagonal, DiagCross };

class Surface {
 public:
  virtual ~Surface() = default;

  virtual void setPenColor(TColor color) = 0;
  virtual void setPenWidth(int width) = 0;
  virtual void setPenStyle(PenStyle style) = 0;
  virtual PenStyle penStyle() const = 0;
  virtual TColor penColor() const = 0;
  virtual int penWidth() const = 0;

  virtual void setBrushColor(TColor color) = 0;
  virtual void setBrushStyle(BrushStyle style) = 0;
  virtual TColor brushColor() const = 0;
  virtual BrushStyle brushStyle() const = 0;

  virtual void setFontColor(TColor color) = 0;
  virtual void setFontSize(int points) = 0;
  virtual int fontSize() const = 0;
  virtual void setFontBold(bool bold) = 0;

  virtual void moveTo(int x, int y) = 0;
  // A line from the current position; its end becomes the current position.
  virtual void lineTo(int x, int y) = 0;
  virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void roundRect(int x1, int y1, int x2, int y2, int w, int h) = 0;
  // Counter-clockwise arc of the ellipse in the box, from the ray through
  // (sx, sy) to the ray through (ex, ey).
  virtual void arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) = 0;
  virtual void fillRect(int x1, int y1, int x2, int y2) = 0;

  // Text with its top-left corner at (x, y), on the brush colour unless the
  // brush is clear.
  virtual void textOut(int x, int y, const QString& text) = 0;
  // The same text turned 90 degrees counter-clockwise, reading upward from (x, y).
  virtual void rotatedTextOut(int x, int y, const QString& text) = 0;
  virtual int textWidth(const QString& text) const = 0;
  virtual int textHeight(const QString& text) const = 0;

  virtual void stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) = 0;

  // Where the drawing of one object line (its index, its type number and
  // its TEXT) begins and ends. A surface that groups what each line draws,
  // the SVG writer, listens; the others draw as before.
  virtual void beginObjectLine(int /*line*/, int /*type*/, const QString& /*text*/) {}
  virtual void endObjectLine() {}

  virtual bool isPrinter() const = 0;
  virtual int pageWidth() const = 0;
  virtual int pageHeight() const = 0;
};
