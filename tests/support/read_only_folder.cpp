/*
 * Takes away write permission, then probes by creating a file. If that still works, as it does for
 * root, the folder is made immutable with chattr and probed again. The destructor undoes both
 * steps.
 */
#include "support/read_only_folder.h"

#include <QFile>
#include <QProcess>

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : path_(path) {
  QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  effective_ = probeBlocked();
  if (!effective_ && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0) {
    immutable_ = true;
    effective_ = probeBlocked();
  }
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (immutable_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
  QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool ReadOnlyFolder::probeBlocked() const {
  QFile probe(path_ + QStringLiteral("/.probe"));
  if (!probe.open(QIODevice::WriteOnly)) return true;
  probe.close();
  // The probe file is removed so the folder stays empty.
  probe.remove();
  return false;
}
