// The toolbar's display switches: the text-mode combo, ShowPos and ShowXY
// copy their values to the canvas's walker and repaint; the zoom slider and
// the canvas's grid unit follow each other.
#pragma once

#include <QObject>

class TPipeDrawForm;

class DisplaySwitches : public QObject {
  Q_OBJECT

 public:
  explicit DisplaySwitches(TPipeDrawForm& form);

  // Copies the text mode, ShowPos and ShowXY to the walker and asks for a
  // repaint.
  void applySwitches();

 private:
  TPipeDrawForm& form_;
};
