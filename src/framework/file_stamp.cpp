/*
 * Records a file's absolute path, size and modification time and later compares them with the
 * disk; mayOverwrite combines that check with a yes/no question before a save.
 */
#include "framework/file_stamp.h"

#include <QFileInfo>

#include "framework/message_seam.h"

std::optional<FileStamp> FileStamp::of(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return std::nullopt;
  return FileStamp{info.absoluteFilePath(), info.size(), info.lastModified()};
}

bool FileStamp::names(const QString& otherPath) const { return QFileInfo(otherPath).absoluteFilePath() == path; }

bool FileStamp::changedOnDisk() const {
  const std::optional<FileStamp> now = of(path);
  return now && (now->size != size || now->modified != modified);
}

bool mayOverwrite(const std::optional<FileStamp>& stamp, const QString& path) {
  // With no stamp, a different path, or an unchanged or missing file, the save goes ahead without
  // asking.
  if (!stamp || !stamp->names(path) || !stamp->changedOnDisk()) return true;
  return AskYesNo(QString::fromUtf8(kChangedOnDiskQuestion), false);
}
