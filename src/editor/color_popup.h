// `ColorPanel`: the colour pop-up of the toolbar. A heading "FJERN" and one
// swatch per colour of the colour table, in table order; a press on a
// swatch chooses that colour (with Ctrl held, for the background), a press
// on the heading removes it. Kept on the screen: moved up, or shortened with
// a scroll bar when the screen is lower than the pop-up.
#pragma once

#include <QRect>
#include <optional>

#include "editor/popup_panel.h"

class QScrollArea;

class ColorPopup : public PopupPanel {
  Q_OBJECT

 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 32 + 24 * 30;  // 752: the heading and 24 swatches 30 pixels apart
  static constexpr int kRemove = -1;

  explicit ColorPopup(QWidget* parent = nullptr);

  // Shows the pop-up under the toolbar, its left edge 20 pixels left of the
  // button (global coordinates).
  void popUp(const QRect& button, int toolbarBottom);
  // The colour item at a point of the swatch column: kRemove for the
  // heading, 0..23 for a swatch, nothing between swatches.
  static std::optional<int> itemAt(QPoint p);

 signals:
  void chosen(int item, bool background);

 private:
  QScrollArea* scroll_;
};

// Where the pop-up goes on a screen whose available area is `available`.
QRect colorPopupGeometry(const QRect& button, int toolbarBottom, const QRect& available, int scrollBarWidth);
