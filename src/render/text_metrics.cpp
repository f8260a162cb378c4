#include "render/text_metrics.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>

namespace {

// A reference device of the resolution: fonts are measured as they are
// drawn on an image of that resolution.
const QImage& referenceDevice(int dpi) {
  static QHash<int, QImage> devices;
  auto it = devices.find(dpi);
  if (it == devices.end()) {
    QImage image(1, 1, QImage::Format_RGB32);
    if (dpi != 96) {
      const int dotsPerMetre = qRound(dpi / 0.0254);
      image.setDotsPerMeterX(dotsPerMetre);
      image.setDotsPerMeterY(dotsPerMetre);
    }
    it = devices.insert(dpi, image);
  }
  return *it;
}

QString metricsKey(const QFont& font, int dpi) {
  return font.key() + QLatin1Char('\x1f') + QString::number(dpi) + QLatin1Char('\x1f');
}

}  // namespace

QFont diagramFont(int points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  // Sizes come from files; a size beyond a page's height is cut back so a
  // stray number cannot make every repaint crawl.
  font.setPointSize(points < 1 ? 1 : (points > 1000 ? 1000 : points));
  font.setBold(bold);
  return font;
}

// Widths are kept across passes: the same labels are measured on every
// repaint, and shaping text costs more than the rest of a pass.
int diagramTextWidth(const QFont& font, const QString& text, int dpi) {
  static QHash<QString, int> widths;
  const QString key = metricsKey(font, dpi) + text;
  const auto it = widths.constFind(key);
  if (it != widths.constEnd()) return *it;
  if (widths.size() > 50000) widths.clear();
  const int width = QFontMetrics(font, &referenceDevice(dpi)).horizontalAdvance(text);
  widths.insert(key, width);
  return width;
}

int diagramTextHeight(const QFont& font, const QString& text, int dpi) {
  Q_UNUSED(text);
  static QHash<QString, int> heights;
  const QString key = metricsKey(font, dpi);
  const auto it = heights.constFind(key);
  if (it != heights.constEnd()) return *it;
  const int height = QFontMetrics(font, &referenceDevice(dpi)).height();
  heights.insert(key, height);
  return height;
}
