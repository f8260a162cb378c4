/*
 * Cuts a PNG picture of the drawn objects out of a recorded canvas pass. pictureExportBox finds
 * the box, and canvasPicture replays the pass into an image of it. exportCanvasPicture checks the
 * size and writes the file through a save file.
 */
#include "output/picture_export.h"

#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

#include "output/output_file.h"
#include "render/display_list.h"
#include "render/qpainter_surface.h"

QRect pictureExportBox(QSize canvas, const std::vector<RecordedHitBox>& passBoxes, const ObjectListSource& list) {
  // Left and top start at the far canvas edges so that any box pulls them in. With no box they
  // stay there, and the check below returns an empty rectangle.
  int left = canvas.width(), top = canvas.height(), right = 1, bottom = 1;
  const int lineCount = list.lineCount();
  for (const RecordedHitBox& b : passBoxes) {
    if (b.line < 0 || b.line >= lineCount || !list.line(b.line).startsWith(QLatin1StringView("OBJECT BEGIN")))
      continue;
    // Only what lies on the canvas can be cut out of it.
    const int x0 = std::max(b.box.min.x(), 0), y0 = std::max(b.box.min.y(), 0);
    const int x1 = std::min(b.box.max.x(), canvas.width()), y1 = std::min(b.box.max.y(), canvas.height());
    // On an 800 by 600 canvas, a box from x 900 clips to x0 900 and x1 800 and is skipped.
    if (x0 > x1 || y0 > y1) continue;
    left = std::min(left, x0);
    top = std::min(top, y0);
    right = std::max(right, x1);
    bottom = std::max(bottom, y1);
  }
  if (right <= left || bottom <= top) return {};
  return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

QString pictureExportPath(const QString& diagramFileName) {
  return QFileInfo(diagramFileName + QStringLiteral(".png")).absoluteFilePath();
}

QImage canvasPicture(const DisplayList& pass, const QRect& box, TColor paper) {
  QImage picture(box.size(), QImage::Format_RGB32);
  picture.fill(toQColor(paper));
  QPainter painter(&picture);
  // The box's top left lands on the picture's origin, and the replay is limited to the box.
  painter.translate(-box.topLeft());
  QPainterSurface surface(painter);
  pass.replay(surface, box);
  return picture;
}

bool exportCanvasPicture(const DisplayList& pass, const QRect& box, TColor paper, const QString& path,
                         QString& error) {
  error = pictureSizeError(box.size());
  if (!error.isEmpty()) return false;
  QSaveFile file(path);
  return openOutputFile(file, error) && saveImageAsPng(canvasPicture(pass, box, paper), file, error) &&
         commitOutputFile(file, error);
}
