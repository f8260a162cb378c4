#include "output/png_picture.h"

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <png.h>
#include <vector>

#include "render/display_list.h"
#include "render/qpainter_surface.h"

namespace {

// One strip of the picture in memory at a time.
constexpr qint64 kStripBytes = 8 << 20;
constexpr int kMaxStripRows = 1024;
// Pictures are marked as 96 dots per inch, as the images they replace were.
constexpr png_uint_32 kDotsPerMetre = 3780;

// libpng reports errors by a long jump back into the function that set it
// up. Each step below sets its own jump point and creates nothing with a
// destructor after it, so a jump never skips one.
class PngRowWriter {
 public:
  explicit PngRowWriter(QIODevice& out) : out_(out) {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngRowWriter() { png_destroy_write_struct(&png_, &info_); }
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  bool begin(int width, int height) {
    if (!png_ || !info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_write_fn(png_, this, onWrite, onFlush);
    png_set_IHDR(png_, info_, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png_, info_, kDotsPerMetre, kDotsPerMetre, PNG_RESOLUTION_METER);
    // Drawings are mostly white ground, which the fastest deflate level
    // packs well without filtering the rows first.
    png_set_compression_level(png_, 1);
    png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png_, info_);
    return true;
  }

  // Rows of 8-bit red, green, blue.
  bool writeRow(const uchar* row) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_write_row(png_, row);
    return true;
  }

  bool end() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_write_end(png_, info_);
    return true;
  }

 private:
  static void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void onWarning(png_structp, png_const_charp) {}
  static void onWrite(png_structp png, png_bytep data, png_size_t size) {
    auto* self = static_cast<PngRowWriter*>(png_get_io_ptr(png));
    if (self->out_.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) png_error(png, "write");
  }
  static void onFlush(png_structp) {}

  QIODevice& out_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// The image's 32-bit pixels as the red, green and blue bytes of a PNG row.
// Each pixel is written as four bytes, the fourth overwritten by the next
// pixel, so the row needs one byte to spare.
void packRow(const QRgb* pixels, int width, uchar* row) {
  for (int x = 0; x < width; ++x) {
    const quint32 rgb = __builtin_bswap32(quint32(pixels[x]) << 8);
    std::memcpy(row + 3 * x, &rgb, sizeof rgb);
  }
}

int rowsPerStrip(int width, int wanted) {
  if (wanted > 0) return wanted;
  return int(std::clamp<qint64>(kStripBytes / (4 * qint64(width)), 1, kMaxStripRows));
}

}  // namespace

QString pngSizeError(QSize size) {
  if (size.width() <= PNG_USER_WIDTH_MAX && size.height() <= PNG_USER_HEIGHT_MAX) return {};
  return QStringLiteral(
             "Teikninga er for stor til å lagast som PNG-bilete (%1 x %2 punkt); eit PNG-bilete kan vere "
             "høgst %3 x %4 punkt. Bruk .svg")
      .arg(size.width())
      .arg(size.height())
      .arg(PNG_USER_WIDTH_MAX)
      .arg(PNG_USER_HEIGHT_MAX);
}

bool writePngInStrips(const DisplayList& drawing, const QRect& area, QIODevice& out, int stripRows) {
  const int rows = std::min(rowsPerStrip(area.width(), stripRows), area.height());
  QImage strip(area.width(), rows, QImage::Format_RGB32);
  std::vector<uchar> row(3 * std::size_t(area.width()) + 1);
  PngRowWriter png(out);
  bool written = !strip.isNull() && png.begin(area.width(), area.height());
  for (int top = 0; written && top < area.height(); top += rows) {
    strip.fill(Qt::white);
    {
      QPainter painter(&strip);
      painter.translate(-area.left(), -(area.top() + top));
      QPainterSurface surface(painter);
      drawing.replay(surface, QRect(area.left(), area.top() + top, area.width(), rows));
    }
    const int height = std::min(rows, area.height() - top);
    for (int y = 0; written && y < height; ++y) {
      packRow(reinterpret_cast<const QRgb*>(strip.constScanLine(y)), area.width(), row.data());
      written = png.writeRow(row.data());
    }
  }
  return written && png.end();
}
