/*
 * Checks that the SVG surface draws what the QPainter surface draws, and that its output reads
 * back as well-formed XML. Each drawing is a callback run twice. onImage paints it on a white
 * image through a QPainterSurface. svgOf writes it to a buffer through an SvgSurface, and rendered
 * paints those bytes back onto a white image of the same size with QSvgRenderer. missingInk
 * compares the two images in both directions, so ink that either side loses or adds beyond a pixel
 * fails the case; the second test parses the SVG to check its root attributes, object-line groups
 * and escaped texts.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <functional>

#include "render/qpainter_surface.h"
#include "render/svg_surface.h"

namespace {

using Drawing = std::function<void(Surface&)>;

// The painted image, the rendered image and the default SVG area all use this size, so the two
// images line up pixel for pixel when the default area is used.
const QSize kSize(120, 90);

QImage onImage(const Drawing& draw) {
  QImage image(kSize, QImage::Format_RGB32);
  // A white ground makes inkOf read 0 wherever the drawing left nothing.
  image.fill(Qt::white);
  QPainter painter(&image);
  QPainterSurface surface(painter);
  draw(surface);
  return image;
}

// The area is handed to finish; the second test shows it coming out as the root's viewBox, so the
// default covers exactly the image.
QByteArray svgOf(const Drawing& draw, const QRect& area = QRect(QPoint(0, 0), kSize)) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  SvgSurface svg(out);
  draw(svg);
  // finish runs after every drawing call and before the buffer is read; if it fails, the test is
  // marked failed but the bytes are still returned.
  EXPECT_TRUE(svg.finish(area));
  return out.data();
}

QImage rendered(const QByteArray& svg) {
  QImage image(kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  // The renderer parses the bytes at construction; isValid is false when they cannot be read as
  // SVG.
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());
  QPainter painter(&image);
  // Rendering without bounds fills the whole image, so the viewBox is mapped onto kSize; with the
  // default area that mapping is one to one.
  renderer.render(&painter);
  return image;
}

// Darkness is the largest channel's distance from white, so white gives 0 and pure black, red or
// blue all give 255; a coloured stroke counts as fully as a black one.
int inkOf(QRgb p) { return std::max({255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p)}); }

// How many of the clearly inked pixels of `a` have no ink at all within a
// pixel in `b`, and how many inked pixels `a` has. Smoothing and the
// half-pixel placement of strokes stay within the pixel around.
std::pair<int, int> missingInk(const QImage& a, const QImage& b) {
  // Both counts start at zero and only grow; the result is (missing, inked).
  int ink = 0, missing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      // Only clearly dark pixels of `a` are tested, so faint smoothing edges are not demanded in
      // `b`.
      if (inkOf(a.pixel(x, y)) <= 96) continue;
      ++ink;
      bool found = false;
      // The 3×3 neighbourhood, with points outside `b` skipped by valid(), lets a stroke shifted
      // by one pixel still be found; a much lower threshold of 32 counts as ink in `b`.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const QPoint p(x + dx, y + dy);
          if (b.valid(p) && inkOf(b.pixel(p)) > 32) found = true;
        }
      if (!found) ++missing;
    }
  return {missing, ink};
}

}  // namespace

// Every kind of call looks in the SVG as it does on an image: what is
// inked in one is inked in the other, give or take a pixel.
TEST(SvgSurface, DrawsAsTheImageDoes) {
  // Each case pairs a printable name for failure messages with the drawing run on both surfaces.
  struct Case {
    const char* name;
    Drawing draw;
  };
  // A line is a moveTo followed by a lineTo, so each call also tests that the surface keeps the
  // current point between them.
  const auto line = [](Surface& s, int x1, int y1, int x2, int y2) {
    s.moveTo(x1, y1);
    s.lineTo(x2, y2);
  };
  // Every arc case shares the ellipse box (20,10)-(100,80) and differs only in its start and end
  // ray points; the whole-turn case gives the same point for both.
  const auto ray = [](Surface& s, int sx, int sy, int ex, int ey) { s.arc(20, 10, 100, 80, sx, sy, ex, ey); };
  const Case cases[] = {
      {"thin lines",
       [&](Surface& s) {
         line(s, 10, 10, 110, 10);
         line(s, 10, 10, 10, 80);
         line(s, 10, 80, 110, 20);
       }},
      {"wide pens",
       [&](Surface& s) {
         s.setPenWidth(3);
         line(s, 10, 20, 110, 20);
         s.setPenWidth(4);
         s.setPenColor(kBlue);
         line(s, 20, 30, 20, 85);
       }},
      {"dashes",
       [&](Surface& s) {
         s.setPenWidth(2);
         s.setPenStyle(PenStyle::Dash);
         line(s, 5, 20, 115, 20);
         s.setPenStyle(PenStyle::DashDot);
         line(s, 5, 50, 115, 50);
       }},
      {"filled shapes",
       [](Surface& s) {
         s.setBrushColor(kSilver);
         s.rectangle(10, 10, 50, 40);
         s.ellipse(60, 10, 110, 40);
         s.setBrushStyle(BrushStyle::Clear);
         s.roundRect(10, 50, 110, 85, 20, 10);
       }},
      {"fill",
       [](Surface& s) {
         s.setBrushColor(kBlue);
         s.fillRect(30, 20, 90, 70);
       }},
      {"arc quarter", [&](Surface& s) { ray(s, 100, 45, 60, 10); }},
      {"arc three quarters", [&](Surface& s) { ray(s, 60, 10, 100, 45); }},
      {"arc lower half", [&](Surface& s) { ray(s, 20, 45, 100, 45); }},
      {"arc whole turn", [&](Surface& s) { ray(s, 100, 45, 100, 45); }},
      {"text on its ground",
       [](Surface& s) {
         s.setFontSize(10);
         s.setBrushColor(kSilver);
         s.textOut(10, 10, QStringLiteral("KR01 Pumpe"));
         s.setFontBold(true);
         s.setBrushStyle(BrushStyle::Clear);
         s.textOut(10, 50, QStringLiteral("SM02 ÆØÅ"));
       }},
      {"turned text",
       [](Surface& s) {
         s.setFontSize(12);
         s.rotatedTextOut(50, 85, QStringLiteral("Frå inntaket"));
       }},
  };
  // Each case is drawn afresh on both surfaces, so no pen, brush or font state carries over
  // between cases.
  for (const Case& c : cases) {
    const QImage image = onImage(c.draw);
    const QImage svg = rendered(svgOf(c.draw));
    // Comparing both ways catches ink the SVG drops as well as ink it adds.
    const auto [missingInSvg, imageInk] = missingInk(image, svg);
    const auto [missingInImage, svgInk] = missingInk(svg, image);
    // A case that drew almost nothing would pass the ratio checks trivially, so each must ink more
    // than 20 pixels.
    EXPECT_GT(imageInk, 20) << c.name;
    // At most one missing pixel per 50 inked ones, e.g. 2 of 120; with integer division, a case
    // under 50 inked pixels may miss none.
    EXPECT_LE(missingInSvg, imageInk / 50) << c.name << ": " << missingInSvg << " of " << imageInk;
    EXPECT_LE(missingInImage, svgInk / 50) << c.name << ": " << missingInImage << " of " << svgInk;
  }
}

// The document reads as XML whatever the texts hold; each object line is a
// group naming it, and the head written at the end shows the area given.
TEST(SvgSurface, GroupsObjectLinesInWellFormedXml) {
  // The text mixes XML-special characters, a tab, the control character U+0001, a lone high
  // surrogate and a non-ASCII letter.
  const QString awkward = QStringLiteral("A&B <\"C\">\t") + QChar(1) + QChar(0xD800) + QStringLiteral(" æ");
  const QByteArray svg = svgOf(
      [&](Surface& s) {
        s.beginObjectLine(4, 0, awkward);
        s.moveTo(0, 0);
        s.lineTo(10, 10);
        s.textOut(0, 0, awkward);
        s.endObjectLine();
        // An empty tag is expected to give an empty data-tag, which shows as a trailing slash in
        // the joined group.
        s.beginObjectLine(7, 3, QString());
        s.setBrushStyle(BrushStyle::DiagCross);
        s.rectangle(-5, -5, 5, 5);
        s.endObjectLine();
        // A picture call is included so that its output too must leave the document parseable.
        s.stretchDraw(0, 0, 4, 4, QStringLiteral("finst-ikkje.png"));
      },
      QRect(-20, -10, 50, 40));

  QXmlStreamReader xml(svg);
  QStringList groups, texts;
  QString viewBox, version;
  while (!xml.atEnd()) {
    // Only start elements matter; text, end and other tokens are skipped.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1StringView("svg")) {
      viewBox = a.value("viewBox").toString();
      version = a.value("version").toString();
    } else if (xml.name() == QLatin1StringView("g") && a.hasAttribute("data-line")) {
      // Line number, type and tag of each group are joined with '/' so one string comparison
      // checks all three.
      groups << QStringList({a.value("data-line").toString(), a.value("data-type").toString(),
                             a.value("data-tag").toString()})
                    .join(u'/');
    } else if (xml.name() == QLatin1StringView("text")) {
      // readElementText consumes the text element, including its end tag, and decodes the
      // character references.
      texts << xml.readElementText();
    }
  }
  // The parse must reach the end without error, so any characters left unescaped or invalid would
  // stop the test here.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
  EXPECT_EQ(version, QStringLiteral("1.1"));
  EXPECT_EQ(viewBox, QStringLiteral("-20 -10 50 40"));
  // Characters XML cannot carry become the replacement character.
  const QString kept = QStringLiteral("A&B <\"C\">\t") + QChar(0xFFFD) + QChar(0xFFFD) + QStringLiteral(" æ");
  // Type 4 is expected as PIPE and type 7 as PUMP, and both the tab and the non-ASCII letter are
  // expected to survive unchanged.
  EXPECT_EQ(groups, QStringList({QStringLiteral("4/PIPE/") + kept, QStringLiteral("7/PUMP/")}));
  // Only one text element is expected: the line and the rectangle produce none.
  EXPECT_EQ(texts, QStringList({kept}));
}
