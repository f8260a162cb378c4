// Plain text files edited as a whole: how a file is stored (encoding, byte-
// order mark, line end, a line end after the last line) is kept beside its
// lines, so that writing the lines back gives the same bytes. The encodings a
// user can choose when saving are named by the entries of the save dialog.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "framework/text_codec.h"

struct TextFileFormat {
  TextEncoding encoding = TextEncoding::Windows1252;
  bool asciiOnly = false;  // chosen as "ASCII": 7-bit characters only
  QString lineEnd = QStringLiteral("\r\n");
  bool finalLineEnd = true;  // the last line ends in a line end too

  bool operator==(const TextFileFormat&) const = default;
};

struct TextFileContent {
  QStringList lines;
  TextFileFormat format;
};

// The lines of the file and how it is stored. The first line end found is
// the file's; without one, CR LF. An empty file has no lines.
TextFileContent parseTextFile(const QByteArray& bytes);
// The bytes of the lines in the format. Text that the format's encoding
// cannot hold is written as UTF-8 with a byte-order mark; `written` tells
// the format that was used.
QByteArray textFileBytes(const QStringList& lines, const TextFileFormat& format, TextFileFormat* written = nullptr);

// "ANSI" (Windows-1252), "ASCII", "Unicode" (UTF-16LE), "Big Endian Unicode"
// (UTF-16BE) and "UTF-8"; the Unicode forms with a byte-order mark.
QStringList textEncodingEntries();
// The entry that names the format's encoding.
QString textEncodingEntry(const TextFileFormat& format);
// The format with the entry's encoding. The format's own entry, or one not
// in the list, leaves it as it is, so a UTF-8 file without a byte-order
// mark keeps none.
TextFileFormat withTextEncodingEntry(const TextFileFormat& format, const QString& entry);
