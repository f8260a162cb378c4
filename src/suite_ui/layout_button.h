// A button of the window picker drawn as a miniature screen on which the
// part that its screen layout covers is lit.
#pragma once

#include <QAbstractButton>

class LayoutButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int kWidth = 66;
  static constexpr int kHeight = 42;

  // `layout` is the layout number (the button's tag).
  LayoutButton(int layout, QWidget* parent = nullptr);
  int layout() const { return layout_; }
  QSize sizeHint() const override;
  // A captioned button is wider: the miniature with the caption beside it.
  void setCaption(const QString& caption);
  // The lit part of a screen drawn in `screen`.
  QRectF litArea(const QRectF& screen) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintMiniature(class QPainter& painter, const QRectF& box, bool hot) const;

  int layout_;
};
