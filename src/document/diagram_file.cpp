/*
 * Reads and writes diagram documents as lists of text lines, keeping the encoding each file was
 * read in, and puts the three head lines in place on save. saveDiagramDocument runs repairHead on
 * a copy and overwrites the head lines from the makers. It then writes the copy through
 * writeDiagramFile and takes it back into the caller's text only when the write succeeds.
 */
#include "document/diagram_file.h"

#include <algorithm>

#include "document/section_lines.h"
#include "framework/whole_file.h"

bool readDiagramFile(const QString& path, DiagramText& out, QString& error) {
  QByteArray bytes;
  if (!readWholeFile(path, bytes, error)) return false;
  TextEncoding encoding;
  // decodeText reports the encoding it chose; keeping it lets a later write use the same one.
  const QString text = decodeText(bytes, &encoding);
  out.lines = splitTextLines(text);
  out.encoding = encoding;
  return true;
}

QByteArray diagramFileBytes(const DiagramText& text, TextEncoding* used) {
  return encodeText(joinTextLines(text.lines), text.encoding, used);
}

bool writeDiagramFile(const QString& path, DiagramText& text, QString& error) {
  TextEncoding used;
  const QByteArray bytes = diagramFileBytes(text, &used);
  if (!writeWholeFile(path, bytes, error)) return false;
  // Set only after the write succeeds, so a failed write leaves the recorded encoding as it was.
  text.encoding = used;
  return true;
}

bool repairHead(QStringList& lines, const HeadLineMakers& makers) {
  struct Section {
    const char* marker;
    std::function<QString()> make;
  };
  // Without a maker the section gets its default line.
  const Section sections[] = {
      {"INFORMATION BEGIN", makers.information ? makers.information : [] { return buildInformationLine({}); }},
      {"TITLEFIELDS BEGIN",
       makers.titleFields ? makers.titleFields : [] { return QStringLiteral("TITLEFIELDS BEGIN;TITLEFIELDS END;"); }},
      {"PRINTSETTINGS BEGIN",
       makers.printSettings ? makers.printSettings : [] { return buildPrintSettingsLine({}); }}};
  bool changed = false;
  // Example: for ["TITLEFIELDS BEGIN;..."] an information line goes in at 0, the title line moves
  // to 1 and is kept, and a print settings line is inserted at 2.
  for (qsizetype i = 0; i < 3; ++i) {
    const Section& s = sections[i];
    if (i < lines.size() && lines[i].contains(QLatin1StringView(s.marker))) continue;
    lines.insert(std::min(i, lines.size()), s.make());
    changed = true;
  }
  return changed;
}

bool saveDiagramDocument(const QString& path, DiagramText& text, const HeadLineMakers& makers,
                         bool rewriteInformation, QString& error) {
  DiagramText saved = text;
  repairHead(saved.lines, makers);
  // After repairHead there are at least three lines, so indexes 0 to 2 exist here.
  if (rewriteInformation && makers.information) saved.lines[0] = makers.information();
  if (makers.titleFields) saved.lines[1] = makers.titleFields();
  if (makers.printSettings) saved.lines[2] = makers.printSettings();
  if (!writeDiagramFile(path, saved, error)) return false;
  text = saved;
  return true;
}
