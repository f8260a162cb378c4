// Diagram files on disk: lines in the encoding they were read in, CR LF line
// ends, written through a temporary file so a failed save keeps the old file.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "framework/text_codec.h"

struct DiagramText {
  QStringList lines;
  TextEncoding encoding = TextEncoding::Windows1252;  // new documents
};

// Reads the file; on failure returns false with a Norwegian message.
bool readDiagramFile(const QString& path, DiagramText& out, QString& error);
// The file's bytes: every line with CR LF in the text's encoding; `used`
// tells the encoding written (UTF-8 when Windows-1252 would lose a character).
QByteArray diagramFileBytes(const DiagramText& text, TextEncoding* used = nullptr);
// Writes every line; the encoding is updated when a Windows-1252 document
// had to be written as UTF-8. On failure the old file is left as it was.
bool writeDiagramFile(const QString& path, DiagramText& text, QString& error);

// Fresh head lines for the repair, supplied by whoever owns their values.
struct HeadLineMakers {
  std::function<QString()> information;
  std::function<QString()> titleFields;
  std::function<QString()> printSettings;
};

// Makes sure lines 0, 1 and 2 are the INFORMATION, TITLEFIELDS and
// PRINTSETTINGS lines, inserting fresh ones where they are missing and never
// replacing a line. Returns true when anything was inserted.
bool repairHead(QStringList& lines, const HeadLineMakers& makers);

// Saves a document: the head is repaired and its section lines rewritten from
// the makers (the information line only with rewriteInformation; saving under
// a new name keeps the one the document has), then every line is written.
// Only a written file takes the new head into `text`; a failed save leaves
// `text` and the old file as they were. The modified flag belongs to the
// document's owner, who clears it when this reports success.
bool saveDiagramDocument(const QString& path, DiagramText& text, const HeadLineMakers& makers,
                         bool rewriteInformation, QString& error);
