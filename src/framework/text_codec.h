// Text encodings of the files exchanged with Windows users: diagram, list
// and configuration files. A byte-order mark selects UTF-8 or UTF-16; without
// one, valid UTF-8 with non-ASCII bytes is UTF-8 and everything else is the
// Windows-1252 code page. Files are written back in the encoding they were
// read in, and a Windows-1252 file that would lose a character is written as
// UTF-8 with a byte-order mark instead.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

enum class TextEncoding { Windows1252, Utf8, Utf8Bom, Utf16LE, Utf16BE };

TextEncoding detectTextEncoding(const QByteArray& bytes);
QString decodeText(const QByteArray& bytes, TextEncoding encoding);
QString decodeText(const QByteArray& bytes, TextEncoding* detected = nullptr);

// Whether every character has a Windows-1252 byte.
bool fitsWindows1252(const QString& text);
// The bytes of the text in the encoding, with a byte-order mark where the
// encoding has one. A Windows-1252 text that does not fit, and a text of an
// encoding without a mark whose bytes would begin like one, come out as
// UTF-8 with a byte-order mark; `used` tells which encoding was written.
QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* used = nullptr);

// Lines split at CR LF, LF or CR; a final line break adds no empty line.
QStringList splitTextLines(const QString& text);
// Lines joined with CR LF after each line.
QString joinTextLines(const QStringList& lines);
