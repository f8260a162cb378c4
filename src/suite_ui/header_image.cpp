/*
 * Paints a header button by its kind. Close is a filled disc with a symbol inside; the other kinds
 * are a bare symbol over a translucent hover highlight. The four window kinds take their symbol
 * from the icon set, recoloured through inkedEditorIcon. Apply, Cancel and WhiteMenu are stroked
 * with a pen scaled to their box. setOnDarkHeader switches the ink and hover tint, then repaints.
 */
#include "suite_ui/header_image.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "suite_ui/dialog_palette.h"
#include "suite_ui/editor_icons.h"

namespace {

// The window images are the program's drawings; the others are drawn here.
QString drawingOf(HeaderImage::Kind kind) {
  // A kind that returns an empty name is stroked by paintSymbol's own code.
  switch (kind) {
    case HeaderImage::Close: return QStringLiteral("window-close");
    case HeaderImage::MaxWindow: return QStringLiteral("window-maximise");
    case HeaderImage::MinimizeWindow: return QStringLiteral("window-minimise");
    case HeaderImage::Setup: return QStringLiteral("window-setup");
    default: return {};
  }
}

// The drawings are made on a 16-pixel grid: at that size they fall on whole
// pixels and stay sharp.
constexpr int kDrawingSide = 16;

}  // namespace

HeaderImage::HeaderImage(Kind kind, int size, QWidget* parent) : QAbstractButton(parent), kind_(kind) {
  setFixedSize(size, size);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
}

void HeaderImage::setOnDarkHeader(bool dark) {
  onDark_ = dark;
  update();
}

void HeaderImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal side = std::min(width(), height());
  // The close image is a round button; the small pictures are bare strokes.
  if (kind_ == Close) {
    // The disc takes 56% of the smaller side. A 25-pixel button gets a 14-pixel disc, centred in
    // the button.
    const qreal d = side * 0.56;
    const QRectF disc((width() - d) / 2, (height() - d) / 2, d, d);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isDown() ? QColor(0x8B, 0x2A, 0x1E)
                              : underMouse() ? QColor(0xB0, 0x3A, 0x2E) : shadeColor());
    painter.drawEllipse(disc);
    paintSymbol(painter, disc.adjusted(d * 0.3, d * 0.3, -d * 0.3, -d * 0.3));
    return;
  }
  // The menu symbol gets a wider margin. In a 30-pixel button its strokes fit in 12 pixels (margin
  // 9); the other kinds get 16.8 (margin 6.6).
  const qreal m = side * (kind_ == WhiteMenu ? 0.3 : 0.22);
  if (underMouse()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(onDark_ ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 30));
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 3, 3);
  }
  paintSymbol(painter, QRectF(m, m, width() - 2 * m, height() - 2 * m));
}

void HeaderImage::paintSymbol(QPainter& painter, const QRectF& b) const {
  // Close and WhiteMenu are white whatever onDark_ says; the other kinds follow onDark_.
  const QColor ink = (kind_ == Close || kind_ == WhiteMenu || onDark_) ? QColor(Qt::white)
                                                                       : dialogPaletteColor(kSizeableHeaderColor);
  const QString drawing = drawingOf(kind_);
  if (!drawing.isEmpty()) {
    // A drawing is never scaled above its 16-pixel grid. A smaller button shrinks it, and it is
    // centred on the button, not in b.
    const int side = std::min({kDrawingSide, width(), height()});
    const QPoint at((width() - side) / 2, (height() - side) / 2);
    painter.drawPixmap(at, inkedEditorIcon(drawing, side, devicePixelRatioF(), ink));
    return;
  }
  // The stroke width is a seventh of the box width, but at least 1.6. A 14-pixel box gives a width
  // of 2.
  QPen pen(ink, std::max<qreal>(1.6, b.width() / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  switch (kind_) {
    case Cancel:
      painter.drawLine(b.topLeft(), b.bottomRight());
      painter.drawLine(b.topRight(), b.bottomLeft());
      break;
    case Apply: {
      QPainterPath tick;
      tick.moveTo(b.left(), b.center().y());
      tick.lineTo(b.left() + b.width() * 0.38, b.bottom());
      tick.lineTo(b.right(), b.top());
      painter.drawPath(tick);
      break;
    }
    case WhiteMenu:
      for (int i = 0; i < 3; ++i) {
        // The three lines fall at the top, middle and bottom of the box.
        const qreal y = b.top() + i * b.height() / 2;
        painter.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
      }
      break;
    default:  // the window images, drawn above
      break;
  }
}
