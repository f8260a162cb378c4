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

// The first pass measures: what it draws and the boxes it records, with a
// margin of two grid units. The picture is drawn by a second pass.
QRect pictureArea(Walker& walker, const ObjectListSource& list, bool paletteMode) {
  DrawnBoundsRecorder recorder;
  {
    ScopedPass pass(walker, recorder);
    walker.DrawDiagram(list, paletteMode);
  }
  QRect area = recorder.bounds();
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

bool writeSvg(Walker& walker, const ObjectListSource& list, bool paletteMode, const QRect& area, QSaveFile& file) {
  SvgSurface svg(file, area);
  drawOn(svg, walker, list, paletteMode);
  return svg.finish();
}

void writePdf(Walker& walker, const ObjectListSource& list, bool paletteMode, const QRect& area, QSaveFile& file) {
  QPdfWriter pdf(&file);
  pdf.setResolution(96);
  pdf.setPageSize(QPageSize(QSizeF(area.width(), area.height()) * 72.0 / 96.0, QPageSize::Point));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter(&pdf);
  painter.fillRect(QRect(QPoint(0, 0), area.size()), Qt::white);
  painter.translate(-area.topLeft());
  QPainterSurface surface(painter);
  drawOn(surface, walker, list, paletteMode);
}

// The pass is recorded, then painted strip by strip: the picture is never
// whole in memory. Text is measured as on the strips.
bool writePng(Walker& walker, const ObjectListSource& list, bool paletteMode, const QRect& area, QSaveFile& file) {
  MeasuringSurface measuring;
  DisplayList drawing(measuring, area.size());
  drawOn(drawing, walker, list, paletteMode);
  return writePngInStrips(drawing, area, file);
}

}  // namespace

bool writeDiagramPicture(Walker& walker, const ObjectListSource& list, bool paletteMode, const QString& path,
                         QString& error) {
  const QRect area = pictureArea(walker, list, paletteMode);
  const QString suffix = QFileInfo(path).suffix().toLower();
  const bool svg = suffix == QLatin1StringView("svg"), pdf = suffix == QLatin1StringView("pdf");
  // An SVG picture has no pixels to run out of memory with.
  if (!svg) error = pdf ? pictureSizeError(area.size()) : pngSizeError(area.size());
  if (!error.isEmpty()) return false;
  QSaveFile file(path);
  if (!openOutputFile(file, error)) return false;
  bool written = true;
  if (svg) written = writeSvg(walker, list, paletteMode, area, file);
  else if (pdf) writePdf(walker, list, paletteMode, area, file);
  else written = writePng(walker, list, paletteMode, area, file);
  if (!written) {
    error = QStringLiteral("Kan ikkje skrive biletet %1").arg(path);
    file.cancelWriting();
    return false;
  }
  return commitOutputFile(file, error);
}
