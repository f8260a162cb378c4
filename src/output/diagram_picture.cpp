#include "output/diagram_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "render/drawn_bounds.h"
#include "render/pass_scope.h"
#include "render/qpainter_surface.h"
#include "render/recording_surface.h"
#include "render/walker.h"

namespace {

// Pictures larger than this are refused rather than exhausting memory.
constexpr qint64 kMaxPixels = 400'000'000;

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
  if (qint64(area.width()) * area.height() > kMaxPixels) {
    error = QStringLiteral("Teikninga er for stor til å lagast som bilete (%1 x %2 punkt)")
                .arg(area.width())
                .arg(area.height());
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    const QFileInfo info(path);
    const QString why = info.isDir()                      ? QStringLiteral("det er ei mappe")
                        : !info.absoluteDir().exists()    ? QStringLiteral("mappa finst ikkje")
                                                          : QStringLiteral("manglar skrivetilgang");
    error = QStringLiteral("Kan ikkje skrive fila %1: %2").arg(path, why);
    return false;
  }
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
    if (!image.save(&file, "PNG")) {
      error = QStringLiteral("Kan ikkje skrive biletet %1").arg(path);
      file.cancelWriting();
      return false;
    }
  }
  if (!file.commit()) {
    error = QStringLiteral("Kan ikkje skrive fila %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}
