/*
 * Collects text in a std::string and writes it to the device in one call once it reaches 64 KiB,
 * on flush, or on destruction. The reserved extra space covers appends past the threshold without
 * reallocating. A failed write is remembered, so every later flush reports false.
 */
#include "render/buffered_output.h"

#include <QIODevice>
#include <charconv>

BufferedOutput::BufferedOutput(QIODevice& device) : device_(device) { buffer_.reserve(kFlushAt + 4096); }

void BufferedOutput::number(qint64 n) {
  char digits[24];
  // 24 bytes holds any qint64 in decimal, sign included.
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  append(digits, std::size_t(end - digits));
}

void BufferedOutput::utf8(char32_t c) {
  if (c < 0x80) {
    buffer_.push_back(char(c));
  } else if (c < 0x800) {
    // For example, U+00E9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    const char bytes[] = {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    buffer_.append(bytes, sizeof bytes);
  } else if (c < 0x10000) {
    const char bytes[] = {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    buffer_.append(bytes, sizeof bytes);
  } else {
    const char bytes[] = {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
                          char(0x80 | (c & 0x3F))};
    buffer_.append(bytes, sizeof bytes);
  }
}

void BufferedOutput::color(TColor c) {
  char text[7];
  writeColorHex(c, text);
  // All 7 bytes are appended; the buffer does not need a terminator.
  buffer_.append(text, sizeof text);
}

bool BufferedOutput::flush() {
  if (!buffer_.empty() && device_.write(buffer_.data(), qint64(buffer_.size())) != qint64(buffer_.size()))
    failed_ = true;
  // The buffer is emptied even after a failed write.
  buffer_.clear();
  return !failed_;
}
