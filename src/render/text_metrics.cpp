#include "render/text_metrics.h"

#include <QFontMetrics>
#include <QImage>

namespace {

// A 96-dpi reference device: fonts are measured as they are drawn on images.
const QImage& referenceDevice() {
  static const QImage image(1, 1, QImage::Format_RGB32);
  return image;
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

int diagramTextWidth(const QFont& font, const QString& text) {
  return QFontMetrics(font, &referenceDevice()).horizontalAdvance(text);
}

int diagramTextHeight(const QFont& font, const QString& text) {
  Q_UNUSED(text);
  return QFontMetrics(font, &referenceDevice()).height();
}
