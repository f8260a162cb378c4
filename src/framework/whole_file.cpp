#include "framework/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

// Why a file cannot be read, in the user's language where the cause is plain.
QString readProblem(const QString& path, const QFile& file) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("fila finst ikkje");
  if (info.isDir()) return QStringLiteral("det er ei mappe");
  if (!info.isReadable()) return QStringLiteral("manglar lesetilgang");
  return file.errorString();
}

bool isDiskFull(int systemError) {
#ifdef EDQUOT
  if (systemError == EDQUOT) return true;  // the user's quota, full as far as the user goes
#endif
  return systemError == ENOSPC;
}

// `systemError` is the errno of the call that failed, where there was one.
QString writeProblem(const QString& path, const QSaveFile& file, int systemError) {
  const QFileInfo info(path);
  if (info.isDir()) return QStringLiteral("det er ei mappe");
  if (!info.absoluteDir().exists()) return QStringLiteral("mappa finst ikkje");
  if (info.exists() && !info.isWritable()) return QStringLiteral("fila er skriveverna");
  if (file.error() == QFileDevice::ResourceError || isDiskFull(systemError))
    return QStringLiteral("det er ikkje meir plass på disken");
  if (systemError == EFBIG) return QStringLiteral("fila er større enn systemet tillèt");
  if (systemError == EROFS) return QStringLiteral("disken er skriveverna");
  // The new text goes to a temporary file beside the old one first.
  if (systemError == EACCES || systemError == EPERM || !QFileInfo(info.absolutePath()).isWritable())
    return QStringLiteral("mappa er skriveverna");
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
  errno = 0;
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    const int systemError = errno;
    error = QStringLiteral("Kan ikkje lagre fila %1: %2").arg(path, writeProblem(path, file, systemError));
    file.cancelWriting();
    return false;
  }
  return true;
}
