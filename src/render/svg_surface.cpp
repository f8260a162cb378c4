#include "render/svg_surface.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <charconv>
#include <climits>
#include <cmath>

#include "document/catalogue.h"
#include "render/text_metrics.h"

namespace {

void appendColor(std::string& s, TColor c) {
  char text[7];
  writeColorHex(c, text);
  s.append(text, sizeof text);
}

// Dash patterns in pen widths, as the image's pens draw them.
const char* dashPattern(PenStyle style) {
  switch (style) {
    case PenStyle::Dash: return "4 2";
    case PenStyle::Dot: return "1 2";
    case PenStyle::DashDot: return "4 2 1 2";
    case PenStyle::Solid: break;
  }
  return nullptr;
}

// Characters that XML 1.0 does not allow, written as the replacement character.
bool allowedInXml(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Angle of the ray from the centre of the box through (x, y), in degrees
// counter-clockwise from three o'clock as seen on screen (y downward).
double rayAngle(double cx, double cy, int x, int y) { return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI; }

// The head with the picture's area; every number written in full, so that
// the head of the largest area is the longest.
std::string documentHead(qint64 left, qint64 top, qint64 width, qint64 height) {
  const std::string l = std::to_string(left), t = std::to_string(top);
  const std::string w = std::to_string(width), h = std::to_string(height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
         "width=\"" + w + "\" height=\"" + h + "\" viewBox=\"" + l + ' ' + t + ' ' + w + ' ' + h +
         "\" font-family=\"Arial, 'Liberation Sans', 'DejaVu Sans', sans-serif\" stroke-linecap=\"butt\" "
         "stroke-linejoin=\"miter\" stroke-miterlimit=\"2\">\n<rect x=\"" + l + "\" y=\"" + t + "\" width=\"" + w +
         "\" height=\"" + h + "\" fill=\"#FFFFFF\"/>";
}

// Room for any head: the most digits and signs an area can have.
const std::size_t kHeadRoom = documentHead(INT_MIN, INT_MIN, INT_MAX, INT_MAX).size() + 1;

// The head padded with blanks (between elements, where XML allows them)
// to the room kept for it.
std::string paddedHead(const QRect& area) {
  std::string head = documentHead(area.left(), area.top(), area.width(), area.height());
  head.append(kHeadRoom - 1 - head.size(), ' ');
  head += '\n';
  return head;
}

}  // namespace

SvgSurface::SvgSurface(QIODevice& out) : device_(out), out_(out) {
  const std::string head = paddedHead(QRect(0, 0, 1, 1));
  out_.append(head.data(), head.size());
}

bool SvgSurface::finish(const QRect& area) {
  closePath();
  if (groupOpen_) out_.append("</g>\n");
  groupOpen_ = false;
  out_.append("</svg>\n");
  if (!out_.flush() || !device_.seek(0)) return false;
  const std::string head = paddedHead(area);
  return device_.write(head.data(), qint64(head.size())) == qint64(head.size());
}

void SvgSurface::setPenColor(TColor color) {
  if (color == penColor_) return;
  penColor_ = color;
  strokeStale_ = true;
  closePath();
}

void SvgSurface::setPenWidth(int width) {
  if (width == penWidth_) return;
  penWidth_ = width;
  strokeStale_ = true;
  closePath();
}

void SvgSurface::setPenStyle(PenStyle style) {
  if (style == penStyle_) return;
  penStyle_ = style;
  strokeStale_ = true;
  closePath();
}

void SvgSurface::setBrushColor(TColor color) {
  if (color == brushColor_) return;
  brushColor_ = color;
  fillStale_ = true;
}

void SvgSurface::setBrushStyle(BrushStyle style) {
  if (style == brushStyle_) return;
  brushStyle_ = style;
  fillStale_ = true;
}

void SvgSurface::setFontSize(int points) {
  if (points == fontSize_) return;
  fontSize_ = points;
  metrics_ = nullptr;
}

void SvgSurface::setFontBold(bool bold) {
  if (bold == fontBold_) return;
  fontBold_ = bold;
  metrics_ = nullptr;
}

DiagramTextMetrics& SvgSurface::metrics() const {
  if (!metrics_) metrics_ = &DiagramTextMetrics::of(fontSize_, fontBold_);
  return *metrics_;
}

int SvgSurface::textWidth(const QString& text) const { return metrics().width(text); }
int SvgSurface::textHeight(const QString&) const { return metrics().height(); }

const std::string& SvgSurface::strokeAttributes() {
  if (!strokeStale_) return stroke_;
  stroke_ = " stroke=\"";
  appendColor(stroke_, penColor_);
  stroke_ += '"';
  const int width = strokeWidth();
  if (width != 1) stroke_ += " stroke-width=\"" + std::to_string(width) + '"';
  if (const char* dashes = dashPattern(penStyle_)) {
    stroke_ += " stroke-dasharray=\"";
    if (width == 1) {
      stroke_ += dashes;
    } else {
      for (const char* p = dashes; *p; ++p) stroke_ += *p == ' ' ? std::string(" ") : std::to_string((*p - '0') * width);
    }
    stroke_ += '"';
  }
  strokeStale_ = false;
  return stroke_;
}

// Hatched brushes are patterns of 8 x 8 pixels, defined where first used.
const std::string& SvgSurface::fillAttributes() {
  if (!fillStale_) return fill_;
  std::string colour;
  appendColor(colour, brushColor_);
  switch (brushStyle_) {
    case BrushStyle::Solid: fill_ = " fill=\"" + colour + '"'; break;
    case BrushStyle::Clear: fill_ = " fill=\"none\""; break;
    case BrushStyle::BDiagonal:
    case BrushStyle::DiagCross: {
      const bool cross = brushStyle_ == BrushStyle::DiagCross;
      const std::string id = (cross ? "diagcross-" : "bdiagonal-") + colour.substr(1);
      if (patterns_.insert(id).second) {
        out_.append(("<defs><pattern id=\"" + id +
                     "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\"><path stroke=\"" + colour +
                     "\" d=\"M-1 9L9 -1" + (cross ? "M-1 -1L9 9" : "") + "\"/></pattern></defs>\n")
                        .c_str());
      }
      fill_ = " fill=\"url(#" + id + ")\"";
      break;
    }
  }
  fillStale_ = false;
  return fill_;
}

void SvgSurface::closePath() {
  if (!pathOpen_) return;
  out_.append("\"/>\n");
  pathOpen_ = false;
}

void SvgSurface::coordinate(int v, bool half) { halves(2 * qint64(v) + (half ? 1 : 0)); }

// A number given in halves, written exactly: 5 gives 2.5, -5 gives -2.5.
void SvgSurface::halves(qint64 twice) {
  if (twice < 0) out_.append('-');
  const qint64 magnitude = twice < 0 ? -twice : twice;
  out_.number(magnitude / 2);
  if (magnitude % 2) out_.append(".5", 2);
}

void SvgSurface::decimal(double v) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, std::round(v * 1000) / 1000, std::chars_format::fixed).ptr;
  out_.append(digits, std::size_t(end - digits));
}

