// The editor's compiled-in pictures: every name draws something at toolbar
// sizes, on ordinary and on doubled screens, and names and drawings match.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "suite_ui/editor_icons.h"

namespace {

// Pixels that are not fully transparent.
int inkedPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
  return n;
}

}  // namespace

TEST(EditorIcons, EveryNameDrawsAtToolbarSizes) {
  for (const QString& name : editorIconNames()) {
    const QIcon icon = editorIcon(name);
    ASSERT_FALSE(icon.isNull()) << name.toStdString();
    for (int side : {16, 32}) {
      const QImage image = icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
      EXPECT_EQ(image.size(), QSize(side, side)) << name.toStdString();
      // Something is drawn, and not a filled square either.
      const int inked = inkedPixels(image);
      EXPECT_GT(inked, side * side / 20) << name.toStdString() << " at " << side;
      EXPECT_LT(inked, side * side) << name.toStdString() << " at " << side;
    }
    // On a doubled screen the drawing is made at twice the pixels, not blown up.
    const QPixmap doubled = icon.pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(doubled.size(), QSize(32, 32)) << name.toStdString();
    EXPECT_EQ(doubled.devicePixelRatio(), 2.0) << name.toStdString();
  }
}

TEST(EditorIcons, NamesAndDrawingsMatch) {
  editorIcon(QStringLiteral("rennograf"));  // brings the resource in
  QStringList drawings;
  for (const QString& file : QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")}))
    drawings << file.chopped(4);
  drawings.sort();
  EXPECT_EQ(drawings, editorIconNames());
  EXPECT_TRUE(editorIcon(QStringLiteral("finst-ikkje")).isNull());
  EXPECT_TRUE(editorIcon(QString()).isNull());
}

// The window header's pictures take the header's colour, and on a doubled
// screen the minimise bar (rows 11 and 12 of the 16-pixel drawing) still
// falls on whole pixels: solid inside, nothing bleeding into the rows around.
TEST(EditorIcons, InkedPictureKeepsItsEdgesOnTheGrid) {
  for (qreal ratio : {1.0, 2.0}) {
    const QImage image = inkedEditorIcon(QStringLiteral("window-minimise"), 16, ratio, Qt::white)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(16, 16) * ratio);
    const auto at = [&](int x, int y) { return image.pixel(int(x * ratio), int(y * ratio)); };
    for (int x = 3; x < 13; ++x) {
      EXPECT_EQ(at(x, 11), qRgba(255, 255, 255, 255)) << x << " at " << ratio;
      EXPECT_EQ(at(x, 12), qRgba(255, 255, 255, 255)) << x << " at " << ratio;
      EXPECT_EQ(qAlpha(at(x, 10)), 0) << x << " at " << ratio;
      EXPECT_EQ(qAlpha(at(x, 13)), 0) << x << " at " << ratio;
    }
    // The last device row of the bar, too.
    EXPECT_EQ(qAlpha(image.pixel(8 * int(ratio), int(13 * ratio) - 1)), 255);
  }
  EXPECT_TRUE(inkedEditorIcon(QStringLiteral("finst-ikkje"), 16, 1.0, Qt::white).isNull());
}
