/*
 * Opens, commits and cancels the QSaveFile behind each rendered output, and builds the shared
 * Norwegian failure messages, including the pixel limit for raster pictures.
 */
#include "output/output_file.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr qint64 kMaxPixels = 400'000'000;

}  // namespace

bool openOutputFile(QSaveFile& file, QString& error) {
  if (file.open(QIODevice::WriteOnly)) return true;
  const QString path = file.fileName();
  const QFileInfo info(path);
  // The reason is worked out only after the open failed: first a folder at the path, then a
  // missing parent folder, else write access.
  const QString why = info.isDir()                   ? QStringLiteral("det er ei mappe")
                      : !info.absoluteDir().exists() ? QStringLiteral("mappa finst ikkje")
                                                     : QStringLiteral("manglar skrivetilgang");
  error = QStringLiteral("Kan ikkje skrive fila %1: %2").arg(path, why);
  return false;
}

bool commitOutputFile(QSaveFile& file, QString& error) {
  if (file.commit()) return true;
  error = QStringLiteral("Kan ikkje skrive fila %1: %2").arg(file.fileName(), file.errorString());
  return false;
}

bool saveImageAsPng(const QImage& image, QSaveFile& file, QString& error) {
  if (image.save(&file, "PNG")) return true;
  error = QStringLiteral("Kan ikkje skrive biletet %1").arg(file.fileName());
  file.cancelWriting();
  return false;
}

QString pictureSizeError(QSize size) {
  // The product is taken in 64 bits. 30000 by 30000 is 900 million pixels and is refused, while
  // exactly 20000 by 20000 passes.
  if (qint64(size.width()) * size.height() <= kMaxPixels) return {};
  return QStringLiteral("Teikninga er for stor til å lagast som bilete (%1 x %2 punkt)")
      .arg(size.width())
      .arg(size.height());
}
