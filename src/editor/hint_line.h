// The hint line (`HintPanel`) follows the mouse over the toolbar: entering a
// toolbar button or the text-mode combo shows that control's hint; ShowPos
// and ShowXY add the selected object's facts as the last pass reported them;
// the zoom slider shows its hint when it takes the focus. The symbol panel
// and the canvas show their own hints.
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
