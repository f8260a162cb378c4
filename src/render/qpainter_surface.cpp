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

// Laid-out labels and their widths, kept across repaints: shaping text is
// the dearest part of a pass and the same labels come back on every repaint.
// One table per font and resolution, so a lookup hashes the text alone. A
// pass measures every label but draws only those in view, so the layout is
// made only for a text that is drawn.
class FontLayouts {
 public:
  const QStaticText& laidOut(const QFont& font, const QString& text) {
    auto it = layouts_.find(text);
    if (it != layouts_.end()) return *it;
    if (layouts_.size() > kMaxEntries) layouts_.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), font);
    return *layouts_.insert(text, laidOut);
  }

  int width(const QFontMetrics& metrics, const QString& text) {
    auto it = widths_.find(text);
    if (it != widths_.end()) return *it;
    if (widths_.size() > kMaxEntries) widths_.clear();
    return *widths_.insert(text, metrics.horizontalAdvance(text));
  }

 private:
  static constexpr qsizetype kMaxEntries = 200000;
  QHash<QString, QStaticText> layouts_;
  QHash<QString, int> widths_;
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

class TextLayoutCache {
 public:
  // fontKey names the font and the device resolution (see layoutKeyOf).
  // The tables live as long as the program, so a surface may keep one.
  FontLayouts& forFont(const QString& fontKey) { return byFont_[fontKey]; }

 private:
  std::unordered_map<QString, FontLayouts> byFont_;
};

TextLayoutCache& layoutCache() {
  static TextLayoutCache cache;
  return cache;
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
      font_(diagramFont(fontSize_, false)),
      metrics_(font_, painter.device()),
      layouts_(&layoutCache().forFont(layoutKeyOf(font_))) {
  applyPen();
  applyBrush();
  painter_.setFont(font_);
}

// Fonts are set for every object; only a real change builds a new font.
void QPainterSurface::applyFont(int points, bool bold) {
  if (points == fontSize_ && bold == fontBold_) return;
  fontSize_ = points;
  fontBold_ = bold;
  font_ = diagramFont(fontSize_, fontBold_);
  metrics_ = QFontMetrics(font_, painter_.device());
  layouts_ = &layoutCache().forFont(layoutKeyOf(font_));
  painter_.setFont(font_);
}

QString QPainterSurface::layoutKeyOf(const QFont& font) const {
  return font.key() + QLatin1Char('\x1f') + QString::number(dpi()) + QLatin1Char('\x1f');
}

void QPainterSurface::applyPen() {
  QPen pen(toQColor(penColor_));
  pen.setWidth(penWidth_ < 1 ? 1 : penWidth_);
  pen.setStyle(toQt(penStyle_));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
}

void QPainterSurface::applyBrush() { painter_.setBrush(QBrush(toQColor(brushColor_), toQt(brushStyle_))); }

void QPainterSurface::setPenColor(TColor color) {
  if (color != penColor_) {
    penColor_ = color;
    applyPen();
  }
}

void QPainterSurface::setPenWidth(int width) {
  if (width != penWidth_) {
    penWidth_ = width;
    applyPen();
  }
}

void QPainterSurface::setPenStyle(PenStyle style) {
  if (style != penStyle_) {
    penStyle_ = style;
    applyPen();
  }
}

void QPainterSurface::setBrushColor(TColor color) {
  if (color != brushColor_) {
    brushColor_ = color;
    applyBrush();
  }
}

void QPainterSurface::setBrushStyle(BrushStyle style) {
  if (style != brushStyle_) {
    brushStyle_ = style;
    applyBrush();
  }
}

void QPainterSurface::setFontSize(int points) { applyFont(points, fontBold_); }
void QPainterSurface::setFontBold(bool bold) { applyFont(fontSize_, bold); }

void QPainterSurface::lineTo(int x, int y) {
  painter_.drawLine(position_, QPoint(x, y));
  position_ = {x, y};
}

void QPainterSurface::rectangle(int x1, int y1, int x2, int y2) { painter_.drawRect(box(x1, y1, x2, y2)); }
void QPainterSurface::ellipse(int x1, int y1, int x2, int y2) { painter_.drawEllipse(box(x1, y1, x2, y2)); }

void QPainterSurface::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
  painter_.drawRoundedRect(box(x1, y1, x2, y2), w / 2.0, h / 2.0);
}

void QPainterSurface::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  const QRectF r = box(x1, y1, x2, y2);
  const double start = rayAngle(r, sx, sy);
  double span = rayAngle(r, ex, ey) - start;
  while (span <= 0) span += 360.0;
  painter_.drawArc(r, int(std::lround(start * 16)), int(std::lround(span * 16)));
}

void QPainterSurface::fillRect(int x1, int y1, int x2, int y2) {
  painter_.fillRect(box(x1, y1, x2, y2), painter_.brush());
}

// Draws text with its top-left corner at the painter's origin, on the brush
// colour unless the brush is clear.
void QPainterSurface::drawTextAt(const QString& text) {
  const QStaticText& laidOut = layouts_->laidOut(font_, text);
  const int width = layouts_->width(metrics_, text);
  if (brushStyle_ != BrushStyle::Clear)
    painter_.fillRect(QRect(0, 0, width, metrics_.height()), toQColor(brushColor_));
  const QPen saved = painter_.pen();
  painter_.setPen(toQColor(fontColor_));
  painter_.drawStaticText(QPoint(0, 0), laidOut);
  painter_.setPen(saved);
}

void QPainterSurface::textOut(int x, int y, const QString& text) {
  painter_.save();
  painter_.translate(x, y);
  drawTextAt(text);
  painter_.restore();
}

void QPainterSurface::rotatedTextOut(int x, int y, const QString& text) {
  painter_.save();
  painter_.translate(x, y);
  painter_.rotate(-90);
  drawTextAt(text);
  painter_.restore();
}

// Measured on the device itself: a printer's resolution differs from the screen's.
int QPainterSurface::textWidth(const QString& text) const { return layouts_->width(metrics_, text); }
int QPainterSurface::textHeight(const QString&) const { return metrics_.height(); }

void QPainterSurface::stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) {
  const QImage picture(pictureFile);
  if (!picture.isNull()) painter_.drawImage(box(x1, y1, x2, y2), picture);
}

int QPainterSurface::dpi() const { return painter_.device() ? painter_.device()->logicalDpiY() : 96; }

int QPainterSurface::pageWidth() const { return painter_.device() ? painter_.device()->width() : 0; }
int QPainterSurface::pageHeight() const { return painter_.device() ? painter_.device()->height() : 0; }
