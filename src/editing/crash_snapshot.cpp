/*
 * Holds one prepared snapshot for a fault handler: makeCrashSnapshot encodes the bytes and file
 * names ahead of time, publishCrashSnapshot swaps it in through an atomic pointer, and
 * writeCrashSnapshot writes it with plain system calls.
 */
#include "editing/crash_snapshot.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<const CrashSnapshot*> published{nullptr};
// A handler may still be reading the snapshot just replaced: it is kept
// until the next replacement.
std::unique_ptr<CrashSnapshot> current;
std::unique_ptr<CrashSnapshot> previous;

// Loops because write may store fewer bytes than asked; an interrupted call is retried, any other
// error gives false.
bool writeAll(int fd, const char* data, qsizetype size) noexcept {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, std::size_t(size));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

}  // namespace

std::unique_ptr<CrashSnapshot> makeCrashSnapshot(const QStringList& targets, const DiagramText& text) {
  auto snapshot = std::make_unique<CrashSnapshot>();
  snapshot->bytes = diagramFileBytes(text);
  for (const QString& target : targets) {
    const QByteArray path = QFile::encodeName(target);
    snapshot->targets.push_back({path, path + ".part"});
  }
  return snapshot;
}

bool writeCrashSnapshot(const CrashSnapshot& snapshot) noexcept {
  for (const CrashSnapshot::Target& target : snapshot.targets) {
    const int fd = ::open(target.partial.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) continue;
    // fsync comes before rename, so the bytes reach the disk before they take the target's name.
    bool written = writeAll(fd, snapshot.bytes.constData(), snapshot.bytes.size()) && ::fsync(fd) == 0;
    if (::close(fd) != 0) written = false;
    if (written && ::rename(target.partial.constData(), target.path.constData()) == 0) return true;
    ::unlink(target.partial.constData());
  }
  return false;
}

void publishCrashSnapshot(std::unique_ptr<CrashSnapshot> snapshot) {
  // The new pointer is published first; the snapshot freed here is the one replaced two calls ago.
  published.store(snapshot.get());
  previous = std::move(current);
  current = std::move(snapshot);
}

const CrashSnapshot* publishedCrashSnapshot() noexcept { return published.load(); }
