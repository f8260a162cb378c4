/*
 * Writes a revision picture in two steps. It lays the drawing out once to get its area. It then
 * draws it into a picture file sized to that area plus a margin of two grid units on every side.
 */
#include "output/revision_picture.h"

#include <QPainter>

#include "output/picture_file.h"
#include "render/qpainter_surface.h"
#include "render/revision_drawing.h"
#include "render/walker.h"

bool writeRevisionPicture(Walker& walker, const RevisionDrawing& drawing, const QString& path, QString& error) {
  const RevisionLayout layout = revisionLayout(walker, drawing);
  const int margin = 2 * walker.ctx.gridUnit;
  const QRect area = layout.area.adjusted(-margin, -margin, margin, margin);
  return writePictureFile(
      path, area.size(),
      [&](QPainter& painter) {
        // Shifting by the area's top-left maps it to the picture's origin. For example, with a
        // layout left edge of -10 and a grid unit of 5, the area starts at -20 and everything
        // moves right by 20.
        painter.translate(-area.topLeft());
        QPainterSurface surface(painter);
        drawRevisionDiff(walker, surface, drawing, layout.legend);
      },
      error);
}
