// `LineTypePanel`: the toolbar's line-type pop-up, "FJERN" and four sample
// lines (solid, dashed, dotted, dash-dot-dot) for the line items 1 to 4. A
// press chooses and closes; it also closes when the mouse leaves it, on
// Escape and on a press outside it.
#pragma once

#include <QRect>
#include <optional>

#include "editor/popup_panel.h"

class LineTypePopup : public PopupPanel {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 24;

  explicit LineTypePopup(QWidget* parent = nullptr);

  // Shows the pop-up, its top 2 pixels above the toolbar's bottom edge and
  // its left edge 40 pixels left of the button.
  void popUp(const QRect& button, int toolbarBottom);
  // The line item at a point: 0 for "FJERN", 1..4 for the samples.
  static std::optional<int> itemAt(QPoint p);

 signals:
  void chosen(int lineItem);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};
