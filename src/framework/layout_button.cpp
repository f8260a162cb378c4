/*
 * Draws a layout button as a small monitor. paintEvent paints the bezel, stand and screen, and
 * litArea maps the layout's share of a model monitor onto the drawn screen. The docking layout
 * uses a fixed share instead of asking layoutRect.
 */
#include "framework/layout_button.h"

#include <QPainter>

#include "framework/dialog_palette.h"
#include "framework/place_window.h"

namespace {

// A monitor that every layout divides without remainder, so that the
// miniature shows the layout's exact proportions.
const ScreenArea kModelScreen{QRect(0, 0, 14400, 9000), QRect(0, 0, 14400, 9000)};

// The docking frame is drawn as on a monitor of 1920 by 1080.
const QRectF kDockShare(0, 0, 1024.0 / 1920.0, 640.0 / 1080.0);

}  // namespace

LayoutButton::LayoutButton(int layout, QWidget* parent) : QAbstractButton(parent), layout_(layout) {
  setFixedSize(kWidth, kHeight);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::NoFocus);
}

QRectF LayoutButton::litArea(const QRectF& screen) const {
  QRectF share = kDockShare;
  // For other layouts the share is the layout's rectangle divided by the model monitor: a
  // rectangle 7200 wide on 14400 gives a width share of 0.5. When layoutRect gives no rectangle,
  // the share is empty at the top left.
  if (layout_ != kDockLayout) {
    const QRect r = layoutRect(layout_, kModelScreen, false).value_or(QRect());
    const QRect& m = kModelScreen.geometry;
    share = QRectF(qreal(r.left()) / m.width(), qreal(r.top()) / m.height(), qreal(r.width()) / m.width(),
                   qreal(r.height()) / m.height());
  }
  // Scales the share to the drawn screen: a left share of 0.5 on a screen starting at 5 and 52
  // wide starts at 5 + 0.5 × 52 = 31.
  return QRectF(screen.left() + share.left() * screen.width(), screen.top() + share.top() * screen.height(),
                share.width() * screen.width(), share.height() * screen.height());
}

void LayoutButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Hover or a press draws the outline thicker in the lit colour; the WA_Hover set in the
  // constructor gives the repaints on enter and leave.
  const bool hot = underMouse() || isDown();
  const QColor bezel = dialogPaletteColor(kSizeableHeaderColor);
  const QColor lit = dialogPaletteColor(kQuestionColor);

  // Bezel and a small stand, then the screen with its lit part.
  const QRectF body(1, 1, width() - 2, height() - 6);
  p.setPen(hot ? QPen(lit, 2) : QPen(bezel, 1));
  p.setBrush(bezel);
  p.drawRoundedRect(body, 3, 3);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(width() / 2.0 - 7, height() - 5, 14, 4));

  const QRectF screen = body.adjusted(4, 4, -4, -4);
  p.setBrush(dialogPaletteColor(kFrameShadowColor));
  p.drawRect(screen);
  // Inset by 0.6 so a thin gap separates the lit part from the screen's edge.
  const QRectF area = litArea(screen).adjusted(0.6, 0.6, -0.6, -0.6);
  // Darker while pressed, lighter while only hovered, plain otherwise.
  p.setBrush(isDown() ? lit.darker(130) : hot ? lit.lighter(115) : lit);
  p.drawRect(area);

  if (!text().isEmpty()) {
    QFont f = suiteFont(11, true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(area, Qt::AlignCenter, text());
  }
}
