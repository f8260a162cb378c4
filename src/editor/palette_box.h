// `MenuPaintBox`: the symbol palette, painted by a walker of its own in
// palette mode, so painting it never touches the canvas's points or hit
// boxes. Its walker's hit boxes tell which sample lies where.
#pragma once

#include <QWidget>
#include <optional>

#include "editing/templates.h"
#include "render/walker.h"

class QPainter;

class PaletteBox : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 142;
  static constexpr int kHeight = 2500;

  explicit PaletteBox(QWidget* parent = nullptr);

  Walker& walker() { return walker_; }
  // The sample (slots 1..66) whose box holds the point, corners included.
  std::optional<PaletteSlotBox> sampleAt(QPoint p);

 signals:
  void samplePressed(const PaletteSlotBox& sample);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void paintPalette(QPainter& painter);
  // A press can come before the first paint; the boxes are the same either way.
  void ensureDrawn();
  std::vector<PaletteSlotBox> sampleBoxes();

  Walker walker_;
};