// Lines with the same pen are gathered in one path; each stays a piece of
// its own (a new M), so corners are not joined, as on the image.
void SvgSurface::lineTo(int x, int y) {
  drawn_.add(drawnPiece(position_, {x, y}));
  const bool half = halfOffset();
  if (!pathOpen_) {
    out_.append("<path fill=\"none\"");
    out_.append(strokeAttributes().c_str(), strokeAttributes().size());
    out_.append(" d=\"");
    pathOpen_ = true;
  }
  out_.append('M');
  coordinate(position_.x(), half);
  out_.append(' ');
  coordinate(position_.y(), half);
  out_.append('L');
  coordinate(x, half);
  out_.append(' ');
  coordinate(y, half);
  position_ = {x, y};
}

// The fill comes first: a hatch pattern is defined before the element that uses it.
void SvgSurface::shapeStart(const char* element, bool filled) {
  closePath();
  const std::string fill = filled ? fillAttributes() : std::string(" fill=\"none\"");
  out_.append('<');
  out_.append(element);
  out_.append(fill.c_str(), fill.size());
  const std::string& stroke = strokeAttributes();
  out_.append(stroke.c_str(), stroke.size());
}

// x, y, width and height of a box between two corners, as the image's
// painter takes it (the width is the distance between the corners).
void SvgSurface::box(const QRect& r, bool half) {
  out_.append(" x=\"");
  coordinate(r.left(), half);
  out_.append("\" y=\"");
  coordinate(r.top(), half);
  out_.append("\" width=\"");
  out_.number(r.width() - 1);
  out_.append("\" height=\"");
  out_.number(r.height() - 1);
  out_.append('"');
}

