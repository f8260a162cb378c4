// What a file on disk looked like when a window last read or wrote it: its
// size and modification time. Another program that writes the file
// in between changes at least one of them, so a save can ask before it
// overwrites that program's work.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

struct FileStamp {
  QString path;  // absolute
  qint64 size = 0;
  QDateTime modified;

  // The stamp of the regular file at `path`; none when there is no such file.
  static std::optional<FileStamp> of(const QString& path);

  // Whether `otherPath` names this file.
  bool names(const QString& otherPath) const;
  // Whether a regular file at the path differs in size or time from the
  // stamp. A path that holds no file (deleted, or now a folder) has nothing
  // of another program's to overwrite and counts as unchanged.
  bool changedOnDisk() const;
};

// Asked before a save writes over a file that changed since it was read or
// written.
inline constexpr const char* kChangedOnDiskQuestion =
    "Fila er endra av eit anna program sidan ho vart opna.\nVil du skrive over ho?";

// Whether a save to `path` may go ahead: when `path` is the stamped file and
// another program changed it, only if the user says so (the default is no).
bool mayOverwrite(const std::optional<FileStamp>& stamp, const QString& path);
