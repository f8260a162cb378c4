/*
 * Gives FullDisk two ways to run out of room. When running as root and the mount succeeds, a 1 MB
 * tmpfs is mounted on the folder; otherwise a lowered file-size limit is used, with SIGXFSZ
 * ignored. leave() sets one of them up, clear() undoes it, and the destructor clears before
 * unmounting.
 */
#include "support/full_disk.h"

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 kPage = 4096;

bool run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

FullDisk::FullDisk(const QString& folder) : folder_(folder), filler_(folder + QStringLiteral("/.fyll")) {
  mounted_ = getuid() == 0 &&
             run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                           QStringLiteral("size=1m"), QStringLiteral("tmpfs"), folder_});
}

FullDisk::~FullDisk() {
  clear();
  if (mounted_) run(QStringLiteral("umount"), {folder_});
}

void FullDisk::leave(qint64 bytes) {
  if (!mounted_) {
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process; the old handler and limit are kept for clear().
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    rlimit limit = oldLimit_;
    limit.rlim_cur = rlim_t(bytes);
    limited_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    return;
  }
  // Fill the tmpfs to the last page, then give back what is to stay free.
  const int fd = ::open(QFile::encodeName(filler_).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  const QByteArray page(kPage, '\0');
  qint64 size = 0;
  while (::write(fd, page.constData(), kPage) == kPage) size += kPage;
  // The free room asked for is rounded up to whole pages: 100 bytes gives 4096, so the filler
  // gives back one page.
  const qint64 kept = std::max<qint64>(0, size - (bytes + kPage - 1) / kPage * kPage);
  const bool shrunk = ::ftruncate(fd, kept) == 0;
  ::close(fd);
  if (!shrunk) QFile::remove(filler_);
}

void FullDisk::clear() {
  if (limited_) {
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    std::signal(SIGXFSZ, oldHandler_);
    limited_ = false;
  }
  if (mounted_) QFile::remove(filler_);
}
