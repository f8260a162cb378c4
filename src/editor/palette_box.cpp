/*
 * Paints the symbol palette with a walker of its own and maps presses to samples through the hit
 * boxes that this walker records while painting. A press that comes before any paint first paints
 * to an off-screen image, which fills those boxes.
 */
#include "editor/palette_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "render/palette.h"
#include "render/pass_scope.h"
#include "render/qpainter_surface.h"

PaletteBox::PaletteBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MenuPaintBox"));
  setFixedSize(kWidth, kHeight);
  installPalette(walker_);
}

void PaletteBox::paintPalette(QPainter& painter) {
  painter.fillRect(rect(), Qt::white);
  QPainterSurface surface(painter);
  ScopedPass pass(walker_, surface);
  walker_.DrawDiagram(LineList(), true);
}

void PaletteBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintPalette(painter);
}

void PaletteBox::ensureDrawn() {
  if (!walker_.passHitBoxes().empty()) return;
  // The image only receives the painting and is then dropped; only the walker's recorded boxes are
  // kept.
  QImage image(size(), QImage::Format_RGB32);
  QPainter painter(&image);
  paintPalette(painter);
}

std::vector<PaletteSlotBox> PaletteBox::sampleBoxes() {
  ensureDrawn();
  std::vector<PaletteSlotBox> boxes;
  boxes.reserve(walker_.passHitBoxes().size());
  // Each recorded hit box becomes a slot box with its line, its two corners and its type, in the
  // order the pass recorded them.
  for (const RecordedHitBox& b : walker_.passHitBoxes()) boxes.push_back({b.line, b.box.min, b.box.max, b.box.type});
  return boxes;
}

std::optional<PaletteSlotBox> PaletteBox::sampleAt(QPoint p) { return paletteSlotAt(sampleBoxes(), p); }

void PaletteBox::mousePressEvent(QMouseEvent* event) {
  if (const auto sample = sampleAt(event->position().toPoint())) emit samplePressed(*sample);
}