void SvgSurface::rectangle(int x1, int y1, int x2, int y2) {
  const QRect r = drawnPiece({x1, y1}, {x2, y2});
  drawn_.add(r);
  shapeStart("rect", true);
  box(r, halfOffset());
  out_.append("/>\n");
}

void SvgSurface::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
  const QRect r = drawnPiece({x1, y1}, {x2, y2});
  drawn_.add(r);
  shapeStart("rect", true);
  box(r, halfOffset());
  out_.append(" rx=\"");
  halves(std::abs(qint64(w)));
  out_.append("\" ry=\"");
  halves(std::abs(qint64(h)));
  out_.append("\"/>\n");
}

void SvgSurface::ellipse(int x1, int y1, int x2, int y2) {
  drawn_.add(drawnPiece({x1, y1}, {x2, y2}));
  const int offset = halfOffset() ? 1 : 0;
  shapeStart("ellipse", true);
  out_.append(" cx=\"");
  halves(qint64(x1) + x2 + offset);
  out_.append("\" cy=\"");
  halves(qint64(y1) + y2 + offset);
  out_.append("\" rx=\"");
  halves(std::abs(qint64(x2) - x1));
  out_.append("\" ry=\"");
  halves(std::abs(qint64(y2) - y1));
  out_.append("\"/>\n");
}

// The arc runs counter-clockwise on screen from the start ray to the end
// ray, in whole sixteenths of a degree as the image draws it; a whole turn
// is written as two halves, since one SVG arc cannot close on itself.
void SvgSurface::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  drawn_.add(drawnPiece({x1, y1}, {x2, y2}));
  const double offset = halfOffset() ? 0.5 : 0.0;
  const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  const double rx = std::abs(x2 - x1) / 2.0, ry = std::abs(y2 - y1) / 2.0;
  const double start = rayAngle(cx, cy, sx, sy);
  double span = rayAngle(cx, cy, ex, ey) - start;
  while (span <= 0) span += 360.0;
  const long start16 = std::lround(start * 16), span16 = std::lround(span * 16);
  const auto at = [&](long sixteenths) {
    const double a = sixteenths / 16.0 * M_PI / 180.0;
    decimal(cx + rx * std::cos(a) + offset);
    out_.append(' ');
    decimal(cy - ry * std::sin(a) + offset);
  };
  const auto arcTo = [&](long to, bool large) {
    out_.append('A');
    decimal(rx);
    out_.append(' ');
    decimal(ry);
    out_.append(large ? " 0 1 0 " : " 0 0 0 ");
    at(to);
  };
  shapeStart("path", false);
  out_.append(" d=\"M");
  at(start16);
  if (span16 >= 360 * 16) {
    arcTo(start16 + 180 * 16, false);
    arcTo(start16 + 360 * 16, false);
  } else {
    arcTo(start16 + span16, span16 > 180 * 16);
  }
  out_.append("\"/>\n");
}

void SvgSurface::fillRect(int x1, int y1, int x2, int y2) {
  const QRect r = drawnPiece({x1, y1}, {x2, y2});
  drawn_.add(r);
  closePath();
  const std::string& fill = fillAttributes();
  out_.append("<rect");
  out_.append(fill.c_str(), fill.size());
  box(r, false);
  out_.append("/>\n");
}

