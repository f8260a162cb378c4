#include "output/diagram_picture.h"

#include <QPainter>

#include "output/picture_file.h"
#include "render/drawn_bounds.h"
#include "render/pass_scope.h"
#include "render/qpainter_surface.h"
#include "render/recording_surface.h"
#include "render/walker.h"

namespace {

QRect pictureArea(Walker& walker, const ObjectListSource& list, bool paletteMode) {
  RecordingSurface recorder;
  {
    ScopedPass pass(walker, recorder);
    walker.DrawDiagram(list, paletteMode);
  }
  QRect area = drawnBounds(recorder.ops());
  for (const RecordedHitBox& b : walker.passHitBoxes()) {
    const QRect box = QRect(b.box.min, b.box.max);
    area = area.isNull() ? box : area.united(box);
  }
  if (area.isNull()) area = QRect(0, 0, 1, 1);
  const int margin = 2 * walker.ctx.gridUnit;
  return area.adjusted(-margin, -margin, margin, margin);
}

}  // namespace

bool writeDiagramPicture(Walker& walker, const ObjectListSource& list, bool paletteMode, const QString& path,
                         QString& error) {
  const QRect area = pictureArea(walker, list, paletteMode);
  return writePictureFile(
      path, area.size(),
      [&](QPainter& painter) {
        painter.translate(-area.topLeft());
        QPainterSurface surface(painter);
        ScopedPass pass(walker, surface);
        walker.DrawDiagram(list, paletteMode);
      },
      error);
}
