/*
 * Paints the colour table as a fixed-size column of swatches under a heading, inside a scroll area
 * without a horizontal bar. Presses are mapped back to items by itemAt, which uses the same layout
 * constants as the painting. A chosen item is emitted through the pop-up's chosen signal, which
 * also closes it.
 */
#include "editor/color_popup.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "document/colors.h"

namespace {

constexpr int kSwatchLeft = 10;
constexpr int kSwatchTop = 30;
constexpr int kSwatchStep = 30;
constexpr int kSwatchWidth = 60;
constexpr int kSwatchHeight = 24;

class ColorSwatches : public QWidget {
 public:
  explicit ColorSwatches(ColorPopup& popup) : QWidget(&popup), popup_(popup) {
    setFixedSize(ColorPopup::kWidth, ColorPopup::kHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().windowText().color());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The heading band is the top kSwatchTop pixels, the same band that itemAt reports as kRemove.
    p.drawText(QRect(0, 0, width(), kSwatchTop), Qt::AlignCenter, QStringLiteral("FJERN"));
    for (int i = 0; i < int(kNamedColors.size()); ++i) {
      const TColor c = kNamedColors[std::size_t(i)].value;
      const QRect swatch(kSwatchLeft, kSwatchTop + kSwatchStep * i, kSwatchWidth, kSwatchHeight);
      p.fillRect(swatch, QColor(redOf(c), greenOf(c), blueOf(c)));
      p.setPen(Qt::gray);
      p.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    const std::optional<int> item = ColorPopup::itemAt(event->position().toPoint());
    // A press between swatches gives no item and leaves the pop-up open.
    if (item) emit popup_.chosen(*item, event->modifiers() & Qt::ControlModifier);
  }

 private:
  ColorPopup& popup_;
};

}  // namespace

ColorPopup::ColorPopup(QWidget* parent) : PopupPanel(QStringLiteral("ColorPanel"), false, parent) {
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidget(new ColorSwatches(*this));
  connect(this, &ColorPopup::chosen, this, &QWidget::close);
}

std::optional<int> ColorPopup::itemAt(QPoint p) {
  if (p.y() >= 0 && p.y() < kSwatchTop) return kRemove;
  // Swatch i covers rows 30+30i to 53+30i. For example, y = 95 gives i = 2 with remainder 5, which
  // is inside; y = 85 gives remainder 25, which falls in the gap, so no item.
  const int i = (p.y() - kSwatchTop) / kSwatchStep;
  const bool inside = p.x() >= kSwatchLeft && p.x() < kSwatchLeft + kSwatchWidth &&
                      (p.y() - kSwatchTop) % kSwatchStep < kSwatchHeight;
  if (!inside || i >= int(kNamedColors.size())) return std::nullopt;
  return i;
}

QRect colorPopupGeometry(const QRect& button, int toolbarBottom, const QRect& available, int scrollBarWidth) {
  // A screen lower than the pop-up shortens it and widens it by a scroll bar. The top is the
  // toolbar's bottom, moved up only enough to keep the bottom on screen and never above the
  // screen's top. For example, with available rows 0..699, height is 700 and top is 0.
  const int height = qMin(ColorPopup::kHeight, available.height());
  const int width = ColorPopup::kWidth + (height < ColorPopup::kHeight ? scrollBarWidth : 0);
  const int top = qMax(available.top(), qMin(toolbarBottom, available.bottom() + 1 - height));
  return {button.left() - 20, top, width, height};
}

void ColorPopup::popUp(const QRect& button, int toolbarBottom) {
  const QScreen* screen = QGuiApplication::screenAt(button.center());
  // With no screen under the button a very large area is assumed, so the pop-up keeps its full
  // size under the toolbar.
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
  const QRect g = colorPopupGeometry(button, toolbarBottom, available,
                                     style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  setGeometry(g);
  scroll_->setGeometry(rect());
  // Each showing starts scrolled to the heading.
  scroll_->verticalScrollBar()->setValue(0);
  show();
}
