// A folder in which no file can be created, also for root: permissions are
// taken away and, where they do not bind (root), the folder is made
// immutable. effective() tells whether either held on this machine.
#pragma once

#include <QString>

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& path);
  ~ReadOnlyFolder();
  bool effective() const { return effective_; }

 private:
  bool probeBlocked() const;
  QString path_;
  bool immutable_ = false;
  bool effective_ = false;
};
