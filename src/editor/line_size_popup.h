// `LineSizePAnel`: the toolbar's pen-width pop-up, a vertical slider 0..8
// and "FJERN". It closes when the mouse leaves it, on Escape and on a press
// outside it.
#pragma once

#include <QRect>

#include "editor/popup_panel.h"

class QPushButton;
class QSlider;

class LineSizePopup : public PopupPanel {
  Q_OBJECT

 public:
  explicit LineSizePopup(QWidget* parent = nullptr);

  // Shows the pop-up on the pen width, its top 2 pixels above the toolbar's
  // bottom edge and its left edge 20 pixels left of the button.
  void popUp(const QRect& button, int toolbarBottom, int pen);

  QSlider* Slider;
  QPushButton* RemoveButton;  // "FJERN"

 signals:
  // The user moved the slider.
  void penChosen(int pen);
  void removeChosen();

 private:
  bool showing_ = false;
};
