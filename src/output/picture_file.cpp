#include "output/picture_file.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Pictures larger than this are refused rather than exhausting memory.
constexpr qint64 kMaxPixels = 400'000'000;

void paint(QPainter& painter, QSize size, const std::function<void(QPainter&)>& draw) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  draw(painter);
}

}  // namespace

bool writePictureFile(const QString& path, QSize size, const std::function<void(QPainter&)>& draw, QString& error) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (qint64(size.width()) * size.height() > kMaxPixels) {
    error = QStringLiteral("Teikninga er for stor til å lagast som bilete (%1 x %2 punkt)")
                .arg(size.width())
                .arg(size.height());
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
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96);
    QPainter painter(&svg);
    paint(painter, size, draw);
  } else if (suffix == QLatin1StringView("pdf")) {
    QPdfWriter pdf(&file);
    pdf.setResolution(96);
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
