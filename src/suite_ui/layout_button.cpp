/*
 * Draws a button that pictures a window layout as a tiny monitor whose lit part is the share of
 * the screen that the layout covers. litArea turns the layout's rectangle into fractions of the
 * miniature screen. That rectangle comes from layoutRect on a model screen, or from a fixed share
 * for the docking layout. Without a caption the whole button is the miniature. With one, it
 * becomes a rounded push button, with a scaled miniature left of centred text. Hover and press
 * change the outline and the lit colour.
 */
#include "suite_ui/layout_button.h"

#include <QPainter>

#include "suite_ui/dialog_palette.h"
#include "suite_ui/place_window.h"

namespace {

// A monitor that every layout divides without remainder, so that the
// miniature shows the layout's exact proportions.
const ScreenArea kModelScreen{QRect(0, 0, 14400, 9000), QRect(0, 0, 14400, 9000)};

// The docking frame is drawn as on a monitor of 1920 by 1080.
const QRectF kDockShare(0, 0, 1024.0 / 1920.0, 640.0 / 1080.0);

}  // namespace

LayoutButton::LayoutButton(int layout, QWidget* parent) : QAbstractButton(parent), layout_(layout) {
  setMinimumSize(kWidth, kHeight);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::NoFocus);
}

QSize LayoutButton::sizeHint() const { return {kWidth, kHeight}; }

void LayoutButton::setCaption(const QString& caption) {
  // A captioned button may stretch horizontally.
  setText(caption);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setToolTip(caption);
}

QRectF LayoutButton::litArea(const QRectF& screen) const {
  QRectF share = kDockShare;
  if (layout_ != kDockLayout) {
    // A layout that layoutRect rejects yields an empty rectangle, so nothing is lit.
    const QRect r = layoutRect(layout_, kModelScreen, false).value_or(QRect());
    const QRect& m = kModelScreen.geometry;
    // A rectangle of 7200,0,7200,9000 on the model screen gives the share 0.5,0,0.5,1: the right
    // half is lit.
    share = QRectF(qreal(r.left()) / m.width(), qreal(r.top()) / m.height(), qreal(r.width()) / m.width(),
                   qreal(r.height()) / m.height());
  }
  return QRectF(screen.left() + share.left() * screen.width(), screen.top() + share.top() * screen.height(),
                share.width() * screen.width(), share.height() * screen.height());
}

void LayoutButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool hot = underMouse() || isDown();
  if (text().isEmpty()) {
    paintMiniature(p, QRectF(0, 0, kWidth, kHeight), hot);
    return;
  }
  // A captioned button is a push button with a smaller miniature at its left.
  p.setPen(QPen(hot ? dialogPaletteColor(kSizeableHeaderColor) : shadeColor(), 1));
  p.setBrush(hot ? buttonHoverColor() : buttonFaceColor());
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  // The miniature keeps the plain button's kWidth:kHeight proportions at the button's height minus
  // 10. A 40-pixel-high button gets a 30-pixel-high miniature.
  const QRectF miniature(8, 5, (height() - 10) * qreal(kWidth) / kHeight, height() - 10);
  paintMiniature(p, miniature, hot);
  p.setFont(font());
  p.setPen(Qt::black);
  p.drawText(QRectF(miniature.right() + 4, 0, width() - miniature.right() - 10, height()), Qt::AlignCenter, text());
}

void LayoutButton::paintMiniature(QPainter& p, const QRectF& box, bool hot) const {
  const QColor bezel = dialogPaletteColor(kSizeableHeaderColor);
  const QColor lit = dialogPaletteColor(kQuestionColor);
  // unit scales every offset, so a reduced miniature keeps the full-size proportions.
  const qreal unit = box.height() / kHeight;

  // Bezel and a small stand, then the screen with its lit part.
  const QRectF body = box.adjusted(unit, unit, -unit, -5 * unit);
  p.setPen(hot ? QPen(lit, 2) : QPen(bezel, 1));
  p.setBrush(bezel);
  p.drawRoundedRect(body, 3 * unit, 3 * unit);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(box.center().x() - 7 * unit, box.bottom() - 5 * unit, 14 * unit, 4 * unit));

  const QRectF screen = body.adjusted(4 * unit, 4 * unit, -4 * unit, -4 * unit);
  p.setBrush(shadeColor());
  p.drawRect(screen);
  p.setBrush(isDown() ? lit.darker(130) : hot ? lit.lighter(115) : lit);
  // A 0.6 inset on each side keeps the lit area just inside the screen's edges.
  p.drawRect(litArea(screen).adjusted(0.6, 0.6, -0.6, -0.6));
}
