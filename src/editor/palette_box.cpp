#include "editor/palette_box.h"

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

void PaletteBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  QPainterSurface surface(painter);
  ScopedPass pass(walker_, surface);
  walker_.DrawDiagram(LineList(), true);
}

int PaletteBox::slotAt(QPoint p) const {
  for (const RecordedHitBox& b : walker_.passHitBoxes()) {
    if (b.line < 1 || b.line > kPaletteSlotCount) continue;
    if (p.x() >= b.box.min.x() && p.x() <= b.box.max.x() && p.y() >= b.box.min.y() && p.y() <= b.box.max.y())
      return b.line;
  }
  return 0;
}

void PaletteBox::mousePressEvent(QMouseEvent* event) {
  const int slot = slotAt(event->position().toPoint());
  if (slot > 0) emit slotPressed(slot, event->modifiers());
}
