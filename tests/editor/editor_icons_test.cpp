// The editor's compiled-in pictures: every name draws something at toolbar
// sizes, on ordinary and on doubled screens, and names and drawings match.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "editor/editor_icons.h"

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
