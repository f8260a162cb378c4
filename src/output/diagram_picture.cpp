#include "output/diagram_picture.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "output/output_file.h"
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

void drawOn(QPainter& painter, Walker& walker, const ObjectListSource& list, bool paletteMode, const QRect& area) {
  painter.fillRect(QRect(QPoint(0, 0), area.size()), Qt::white);
  painter.translate(-area.topLeft());
  QPainterSurface surface(painter);
  ScopedPass pass(walker, surface);
  walker.DrawDiagram(list, paletteMode);
}

}  // namespace

bool writeDiagramPicture(Walker& walker, const ObjectListSource& list, bool paletteMode, const QString& path,
                         QString& error) {
  const QRect area = pictureArea(walker, list, paletteMode);
  const QString suffix = QFileInfo(path).suffix().toLower();
  error = pictureSizeError(area.size());
  if (!error.isEmpty()) return false;
  QSaveFile file(path);
  if (!openOutputFile(file, error)) return false;
  if (suffix == QLatin1StringView("svg")) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(area.size());
    svg.setViewBox(QRect(QPoint(0, 0), area.size()));
    svg.setResolution(96);
    QPainter painter(&svg);
    drawOn(painter, walker, list, paletteMode, area);
  } else if (suffix == QLatin1StringView("pdf")) {
    QPdfWriter pdf(&file);
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QSizeF(area.width(), area.height()) * 72.0 / 96.0, QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    drawOn(painter, walker, list, paletteMode, area);
  } else {
    QImage image(area.size(), QImage::Format_RGB32);
    {
      QPainter painter(&image);
      drawOn(painter, walker, list, paletteMode, area);
    }
    if (!saveImageAsPng(image, file, error)) return false;
  }
  return commitOutputFile(file, error);
}
