#include "framework/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Why a file cannot be read, in the user's language where the cause is plain.
QString readProblem(const QString& path, const QFile& file) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("fila finst ikkje");
  if (info.isDir()) return QStringLiteral("det er ei mappe");
  if (!info.isReadable()) return QStringLiteral("manglar lesetilgang");
  return file.errorString();
}

QString writeProblem(const QString& path, const QSaveFile& file) {
  const QFileInfo info(path);
  if (info.isDir()) return QStringLiteral("det er ei mappe");
  if (!info.absoluteDir().exists()) return QStringLiteral("mappa finst ikkje");
  if (info.exists() && !info.isWritable()) return QStringLiteral("fila er skriveverna");
  return file.errorString();
}

}  // namespace

bool readWholeFile(const QString& path, QByteArray& bytes, QString& error) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("Kan ikkje opne fila %1: %2").arg(path, readProblem(path, file));
    return false;
  }
  bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    error = QStringLiteral("Kan ikkje lese fila %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = QStringLiteral("Kan ikkje lagre fila %1: %2").arg(path, writeProblem(path, file));
    file.cancelWriting();
    return false;
  }
  return true;
}
