// `MenuPaintBox`: the symbol palette, painted by a walker of its own in
// palette mode, so painting it never touches the canvas's points or hit
// boxes. Its walker's hit boxes tell which sample lies where.
#pragma once

#include <QWidget>

#include "render/walker.h"

class PaletteBox : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 142;
  static constexpr int kHeight = 2500;

  explicit PaletteBox(QWidget* parent = nullptr);

  Walker& walker() { return walker_; }
  // The slot (1..66) whose sample box holds the point, or 0 for none.
  int slotAt(QPoint p) const;

 signals:
  void slotPressed(int slot, Qt::KeyboardModifiers modifiers);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Walker walker_;
};
