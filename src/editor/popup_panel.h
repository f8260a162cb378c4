// A pop-up of the toolbar: a window of its own that closes on a press
// outside it (without passing the press on, so a second press on its button
// only closes it), on Escape, and, when asked, as soon as the mouse leaves it.
#pragma once

#include <QWidget>

class PopupPanel : public QWidget {
  Q_OBJECT

 public:
  PopupPanel(const QString& name, bool closeOnLeave, QWidget* parent);

 protected:
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool closeOnLeave_;
};
