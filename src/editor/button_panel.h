// `AllButtonPanel`: the toolbar. The zoom slider `TrackBar1`, the reset and
// update buttons, the text-mode combo and the ShowPos and ShowXY switches;
// the object, block and navigation tools have their places in it.
#pragma once

#include <QWidget>

#include "editor/close_up_combo.h"

class QCheckBox;
class QHBoxLayout;
class QSlider;
class QToolButton;

class ButtonPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ButtonPanel(QWidget* parent = nullptr);

  CloseUpComboBox* TextModeCombo;
  QSlider* TrackBar1;
  QToolButton* ResetButton;
  QToolButton* UpdateButton;
  QCheckBox* ShowPos;
  QCheckBox* ShowXY;
  // Where the object tools (direction, mirror, colour, ...) and the block
  // and navigation buttons go, in that order.
  QHBoxLayout* objectTools;
  QHBoxLayout* listTools;
};
