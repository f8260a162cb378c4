// The clickable pictures of a window header (close, menu, apply, cancel,
// maximise, minimise, set-up) in the suite's colours. The window images
// (close, maximise, minimise, set-up) are the program's own drawings, inked in
// the header's colour; menu, apply and cancel are drawn by code. Both stay
// sharp at any screen scale.
#pragma once

#include <QAbstractButton>

class HeaderImage : public QAbstractButton {
  Q_OBJECT

 public:
  enum Kind { Close, WhiteMenu, Apply, Cancel, MaxWindow, MinimizeWindow, Setup };

  HeaderImage(Kind kind, int size, QWidget* parent = nullptr);
  Kind kind() const { return kind_; }
  // Light strokes for a dark header strip, dark strokes for a light one.
  void setOnDarkHeader(bool dark);

 protected:
  void paintEvent(QPaintEvent* event) override;
  QSize sizeHint() const override { return size(); }

 private:
  void paintSymbol(class QPainter& painter, const QRectF& box) const;

  Kind kind_;
  bool onDark_ = false;
};
