// The surface on a QPainter: canvas widget, QImage, printer, PDF or SVG page.
#pragma once

#include <QPoint>
#include <QString>

#include "render/surface.h"

class QColor;
class QPainter;

QColor toQColor(TColor c);

class QPainterSurface : public Surface {
 public:
  // The painter must stay active while the surface is used. The page size is
  // the device's unless given.
  explicit QPainterSurface(QPainter& painter, bool printer = false);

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

  bool isPrinter() const override { return printer_; }
  int pageWidth() const override;
  int pageHeight() const override;

 private:
  // The painter's pen and brush follow the surface's only when something is
  // drawn with them: a pass sets colour, width and style one after the other,
  // often to what they already were.
  void syncPen();
  void syncBrush();
  void applyFont(int points, bool bold);
  void drawText(QPoint at, const QString& text);
  int dpi() const;

  QPainter& painter_;
  bool printer_;
  TColor penColor_ = kBlack;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  TColor brushColor_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  TColor fontColor_ = kBlack;
  int fontSize_ = 8;
  bool fontBold_ = false;
  class DiagramTextMetrics* metrics_;  // of the current font at the device's resolution
  class FontLayouts* layouts_;         // laid-out texts of the current font at this resolution
  QPoint position_;
  bool penSynced_ = false;    // the painter holds the stroke pen of the state above
  bool brushSynced_ = false;  // the painter holds the brush of the state above
  bool textPenSet_ = false;   // the painter holds the text pen of textPenColor_
  TColor textPenColor_ = kBlack;
};
