#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "document/catalogue.h"
#include "document/diagram_file.h"
#include "document/object_line.h"
#include "output/diagram_picture.h"
#include "output/png_picture.h"
#include "render/display_list.h"
#include "render/palette.h"
#include "render/pass_scope.h"
#include "render/qpainter_surface.h"
#include "render/recording_surface.h"
#include "render/walker.h"

namespace {

QStringList exampleNames() { return QDir(RENNOGRAF_SOURCE_DIR "/examples").entryList({QStringLiteral("*.tubx")}); }

QStringList exampleLines(const QString& name) {
  DiagramText text;
  QString error;
  EXPECT_TRUE(readDiagramFile(RENNOGRAF_SOURCE_DIR "/examples/" + name, text, error)) << error.toStdString();
  return text.lines;
}

// "line/TYPE/TEXT" for each line that draws an object of a known type.
QStringList expectedGroups(const QStringList& lines) {
  QStringList groups;
  for (int i = 0; i < lines.size(); ++i) {
    if (!isObjectLine(lines[i])) continue;
    const auto keyword = objectTypeKeyword(lines[i]);
    if (!keyword || typeNumberOf(*keyword) < 0) continue;
    QString text, key, value;
    KeyTokenReader reader(lines[i]);
    while (reader.next(key, value))
      if (key == QLatin1StringView("TEXT")) text = value;
    groups << QStringLiteral("%1/%2/%3").arg(i).arg(*keyword, text);
  }
  return groups;
}

void pass(Walker& walker, Surface& surface, const ObjectListSource& list, bool paletteMode) {
  ScopedPass scope(walker, surface);
  walker.DrawDiagram(list, paletteMode);
}

// The picture as it is drawn in one piece on one image.
QImage inOnePiece(const ObjectListSource& list, bool paletteMode, const QRect& area) {
  Walker walker;
  installPalette(walker);
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.translate(-area.topLeft());
  QPainterSurface surface(painter);
  pass(walker, surface, list, paletteMode);
  return image;
}

// Pixels of `a` that differ from `b` at the same place and have no equal
// pixel within two pixels in `b` either. A thin line cut at the edge of a
// strip is drawn on from where it was cut: a slanting one may come out a
// pixel aside, a dotted one may start its dots afresh.
int unmatchedPixels(const QImage& a, const QImage& b) {
  int unmatched = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      if (p == b.pixel(x, y)) continue;
      bool near = false;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) near = near || (b.valid(x + dx, y + dy) && b.pixel(x + dx, y + dy) == p);
      if (!near) ++unmatched;
    }
  return unmatched;
}

int differingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  return differing;
}

}  // namespace

// Painted strip by strip from the recorded pass and written row by row, the
// picture has the pixels it has when drawn in one piece, also where calls
// cross from one strip into the next (strips of seven rows here), but for
// thin lines cut at a strip's edge.
TEST(DiagramPicture, PngInStripsHasThePixelsOfOnePiece) {
  struct Case {
    QString name;
    QStringList lines;
    bool palette;
  };
  std::vector<Case> cases;
  for (const QString& name : exampleNames()) cases.push_back({name, exampleLines(name), false});
  cases.push_back({QStringLiteral("palette"), {}, true});
  ASSERT_GT(cases.size(), 1u);
  for (const Case& c : cases) {
    const LineList list(c.lines);
    Walker walker;
    installPalette(walker);
    MeasuringSurface measuring;
    DisplayList drawing(measuring, QSize(1000, 1000));
    pass(walker, drawing, list, c.palette);
    const QRect area = drawing.extent().adjusted(-16, -16, 16, 16);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writePngInStrips(drawing, area, png, 7)) << c.name.toStdString();
    const QImage written = QImage::fromData(png.data(), "PNG").convertToFormat(QImage::Format_RGB32);
    const QImage whole = inOnePiece(list, c.palette, area);
    ASSERT_EQ(written.size(), whole.size()) << c.name.toStdString();
    EXPECT_EQ(unmatchedPixels(written, whole), 0) << c.name.toStdString();
    EXPECT_EQ(unmatchedPixels(whole, written), 0) << c.name.toStdString();
    EXPECT_LE(differingPixels(written, whole), whole.width() * whole.height() / 200) << c.name.toStdString();
  }
}

// Every example's SVG reads as XML, shows the same area as its PNG, and
// holds one group per object line that draws, naming the line, its type
// and its TEXT.
TEST(DiagramPicture, SvgOfEveryExampleGroupsItsObjectLines) {
  QTemporaryDir dir;
  for (const QString& name : exampleNames()) {
    const QStringList lines = exampleLines(name);
    const LineList list(lines);
    Walker walker;
    QString error;
    const QString svgPath = dir.filePath(name + QStringLiteral(".svg"));
    const QString pngPath = dir.filePath(name + QStringLiteral(".png"));
    ASSERT_TRUE(writeDiagramPicture(walker, list, false, svgPath, error)) << error.toStdString();
    ASSERT_TRUE(writeDiagramPicture(walker, list, false, pngPath, error)) << error.toStdString();

    QFile file(svgPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList groups;
    QSize size;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const QXmlStreamAttributes a = xml.attributes();
      if (xml.name() == QLatin1StringView("svg"))
        size = QSize(a.value("width").toInt(), a.value("height").toInt());
      if (xml.name() == QLatin1StringView("g") && a.hasAttribute("data-line"))
        groups << QStringList({a.value("data-line").toString(), a.value("data-type").toString(),
                               a.value("data-tag").toString()})
                      .join(u'/');
    }
    EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    EXPECT_EQ(size, QImage(pngPath).size()) << name.toStdString();
    EXPECT_EQ(groups, expectedGroups(lines)) << name.toStdString();
  }
}
