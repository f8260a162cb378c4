// A combo box that reports when its list closes, whether or not an item was
// chosen: the text-mode combo applies its choice then.
#pragma once

#include <QComboBox>

class CloseUpComboBox : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

  void hidePopup() override;

 signals:
  void closedUp();
};
