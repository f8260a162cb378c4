/*
 * Paints the line-type pop-up as five rows of kRowHeight pixels below a 2-pixel top margin, with
 * "FJERN" in row 0 and sample lines in rows 1 to 4. A press is mapped to its row, which closes the
 * pop-up and then emits chosen with that row number.
 */
#include "editor/line_type_popup.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kItems = 5;
constexpr Qt::PenStyle kSampleStyles[kItems] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                 Qt::DashDotDotLine};

}  // namespace

LineTypePopup::LineTypePopup(QWidget* parent) : PopupPanel(QStringLiteral("LineTypePanel"), true, parent) {
  setFixedSize(110, kItems * kRowHeight + 4);
}

std::optional<int> LineTypePopup::itemAt(QPoint p) {
  // Example: y = 50 gives (50 - 2) / 24 = 2, the dotted sample. y = 1 would truncate to row 0, so
  // y < 2 is rejected on its own. y = 122 gives 5 and is rejected as past the last row.
  const int item = (p.y() - 2) / kRowHeight;
  if (p.y() < 2 || item >= kItems) return std::nullopt;
  return item;
}

void LineTypePopup::popUp(const QRect& button, int toolbarBottom) {
  move(button.left() - 40, toolbarBottom - 2);
  show();
}

void LineTypePopup::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setPen(palette().windowText().color());
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.drawText(QRect(0, 2, width(), kRowHeight), Qt::AlignCenter, QStringLiteral("FJERN"));
  for (int item = 1; item < kItems; ++item) {
    const int y = 2 + item * kRowHeight + kRowHeight / 2;
    // Each sample uses the style at its own index. Index 0 (NoPen) is never drawn, because row 0
    // shows the text instead.
    p.setPen(QPen(Qt::black, 2, kSampleStyles[item]));
    p.drawLine(10, y, width() - 10, y);
  }
}

void LineTypePopup::mousePressEvent(QMouseEvent* event) {
  const std::optional<int> item = itemAt(event->position().toPoint());
  if (!item) return;
  close();
  emit chosen(*item);
}
