// A folder whose disk fills up in the middle of a write. Where the test may
// mount a file system (root, and a machine that allows it) the folder gets
// a small tmpfs of its own, which leave() fills up to the given number of
// free bytes: writes then fail with "no space left". Elsewhere leave() sets
// the process's file-size limit (RLIMIT_FSIZE, with SIGXFSZ ignored), under
// which a write past the limit fails in the same place with "file too
// large". Everything is undone when the object goes.
#pragma once

#include <QString>
#include <sys/resource.h>

class FullDisk {
 public:
  // The folder must exist and be empty; it is the mount point.
  explicit FullDisk(const QString& folder);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // From now on only about `bytes` more bytes fit (a page more on tmpfs).
  void leave(qint64 bytes);
  // Room again, as when the user has cleared the disk.
  void clear();
  bool mounted() const { return mounted_; }

 private:
  QString folder_;
  QString filler_;
  bool mounted_ = false;
  bool limited_ = false;
  rlimit oldLimit_{};
  void (*oldHandler_)(int) = nullptr;
};
