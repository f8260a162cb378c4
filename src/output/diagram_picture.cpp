#include "output/diagram_picture.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "output/output_file.h"
#include "output/png_picture.h"
#include "render/display_list.h"
#include "render/drawn_bounds.h"
#include "render/pass_scope.h"
#include "render/qpainter_surface.h"
#include "render/svg_surface.h"
#include "render/walker.h"

namespace {

// The picture shows what the pass drew and the boxes it recorded, with a
// margin of two grid units.
QRect pictureArea(const QRect& drawn, const Walker& walker) {
  QRect area = drawn;
  for (const RecordedHitBox& b : walker.passHitBoxes()) {
    const QRect box = QRect(b.box.min, b.box.max);
    area = area.isNull() ? box : area.united(box);
  }
  if (area.isNull()) area = QRect(0, 0, 1, 1);
  const int margin = 2 * walker.ctx.gridUnit;
  return area.adjusted(-margin, -margin, margin, margin);
}

void drawOn(Surface& surface, Walker& walker, const ObjectListSource& list, bool paletteMode) {
  ScopedPass pass(walker, surface);
  walker.DrawDiagram(list, paletteMode);
}

// One pass, written as it draws; the head with the area comes last.
bool writeSvg(Walker& walker, const ObjectListSource& list, bool paletteMode, QSaveFile& file) {
  SvgSurface svg(file);
  drawOn(svg, walker, list, paletteMode);
  return svg.finish(pictureArea(svg.drawnBounds(), walker));
}

// A page needs its size before anything is drawn on it: a first pass
// measures, a second draws.
bool writePdf(Walker& walker, const ObjectListSource& list, bool paletteMode, QSaveFile& file, QString& error) {
  DrawnBoundsRecorder measuring;
  drawOn(measuring, walker, list, paletteMode);
  const QRect area = pictureArea(measuring.bounds(), walker);
  error = pictureSizeError(area.size());
  if (!error.isEmpty()) return false;
  QPdfWriter pdf(&file);
  pdf.setResolution(96);
  pdf.setPageSize(QPageSize(QSizeF(area.width(), area.height()) * 72.0 / 96.0, QPageSize::Point));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter(&pdf);
  painter.fillRect(QRect(QPoint(0, 0), area.size()), Qt::white);
  painter.translate(-area.topLeft());
  QPainterSurface surface(painter);
  drawOn(surface, walker, list, paletteMode);
  return true;
}

// The pass is recorded, then painted strip by strip: the picture is never
// whole in memory. Text is measured as on the strips.
bool writePng(Walker& walker, const ObjectListSource& list, bool paletteMode, QSaveFile& file, QString& error) {
  MeasuringSurface measuring;
  DisplayList drawing(measuring, QSize());
  drawOn(drawing, walker, list, paletteMode);
  const QRect area = pictureArea(drawing.extent(), walker);
  error = pngSizeError(area.size());
  return error.isEmpty() && writePngInStrips(drawing, area, file);
}

}  // namespace

bool writeDiagramPicture(Walker& walker, const ObjectListSource& list, bool paletteMode, const QString& path,
                         QString& error) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  QSaveFile file(path);
  if (!openOutputFile(file, error)) return false;
  const bool written = suffix == QLatin1StringView("svg")   ? writeSvg(walker, list, paletteMode, file)
                       : suffix == QLatin1StringView("pdf") ? writePdf(walker, list, paletteMode, file, error)
                                                            : writePng(walker, list, paletteMode, file, error);
  if (!written) {
    if (error.isEmpty()) error = QStringLiteral("Kan ikkje skrive biletet %1").arg(path);
    file.cancelWriting();
    return false;
  }
  return commitOutputFile(file, error);
}
