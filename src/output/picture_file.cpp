/*
 * Writes a picture of the given size as SVG, PDF or PNG, chosen by the path's extension. It paints
 * a white ground, then the caller's drawing, through a save file. The size check comes first, so a
 * refused picture never touches the file.
 */
#include "output/picture_file.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "output/output_file.h"

namespace {

void paint(QPainter& painter, QSize size, const std::function<void(QPainter&)>& draw) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  draw(painter);
}

}  // namespace

bool writePictureFile(const QString& path, QSize size, const std::function<void(QPainter&)>& draw, QString& error) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  error = pictureSizeError(size);
  if (!error.isEmpty()) return false;
  QSaveFile file(path);
  if (!openOutputFile(file, error)) return false;
  if (suffix == QLatin1StringView("svg")) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96);
    QPainter painter(&svg);
    paint(painter, size, draw);
  } else if (suffix == QLatin1StringView("pdf")) {
    QPdfWriter pdf(&file);
    pdf.setResolution(96);
    // This converts 96 pixels per inch to 72 points: a 960 by 480 picture gives a 720 by 360 point
    // page.
    pdf.setPageSize(QPageSize(QSizeF(size.width(), size.height()) * 72.0 / 96.0, QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    paint(painter, size, draw);
  } else {
    QImage image(size, QImage::Format_RGB32);
    {
      QPainter painter(&image);
      paint(painter, size, draw);
    }
    if (!saveImageAsPng(image, file, error)) return false;
  }
  return commitOutputFile(file, error);
}
