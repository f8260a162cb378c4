// The hint line (`HintPanel`) follows the mouse: entering a toolbar button,
// the text-mode combo, "Røyr etter" or "Standard lengd:" shows that
// control's hint; ShowPos and ShowXY add the selected object's facts as the
// last pass reported them; the palette clears the line; the zoom slider
// shows its hint when it takes the focus. The canvas shows its own hint.
#pragma once

#include <QObject>

class TPipeDrawForm;
class QWidget;

class HintLine : public QObject {
  Q_OBJECT

 public:
  explicit HintLine(TPipeDrawForm& form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QWidget* control);
  QString hintOf(QWidget* control) const;

  TPipeDrawForm& form_;
};
