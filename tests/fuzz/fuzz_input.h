// Values taken from a fuzzer's input one after another. Once the bytes are
// used up every value is zero, false or empty, so any input is a whole case
// and a shorter input is a simpler one.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "framework/text_codec.h"

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  bool flag() { return byte() & 1; }
  // A number from 0 to below - 1.
  int number(int below) { return below > 0 ? int(byte() % unsigned(below)) : 0; }
  // A number that may also lie outside 0 .. below - 1 now and then, as a
  // stale or foreign index would.
  int index(int below) {
    const std::uint8_t b = byte();
    if (b >= 250) return int(b) - 253 + (b >= 253 ? below : 0);  // -3 .. -1, below .. below + 1
    return below > 0 ? int(b % unsigned(below)) : 0;
  }
  // Text of up to `maxBytes` bytes: a length byte, then the bytes decoded as
  // a file would be.
  QString text(int maxBytes = 40) {
    const std::size_t n = std::min<std::size_t>(std::size_t(number(maxBytes + 1)), size_ - pos_);
    const QByteArray bytes(reinterpret_cast<const char*>(data_ + pos_), qsizetype(n));
    pos_ += n;
    return decodeText(bytes);
  }
  // The next `n` bytes (fewer at the end) as an input of their own.
  FuzzInput take(std::size_t n) {
    n = std::min(n, size_ - pos_);
    FuzzInput part(data_ + pos_, n);
    pos_ += n;
    return part;
  }
  // Everything not yet taken.
  QByteArray rest() {
    const QByteArray bytes(reinterpret_cast<const char*>(data_ + pos_), qsizetype(size_ - pos_));
    pos_ = size_;
    return bytes;
  }
  bool done() const { return pos_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// A broken promise ends the fuzz run with a crash report and the input
// kept; the report names the promise's place, which inlining hides.
inline void requireAt(bool condition, const char* file, int line) {
  if (condition) return;
  std::fprintf(stderr, "requirement failed at %s:%d\n", file, line);
  std::abort();
}
#define require(condition) requireAt(bool(condition), __FILE__, __LINE__)

// A folder for the files a fuzz target writes, made once per run: in memory
// where the machine has a shared-memory file system, so that the syncs of
// a save cost nothing.
inline QString fuzzScratchFolder() {
  static const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  static QTemporaryDir dir(base + QStringLiteral("/rennograf-fuzz-XXXXXX"));
  return dir.path();
}

// Cuts the input in two at the first "\n----\n": the part before it and the
// part after it (everything, and nothing, when there is no such line).
inline std::pair<QByteArray, QByteArray> splitAtRule(const QByteArray& bytes) {
  static const QByteArray rule("\n----\n");
  const qsizetype at = bytes.indexOf(rule);
  if (at < 0) return {bytes, {}};
  return {bytes.left(at), bytes.mid(at + rule.size())};
}