// Text on the brush colour unless the brush is clear, as on the image: the
// ground is a rectangle as wide as the text measures and a line high.
void SvgSurface::text(QPoint at, const QString& text, bool rotated) {
  closePath();
  DiagramTextMetrics& m = metrics();
  drawn_.add(textPiece(at, m.width(text), m.height(), rotated));
  if (rotated) {
    out_.append("<g transform=\"translate(");
    out_.number(at.x());
    out_.append(',');
    out_.number(at.y());
    out_.append(") rotate(-90)\">");
    at = {0, 0};
  }
  if (brushStyle_ != BrushStyle::Clear) {
    out_.append("<rect fill=\"");
    out_.color(brushColor_);
    out_.append("\" x=\"");
    out_.number(at.x());
    out_.append("\" y=\"");
    out_.number(at.y());
    out_.append("\" width=\"");
    out_.number(m.width(text));
    out_.append("\" height=\"");
    out_.number(m.height());
    out_.append("\"/>");
  }
  out_.append("<text xml:space=\"preserve\" fill=\"");
  out_.color(fontColor_);
  out_.append("\" font-size=\"");
  if (m.font().pointSize() != fontSizeShown_) {
    fontSizeShown_ = m.font().pointSize();
    char digits[32];
    const double pixels = std::round(fontSizeShown_ * 96.0 / 72.0 * 1000) / 1000;
    fontSizeText_.assign(digits, std::to_chars(digits, digits + sizeof digits, pixels, std::chars_format::fixed).ptr);
  }
  out_.append(fontSizeText_.data(), fontSizeText_.size());
  if (fontBold_) out_.append("\" font-weight=\"bold");
  out_.append("\" x=\"");
  out_.number(at.x());
  out_.append("\" y=\"");
  out_.number(at.y() + m.ascent());
  out_.append("\">");
  escaped(text, false);
  out_.append("</text>");
  if (rotated) out_.append("</g>");
  out_.append('\n');
}

void SvgSurface::textOut(int x, int y, const QString& t) { text({x, y}, t, false); }
void SvgSurface::rotatedTextOut(int x, int y, const QString& t) { text({x, y}, t, true); }

// The picture goes into the document, as it goes into the image, so that
// the SVG file stands on its own.
void SvgSurface::stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) {
  const QRect r = drawnPiece({x1, y1}, {x2, y2});
  drawn_.add(r);
  const QImage picture(pictureFile);
  if (picture.isNull()) return;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  closePath();
  out_.append("<image preserveAspectRatio=\"none\"");
  box(r, false);
  out_.append(" xlink:href=\"data:image/png;base64,");
  const QByteArray base64 = png.toBase64();
  out_.append(base64.constData(), std::size_t(base64.size()));
  out_.append("\"/>\n");
}

void SvgSurface::beginObjectLine(int line, int type, const QString& text) {
  closePath();
  if (groupOpen_) out_.append("</g>\n");
  out_.append("<g data-line=\"");
  out_.number(line);
  out_.append("\" data-type=\"");
  // Keywords are upper-case ASCII: nothing to escape.
  const std::string_view keyword = type >= 0 && type < kTypeCount ? kCatalogue[std::size_t(type)].keyword : "";
  out_.append(keyword.data(), keyword.size());
  if (!text.isEmpty()) {
    out_.append("\" data-tag=\"");
    escaped(text, true);
  }
  out_.append("\">\n");
  groupOpen_ = true;
}

void SvgSurface::endObjectLine() {
  closePath();
  if (groupOpen_) out_.append("</g>\n");
  groupOpen_ = false;
}

// UTF-8 with the markup characters as entities; in attributes also the
// quote and the white space that attribute reading would fold.
void SvgSurface::escaped(const QString& text, bool attribute) {
  const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
  const char16_t* const end = p + text.size();
  while (p != end) {
    char32_t c = nextCharacter(p, end);
    if (!allowedInXml(c)) c = 0xFFFD;
    switch (c) {
      case '&': out_.append("&amp;"); break;
      case '<': out_.append("&lt;"); break;
      case '>': out_.append("&gt;"); break;
      case '"':
        if (attribute) out_.append("&quot;");
        else out_.append('"');
        break;
      case '\t':
      case '\n':
      case '\r':
        if (attribute) {
          out_.append("&#");
          out_.number(qint64(c));
          out_.append(';');
        } else {
          out_.append(char(c));
        }
        break;
      default: out_.utf8(c);
    }
  }
}
