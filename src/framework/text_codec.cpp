/*
 * Converts between bytes and text in five encodings: UTF-8 with or without a mark, UTF-16 in
 * either byte order with a mark, and the Windows-1252 code page. Detection trusts a leading mark
 * first, then takes non-ASCII bytes that are valid UTF-8 as UTF-8, and otherwise falls back to the
 * code page. Encoding to the code page switches to UTF-8 with a mark when any character has no
 * byte there. Code-page or plain UTF-8 output that begins like a mark also gets the UTF-8 mark.
 * Lines are split on CR, LF or CRLF and joined with CRLF.
 */
#include "framework/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace {

// Windows-1252 bytes 0x80-0x9F; the five undefined bytes map to the C1
// control characters of the same value so that they survive a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int windows1252Byte(char16_t c) {
  // ASCII and 0xA0-0xFF have the same number in the code page and in Unicode; any other character
  // is looked up in the table, and -1 means it has no byte.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return int(0x80 + i);
  return -1;
}

bool hasPrefix(const QByteArray& b, std::initializer_list<unsigned char> prefix) {
  // Bytes shorter than the prefix never match.
  if (b.size() < qsizetype(prefix.size())) return false;
  qsizetype i = 0;
  for (unsigned char c : prefix)
    if (static_cast<unsigned char>(b[i++]) != c) return false;
  return true;
}

bool beginsLikeAMark(const QByteArray& b) {
  return hasPrefix(b, {0xEF, 0xBB, 0xBF}) || hasPrefix(b, {0xFF, 0xFE}) || hasPrefix(b, {0xFE, 0xFF});
}

QByteArray utf8WithMark(const QString& text) { return QByteArray("\xEF\xBB\xBF") + text.toUtf8(); }

bool isAscii(const QByteArray& b) {
  for (char c : b)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool isValidUtf8(const QByteArray& b) {
  // Stateless, so no partial sequence is held back for a later call: the whole buffer is judged in
  // one pass.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString s = decoder.decode(b);
  return !decoder.hasError();
}

}  // namespace

TextEncoding detectTextEncoding(const QByteArray& bytes) {
  if (hasPrefix(bytes, {0xEF, 0xBB, 0xBF})) return TextEncoding::Utf8Bom;
  if (hasPrefix(bytes, {0xFF, 0xFE})) return TextEncoding::Utf16LE;
  if (hasPrefix(bytes, {0xFE, 0xFF})) return TextEncoding::Utf16BE;
  // Pure ASCII falls through to the code page, which decodes it the same. Example: bytes C3 A5 are
  // valid UTF-8 and give Utf8, while a lone E5 is not and gives the code page.
  if (!isAscii(bytes) && isValidUtf8(bytes)) return TextEncoding::Utf8;
  return TextEncoding::Windows1252;
}

QString decodeText(const QByteArray& bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8Bom: {
      // The mark has been taken off already; a second one is content.
      QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
      return decoder.decode(bytes.mid(3));
    }
    case TextEncoding::Utf8: return QString::fromUtf8(bytes);
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
      // The mark has been taken off already; a second one is content.
      QStringDecoder decoder(encoding == TextEncoding::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::ConvertInitialBom);
      return decoder.decode(bytes.mid(2));
    }
    case TextEncoding::Windows1252: break;
  }
  // Each byte becomes one UTF-16 unit, so the string is sized to the byte count and filled in
  // place; only 0x80-0x9F go through the table.
  QString s(bytes.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(s.data());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    out[i] = (c >= 0x80 && c < 0xA0) ? kHighControls[c - 0x80] : char16_t(c);
  }
  return s;
}

QString decodeText(const QByteArray& bytes, TextEncoding* detected) {
  const TextEncoding e = detectTextEncoding(bytes);
  if (detected) *detected = e;
  return decodeText(bytes, e);
}

bool fitsWindows1252(const QString& text) {
  for (QChar c : text)
    if (windows1252Byte(c.unicode()) < 0) return false;
  return true;
}

QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* used) {
  // Example: "€" has byte 0x80 and stays in the code page, while "Ω" has none, so the whole text
  // goes out as UTF-8 with a mark.
  if (encoding == TextEncoding::Windows1252 && !fitsWindows1252(text)) encoding = TextEncoding::Utf8Bom;
  QByteArray bytes;
  switch (encoding) {
    case TextEncoding::Utf8: bytes = text.toUtf8(); break;
    case TextEncoding::Utf8Bom: bytes = utf8WithMark(text); break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
      QStringEncoder encoder(encoding == TextEncoding::Utf16LE ? QStringEncoder::Utf16LE
                                                                : QStringEncoder::Utf16BE);
      // The mark is written in front because decoding these encodings expects one there and drops
      // the first two bytes.
      const QByteArray bom = encoding == TextEncoding::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
      bytes = bom + QByteArray(encoder.encode(text));
      break;
    }
    case TextEncoding::Windows1252:
      bytes.resize(text.size());
      // Every character has a byte here, since text with a character lacking one was switched to
      // UTF-8 above.
      for (qsizetype i = 0; i < text.size(); ++i) bytes[i] = char(windows1252Byte(text[i].unicode()));
      break;
  }
  // Bytes without a mark that begin like one ("þÿ", "ÿþ" or "ï»¿" in the
  // code page, U+FEFF in UTF-8) would be read back as a mark, losing
  // characters or turning the whole text into another; with the UTF-8 mark
  // in front they read back as they are.
  if ((encoding == TextEncoding::Windows1252 || encoding == TextEncoding::Utf8) && beginsLikeAMark(bytes)) {
    encoding = TextEncoding::Utf8Bom;
    bytes = utf8WithMark(text);
  }
  if (used) *used = encoding;
  return bytes;
}

QStringList splitTextLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines.append(text.mid(start, i - start));
    // A CR directly followed by LF ends one line, so "a\r\nb" gives two lines while "a\n\rb" gives
    // three, the middle one empty.
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // A final line break adds no empty line: "a\n" gives one line, and empty text gives none.
  if (start < n) lines.append(text.mid(start));
  return lines;
}

QString joinTextLines(const QStringList& lines) {
  QString s;
  qsizetype total = 0;
  // Every line, the last included, gets CRLF, so the lines of "a\nb" join to "a\r\nb\r\n"; the
  // reserve counts two extra characters per line for it.
  for (const QString& l : lines) total += l.size() + 2;
  s.reserve(total);
  for (const QString& l : lines) {
    s += l;
    s += QLatin1StringView("\r\n");
  }
  return s;
}
