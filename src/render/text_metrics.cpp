#include "render/text_metrics.h"

#include <QImage>
#include <memory>
#include <unordered_map>

namespace {

// A reference device of the resolution: fonts are measured as they are
// drawn on an image of that resolution.
const QImage& referenceDevice(int dpi) {
  static std::unordered_map<int, QImage> devices;
  auto it = devices.find(dpi);
  if (it == devices.end()) {
    QImage image(1, 1, QImage::Format_RGB32);
    if (dpi != 96) {
      const int dotsPerMetre = qRound(dpi / 0.0254);
      image.setDotsPerMeterX(dotsPerMetre);
      image.setDotsPerMeterY(dotsPerMetre);
    }
    it = devices.emplace(dpi, image).first;
  }
  return it->second;
}

int clampedPoints(int points) { return points < 1 ? 1 : (points > 1000 ? 1000 : points); }

// Beyond this many texts a table starts again, so that a long editing
// session cannot grow it without bound.
constexpr qsizetype kMaxWidthsPerFont = 1 << 18;

}  // namespace

QFont diagramFont(int points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  // Sizes come from files; a size beyond a page's height is cut back so a
  // stray number cannot make every repaint crawl.
  font.setPointSize(clampedPoints(points));
  font.setBold(bold);
  return font;
}

DiagramTextMetrics::DiagramTextMetrics(int points, bool bold, int dpi)
    : font_(diagramFont(points, bold)), metrics_(font_, &referenceDevice(dpi)), height_(metrics_.height()) {}

// Sizes that diagramFont cuts back share one table, as they share one font.
// The tables are never destroyed: fonts must not outlive the application
// object at exit.
DiagramTextMetrics& DiagramTextMetrics::of(int points, bool bold, int dpi) {
  static auto* tables = new std::unordered_map<quint64, std::unique_ptr<DiagramTextMetrics>>;
  const int size = clampedPoints(points);
  const quint64 key = (quint64(quint32(dpi)) << 32) | (quint64(size) << 1) | quint64(bold);
  auto it = tables->find(key);
  if (it == tables->end()) it = tables->emplace(key, std::make_unique<DiagramTextMetrics>(size, bold, dpi)).first;
  return *it->second;
}

int DiagramTextMetrics::width(const QString& text) {
  const auto it = widths_.constFind(text);
  if (it != widths_.constEnd()) return *it;
  if (widths_.size() >= kMaxWidthsPerFont) widths_.clear();
  const int w = metrics_.horizontalAdvance(text);
  widths_.insert(text, w);
  return w;
}
