#include "render/qpainter_surface.h"

#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <cmath>
#include <unordered_map>

#include "render/text_metrics.h"

QColor toQColor(TColor c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// Laid-out labels, kept across repaints: shaping text is the dearest part of
// a pass and the same labels come back on every repaint. One table per font
// and resolution, so a lookup hashes the text alone.
class FontLayouts {
 public:
  const QStaticText& get(const QFont& font, const QString& text) {
    auto it = entries_.find(text);
    if (it != entries_.end()) return *it;
    if (entries_.size() > 50000) entries_.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), font);
    return *entries_.insert(text, laidOut);
  }

 private:
  QHash<QString, QStaticText> entries_;
};

namespace {

Qt::PenStyle toQt(PenStyle s) {
  switch (s) {
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::Solid: break;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle toQt(BrushStyle s) {
  switch (s) {
    case BrushStyle::Clear: return Qt::NoBrush;
    case BrushStyle::BDiagonal: return Qt::BDiagPattern;
    case BrushStyle::DiagCross: return Qt::DiagCrossPattern;
    case BrushStyle::Solid: break;
  }
  return Qt::SolidPattern;
}

// The tables live as long as the program, so a surface may keep one.
FontLayouts& layoutsFor(const DiagramTextMetrics& metrics) {
  static auto* byFont = new std::unordered_map<const DiagramTextMetrics*, FontLayouts>;
  return (*byFont)[&metrics];
}

QRectF box(int x1, int y1, int x2, int y2) { return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(); }

// Angle of the ray from the centre of the box through (x, y), in degrees
// counter-clockwise from three o'clock, as seen on screen (y downward).
double rayAngle(const QRectF& r, int x, int y) {
  const QPointF c = r.center();
  return std::atan2(-(y - c.y()), x - c.x()) * 180.0 / M_PI;
}

}  // namespace

QPainterSurface::QPainterSurface(QPainter& painter, bool printer)
    : painter_(painter),
      printer_(printer),
      metrics_(&DiagramTextMetrics::of(fontSize_, fontBold_, dpi())),
      layouts_(&layoutsFor(*metrics_)) {
  syncPen();
  syncBrush();
  painter_.setFont(metrics_->font());
}

// Fonts are set for every object; only a real change builds a new font.
void QPainterSurface::applyFont(int points, bool bold) {
  if (points == fontSize_ && bold == fontBold_) return;
  fontSize_ = points;
  fontBold_ = bold;
  metrics_ = &DiagramTextMetrics::of(fontSize_, fontBold_, dpi());
  layouts_ = &layoutsFor(*metrics_);
  painter_.setFont(metrics_->font());
}

void QPainterSurface::syncPen() {
  if (penSynced_) return;
  QPen pen(toQColor(penColor_));
  pen.setWidth(penWidth_ < 1 ? 1 : penWidth_);
  pen.setStyle(toQt(penStyle_));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
  penSynced_ = true;
  textPenSet_ = false;
}

void QPainterSurface::syncBrush() {
  if (brushSynced_) return;
  painter_.setBrush(QBrush(toQColor(brushColor_), toQt(brushStyle_)));
  brushSynced_ = true;
}

void QPainterSurface::setPenColor(TColor color) {
  if (color == penColor_) return;
  penColor_ = color;
  penSynced_ = false;
}

void QPainterSurface::setPenWidth(int width) {
  if (width == penWidth_) return;
  penWidth_ = width;
  penSynced_ = false;
}

void QPainterSurface::setPenStyle(PenStyle style) {
  if (style == penStyle_) return;
  penStyle_ = style;
  penSynced_ = false;
}

void QPainterSurface::setBrushColor(TColor color) {
  if (color == brushColor_) return;
  brushColor_ = color;
  brushSynced_ = false;
}

void QPainterSurface::setBrushStyle(BrushStyle style) {
  if (style == brushStyle_) return;
  brushStyle_ = style;
  brushSynced_ = false;
}

void QPainterSurface::setFontSize(int points) { applyFont(points, fontBold_); }
void QPainterSurface::setFontBold(bool bold) { applyFont(fontSize_, bold); }

void QPainterSurface::lineTo(int x, int y) {
  syncPen();
  painter_.drawLine(position_, QPoint(x, y));
  position_ = {x, y};
}

void QPainterSurface::rectangle(int x1, int y1, int x2, int y2) {
  syncPen();
  syncBrush();
  painter_.drawRect(box(x1, y1, x2, y2));
}

void QPainterSurface::ellipse(int x1, int y1, int x2, int y2) {
  syncPen();
  syncBrush();
  painter_.drawEllipse(box(x1, y1, x2, y2));
}

void QPainterSurface::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
  syncPen();
  syncBrush();
  painter_.drawRoundedRect(box(x1, y1, x2, y2), w / 2.0, h / 2.0);
}

void QPainterSurface::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  syncPen();
  const QRectF r = box(x1, y1, x2, y2);
  const double start = rayAngle(r, sx, sy);
  double span = rayAngle(r, ex, ey) - start;
  while (span <= 0) span += 360.0;
  painter_.drawArc(r, int(std::lround(start * 16)), int(std::lround(span * 16)));
}

void QPainterSurface::fillRect(int x1, int y1, int x2, int y2) {
  syncBrush();
  painter_.fillRect(box(x1, y1, x2, y2), painter_.brush());
}

// Text with its top-left corner at `at` in the painter's coordinates, on the
// brush colour unless the brush is clear. The text pen stays on the painter
// until a stroke needs the stroke pen again.
void QPainterSurface::drawText(QPoint at, const QString& text) {
  const QStaticText& laidOut = layouts_->get(metrics_->font(), text);
  if (brushStyle_ != BrushStyle::Clear)
    painter_.fillRect(QRect(at.x(), at.y(), metrics_->width(text), metrics_->height()), toQColor(brushColor_));
  if (!textPenSet_ || textPenColor_ != fontColor_) {
    painter_.setPen(toQColor(fontColor_));
    textPenSet_ = true;
    textPenColor_ = fontColor_;
    penSynced_ = false;
  }
  painter_.drawStaticText(at, laidOut);
}

void QPainterSurface::textOut(int x, int y, const QString& text) { drawText(QPoint(x, y), text); }

void QPainterSurface::rotatedTextOut(int x, int y, const QString& text) {
  const QTransform saved = painter_.transform();
  painter_.setTransform(QTransform(saved).translate(x, y).rotate(-90));
  drawText(QPoint(0, 0), text);
  painter_.setTransform(saved);
}

// Measured at the device's own resolution: a printer's differs from the screen's.
int QPainterSurface::textWidth(const QString& text) const { return metrics_->width(text); }
int QPainterSurface::textHeight(const QString&) const { return metrics_->height(); }

void QPainterSurface::stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) {
  const QImage picture(pictureFile);
  if (!picture.isNull()) painter_.drawImage(box(x1, y1, x2, y2), picture);
}

int QPainterSurface::dpi() const { return painter_.device() ? painter_.device()->logicalDpiY() : 96; }

int QPainterSurface::pageWidth() const { return painter_.device() ? painter_.device()->width() : 0; }
int QPainterSurface::pageHeight() const { return painter_.device() ? painter_.device()->height() : 0; }
