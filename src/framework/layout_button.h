// A button of the window picker drawn as a miniature screen on which the
// part that its screen layout covers is lit.
#pragma once

#include <QAbstractButton>

class LayoutButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int kWidth = 66;
  static constexpr int kHeight = 42;

  // `layout` is the layout number (the button's tag); a caption is written
  // across the miniature.
  LayoutButton(int layout, QWidget* parent = nullptr);
  int layout() const { return layout_; }
  QSize sizeHint() const override { return {kWidth, kHeight}; }
  // The lit part of a screen drawn in `screen`.
  QRectF litArea(const QRectF& screen) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int layout_;
};
