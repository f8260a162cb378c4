/*
 * Records a file's path, size and modification time, so a later check can tell whether the file
 * changed on disk.
 */
#include "editing/file_stamp.h"

#include <QFileInfo>

std::optional<FileStamp> FileStamp::of(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return std::nullopt;
  return FileStamp{info.absoluteFilePath(), info.size(), info.lastModified()};
}

bool FileStamp::names(const QString& otherPath) const { return QFileInfo(otherPath).absoluteFilePath() == path; }

bool FileStamp::changedOnDisk() const {
  const std::optional<FileStamp> now = of(path);
  // A file that no longer exists counts as unchanged.
  return now && (now->size != size || now->modified != modified);
}
