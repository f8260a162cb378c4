#include "editing/autosave_copies.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QLatin1StringView kSuffix("~");

}  // namespace

QString AutosaveCopies::besidePath(const QString& diagram) { return QFileInfo(diagram).absoluteFilePath() + kSuffix; }

// Diagrams of the same name in different folders share the temporary folder:
// a digest of the full path keeps their copies apart, the same on every run.
QString AutosaveCopies::tempPath(const QString& diagram) const {
  const QFileInfo info(diagram);
  const QByteArray digest =
      QCryptographicHash::hash(info.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
  const QString name = info.completeBaseName() + QLatin1Char('-') + QString::fromLatin1(digest) + QLatin1Char('.') +
                       info.suffix() + kSuffix;
  return QDir(tempFolder_).absoluteFilePath(name);
}

QStringList AutosaveCopies::candidates(const QString& diagram, bool neverWritten) const {
  if (neverWritten) return {tempPath(diagram)};
  return {besidePath(diagram), tempPath(diagram)};
}

std::optional<QString> AutosaveCopies::write(const QString& diagram, bool neverWritten, const DiagramText& text,
                                             QString& error) const {
  for (const QString& path : candidates(diagram, neverWritten)) {
    if (path == tempPath(diagram)) QDir().mkpath(tempFolder_);
    DiagramText copy = text;
    if (!writeDiagramFile(path, copy, error)) continue;
    for (const QString& other : candidates(diagram, neverWritten))
      if (other != path) QFile::remove(other);
    error.clear();
    return path;
  }
  return std::nullopt;
}

std::optional<QString> AutosaveCopies::newerThanFile(const QString& diagram) const {
  const QFileInfo file(diagram);
  if (!file.isFile()) return std::nullopt;
  std::optional<QString> newest;
  QDateTime newestTime = file.lastModified();
  for (const QString& path : candidates(diagram, false)) {
    const QFileInfo copy(path);
    if (copy.isFile() && copy.lastModified() > newestTime) {
      newest = path;
      newestTime = copy.lastModified();
    }
  }
  return newest;
}

// A new diagram's name may also be a file's in the working folder: only its
// own copy in the temporary folder is touched, never that file's.
void AutosaveCopies::remove(const QString& diagram, bool neverWritten) const {
  for (const QString& path : candidates(diagram, neverWritten)) QFile::remove(path);
}

QString restoreQuestion(const QString& diagram) {
  return QStringLiteral("Det finst ein nyare autolagra kopi av %1. Vil du hente han inn?")
      .arg(QFileInfo(diagram).fileName());
}
