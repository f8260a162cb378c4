/*
 * Keeps a text file's lines together with how it was stored, and maps that storage to the names of
 * the save dialog. parseTextFile records the encoding, the first line end and whether the text
 * ends in a line break. textFileBytes rebuilds the text from those and reports the format it
 * actually wrote.
 */
#include "framework/text_file_format.h"

#include <array>

namespace {

struct EncodingEntry {
  const char* name;
  TextEncoding encoding;
  bool asciiOnly;
};

// The list order is the dialog order, and the first entry is the fallback of textEncodingEntry;
// "ANSI" and "ASCII" share Windows-1252 and differ only by asciiOnly.
constexpr std::array<EncodingEntry, 5> kEntries = {{
    {"ANSI", TextEncoding::Windows1252, false},
    {"ASCII", TextEncoding::Windows1252, true},
    {"Unicode", TextEncoding::Utf16LE, false},
    {"Big Endian Unicode", TextEncoding::Utf16BE, false},
    {"UTF-8", TextEncoding::Utf8Bom, false},
}};

QString firstLineEnd(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') return QStringLiteral("\n");
    if (text[i] == u'\r')
      return i + 1 < text.size() && text[i + 1] == u'\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
  }
  return QStringLiteral("\r\n");
}

bool isAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

}  // namespace

TextFileContent parseTextFile(const QByteArray& bytes) {
  TextFileContent content;
  const QString text = decodeText(bytes, &content.format.encoding);
  content.lines = splitTextLines(text);
  content.format.lineEnd = firstLineEnd(text);
  content.format.finalLineEnd = text.endsWith(u'\n') || text.endsWith(u'\r');
  return content;
}

QByteArray textFileBytes(const QStringList& lines, const TextFileFormat& format, TextFileFormat* written) {
  QString text = lines.join(format.lineEnd);
  // An empty list gives empty text even when finalLineEnd is set, so no lone line end is written.
  if (format.finalLineEnd && !lines.isEmpty()) text += format.lineEnd;
  TextFileFormat used = format;
  // An "ASCII" text that holds any character at 0x80 or above is written as UTF-8 with a
  // byte-order mark rather than as Windows-1252.
  if (format.asciiOnly && !isAscii(text)) {
    used.encoding = TextEncoding::Utf8Bom;
    used.asciiOnly = false;
  }
  const QByteArray bytes = encodeText(text, used.encoding, &used.encoding);
  if (written) *written = used;
  return bytes;
}

QStringList textEncodingEntries() {
  QStringList names;
  for (const EncodingEntry& e : kEntries) names.append(QLatin1StringView(e.name));
  return names;
}

QString textEncodingEntry(const TextFileFormat& format) {
  // UTF-8 without a mark has no entry of its own and shows as "UTF-8", so choosing "UTF-8" again
  // hits the first check of withTextEncodingEntry and keeps the file without a mark.
  if (format.encoding == TextEncoding::Utf8) return QStringLiteral("UTF-8");
  for (const EncodingEntry& e : kEntries)
    if (e.encoding == format.encoding && e.asciiOnly == format.asciiOnly) return QLatin1StringView(e.name);
  return QLatin1StringView(kEntries.front().name);
}

TextFileFormat withTextEncodingEntry(const TextFileFormat& format, const QString& entry) {
  if (entry == textEncodingEntry(format)) return format;
  TextFileFormat changed = format;
  for (const EncodingEntry& e : kEntries)
    if (entry == QLatin1StringView(e.name)) {
      changed.encoding = e.encoding;
      changed.asciiOnly = e.asciiOnly;
    }
  return changed;
}
