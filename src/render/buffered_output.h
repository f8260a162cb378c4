// Text written to a device through a buffer, for the writers that stream
// large documents as a pass draws (the trace, the SVG picture): appending
// costs next to nothing, and the device sees writes of some tens of
// kilobytes.
#pragma once

#include <QtGlobal>
#include <cstddef>
#include <string>

#include "document/colors.h"

class QIODevice;

// The character that starts at p, a surrogate pair read as one; p moves past
// it. A surrogate without its partner comes back as it is.
inline char32_t nextCharacter(const char16_t*& p, const char16_t* end) {
  const char16_t u = *p++;
  if (u >= 0xD800 && u <= 0xDBFF && p != end && *p >= 0xDC00 && *p <= 0xDFFF)
    return 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
  return u;
}

class BufferedOutput {
 public:
  explicit BufferedOutput(QIODevice& device);
  ~BufferedOutput() { flush(); }
  BufferedOutput(const BufferedOutput&) = delete;
  BufferedOutput& operator=(const BufferedOutput&) = delete;

  void append(char c) { buffer_.push_back(c); }
  void append(const char* text) {
    buffer_.append(text);
    maybeFlush();
  }
  void append(const char* text, std::size_t size) {
    buffer_.append(text, size);
    maybeFlush();
  }
  void number(qint64 n);
  // One character as UTF-8.
  void utf8(char32_t c);
  // "#RRGGBB".
  void color(TColor c);
  // Writes what is buffered; false once any write to the device has failed.
  bool flush();

 private:
  static constexpr std::size_t kFlushAt = 1 << 16;
  void maybeFlush() {
    if (buffer_.size() >= kFlushAt) flush();
  }

  QIODevice& device_;
  std::string buffer_;
  bool failed_ = false;
};
