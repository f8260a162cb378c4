// TSelectWindowForm: the window picker, a small modal window that places a
// sizeable window on the screen by layout, monitor or preset size, turns it
// by 90 degrees, or saves its placement as the default frame. It closes
// after most choices and whenever the mouse leaves it.
#pragma once

#include <QDialog>
#include <QPushButton>

#include "suite_ui/window_frame_list.h"

// The picker's place beside a window: right edges together and tops
// together, unless the picker would then reach below `screenBottom`, in
// which case its bottom is put there.
QPoint pickerPosition(const QRect& window, const QSize& picker, int screenBottom);

class TSelectWindowForm : public QDialog {
  Q_OBJECT

 public:
  // Made for the window to be placed and put beside it.
  explicit TSelectWindowForm(QWidget* resizeForm, QWidget* parent = nullptr);

  // "1366x768" and the other preset sizes: the window at 0, 0 in that size.
  void PresetClick(const QSize& size);
  void Panel5Click();   // "Roter 90°"
  void Button1Click();  // "Lagre som standard"

  TWindowFrameList* WindowFrameList1;
  QWidget* Panel6;
  QPushButton* Panel1;
  QPushButton* Panel2;
  QPushButton* Panel3;
  QPushButton* Panel4;
  QPushButton* Panel5;
  QPushButton* Button1;

 protected:
  void FormShow();
  void showEvent(QShowEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void setCaptions();
  QWidget* buildPresets();
  QWidget* resizeForm() const { return WindowFrameList1->ResizeForm; }
};

// Opens the picker for the window and returns when it closes. Where no user
// can answer (offscreen, no application) nothing is shown.
void PickWindowPlace(QWidget* window);
