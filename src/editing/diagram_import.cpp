/*
 * Handles diagrams shown inside this one. At load, importAtLoad copies the object lines of each
 * file named by an INSERT line in after it, between open and close markers, marked as imported.
 * Before a save, removeImportedLines takes out every marked line in contiguous runs. The remaining
 * functions build and check INSERT lines for the import dialog, resolve their file names against
 * the diagram's folder, and rewrite relative names when the diagram moves to another folder.
 */
#include "editing/diagram_import.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "document/catalogue.h"
#include "document/object_line.h"
#include "document/section_lines.h"
#include "editing/list_operations.h"
#include "editing/object_line_edit.h"
#include "framework/text_files.h"
#include "framework/text_helpers.h"

const char* const kImportFileMissingMessage = "Finn ikkje fila som skal settast inn i skjemaet: ";
const char* const kImportFieldsMissingMessage = "Skriv inn referanse som knyt fila til objektet.";
const char* const kImportSemicolonMessage = "Referanse og filnamn kan ikkje innehalde semikolon (;).";
const char* const kImportNeedsObjectMessage = "Vel eit objekt i skjemaet som fila skal knytast til.";

namespace {

const QLatin1StringView kOpenMarker("> IMPORT");
const QLatin1StringView kCloseMarker("< IMPORT");

// An absent key gives an empty string.
QString valueOf(QStringView line, const char* key) {
  return sectionValue(line, QString::fromLatin1(key)).value_or(QString());
}

QString withSlashes(QString path) { return path.replace(u'\\', u'/'); }

// A drive path written on Windows counts as absolute everywhere.
bool isAbsoluteName(const QString& name) {
  // Matches a drive letter after backslashes are turned into slashes, so "C:\x" counts even where
  // QDir does not know drives.
  static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:/"));
  const QString path = withSlashes(name);
  return QDir::isAbsolutePath(path) || drive.match(path).hasMatch();
}

}  // namespace

QString insertLineText(const QString& fileName, const QString& reference) {
  return QStringLiteral("INSERT BEGIN;FILENAME:") + fileName + QStringLiteral(";XREF:") + reference +
         QStringLiteral(";INSERT END;");
}

bool isInsertLine(QStringView line) { return line.startsWith(QLatin1StringView("INSERT BEGIN")); }

bool isImportedLine(QStringView line) {
  const QStringView trimmed = line.trimmed();
  // Marker lines match after trimming; object lines match by the key anywhere in them.
  return trimmed == kOpenMarker || trimmed == kCloseMarker || line.contains(QLatin1StringView(";IMPORTED:1;"));
}

QString markImportedLine(const QString& line, const QString& reference) {
  // A foreign XREF would tie this object to an entry of the other file's own
  // imports and move it there at every repaint.
  const QString clean = withoutKeyTokens(withoutKeyTokens(line, u"XREF"), u"IMPORTED");
  QString keys = QStringLiteral("IMPORTED:1;");
  if (!reference.isEmpty()) keys += QStringLiteral("XREF:") + reference + u';';
  return insertKeysBeforeObjectEnd(clean, keys);
}

QStringList importedBlock(const QStringList& otherLines, const QString& reference) {
  QStringList block{kOpenMarker};
  for (const QString& raw : otherLines) {
    const QString line = TrimBlanks(raw);
    // Lines already imported in the other file are skipped, so its own imports never come along.
    if (!line.startsWith(QLatin1StringView("OBJECT BEGIN")) || isImportedLine(line)) continue;
    // block.size() is 1 until the first object line is appended, so only that line gets the
    // reference.
    block.append(markImportedLine(line, block.size() == 1 ? reference : QString()));
  }
  block.append(kCloseMarker);
  return block;
}

QString importPath(const QString& folder, const QString& fileName) {
  // cleanPath after slash conversion: folder "/d" with "sub\a.txt" gives "/d/sub/a.txt";
  // "C:\x\a.txt" gives "C:/x/a.txt".
  if (isAbsoluteName(fileName)) return QDir::cleanPath(withSlashes(fileName));
  return QDir::cleanPath(withSlashes(folder) + u'/' + withSlashes(fileName));
}

std::optional<QStringList> readImportFile(const QString& path) {
  TextFile file;
  // Each text routine returns nonzero on failure; a read failure closes the file first, and a
  // failing close also gives none.
  if (OpenTextRead(file, path) != 0) return std::nullopt;
  QStringList lines;
  QString line;
  while (!EndOfText(file)) {
    if (ReadTextLine(file, line) != 0) {
      CloseText(file);
      return std::nullopt;
    }
    lines.append(line);
  }
  if (CloseText(file) != 0) return std::nullopt;
  return lines;
}

ImportResult importAtLoad(const QStringList& lines, const QString& folder, const ReadLines& readLines) {
  ImportResult result;
  result.lines.reserve(lines.size());
  // Blocks go into the result only, so the scan never sees them.
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    result.lines.append(line);
    // Head lines and lines that are not INSERT lines are copied as they are.
    if (i < kFirstBodyLine || !isInsertLine(line)) continue;
    const QString path = importPath(folder, valueOf(line, "FILENAME"));
    // The folder itself exists too; only a file can be inserted.
    if (!QFileInfo(path).isFile()) {
      result.messages.append(QString::fromUtf8(kImportFileMissingMessage) + QDir::toNativeSeparators(path));
      continue;
    }
    const std::optional<QStringList> other = readLines(path);
    // No message here: the reader has reported the failure, and the INSERT line stays without a
    // block.
    if (!other) continue;
    result.lines.append(importedBlock(*other, valueOf(line, "XREF")));
    result.ObjectsImportedFromFile = true;
  }
  return result;
}

EditResult removeImportedLines(const QStringList& lines, int selected) {
  EditResult result;
  // Marked first, so runs can be found in one pass over the flags.
  std::vector<bool> imported(std::size_t(lines.size()));
  for (int i = 0; i < lines.size(); ++i) imported[std::size_t(i)] = isImportedLine(lines[i]);
  for (int i = 0; i < lines.size();) {
    if (!imported[std::size_t(i)]) {
      ++i;
      continue;
    }
    int end = i;
    while (end < lines.size() && imported[std::size_t(end)]) ++end;
    result.change.add({i, end - i, {}});
    i = end;
  }
  const auto stays = [&](int i) { return i >= 0 && i < lines.size() && !imported[std::size_t(i)]; };
  if (selected >= 0 && selected < lines.size()) {
    // The nearest line that stays, looking back first.
    for (int d = 0; d < lines.size(); ++d) {
      const int keep = stays(selected - d) ? selected - d : stays(selected + d) ? selected + d : -1;
      if (keep < 0) continue;
      // The kept index is mapped through the removals to its place afterwards.
      result.selected = mapLineIndex(result.change, keep);
      break;
    }
  }
  return result;
}

std::vector<bool> toggleImportedTicks(const QStringList& lines, const std::vector<bool>& ticks) {
  std::vector<bool> t = ticksFor(ticks, int(lines.size()));
  for (int i = 0; i < lines.size(); ++i)
    if (isImportedLine(lines[i])) t[std::size_t(i)] = !t[std::size_t(i)];
  return t;
}

std::optional<QString> importFieldsError(const QString& reference, const QString& fileName) {
  // Empty fields are checked first, so an empty reference with ";" in the file name gets the
  // missing-fields message.
  if (reference.isEmpty() || fileName.isEmpty()) return QString::fromUtf8(kImportFieldsMissingMessage);
  if (reference.contains(u';') || fileName.contains(u';')) return QString::fromUtf8(kImportSemicolonMessage);
  return std::nullopt;
}

bool canAnchorImport(const QStringList& lines, int selected) {
  if (selected < kFirstBodyLine || selected >= lines.size()) return false;
  const QString& line = lines[selected];
  // Only an object of a known type can be written with its reference.
  const std::optional<QString> type = objectTypeKeyword(line);
  // typeNumberOf gives a negative number for an unknown type; an imported object cannot be an
  // anchor either.
  return type && typeNumberOf(*type) >= 0 && !isImportedLine(line);
}

EditResult appendInsertLine(const QStringList& lines, const QString& fileName, const QString& reference) {
  EditResult result;
  result.change = LineChange::insert(int(lines.size()), {insertLineText(fileName, reference)}, false);
  result.modified = true;
  return result;
}

bool isSameFolder(const QString& a, const QString& b) {
  const auto canonical = [](const QString& folder) {
    const QFileInfo info(folder);
    const QString c = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so the cleaned absolute path
    // stands in and such folders can still be compared.
    return c.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : c;
  };
#ifdef Q_OS_WIN
  // Windows compares without case.
  return canonical(a).compare(canonical(b), Qt::CaseInsensitive) == 0;
#else
  return canonical(a) == canonical(b);
#endif
}

QString importFileNameFor(const QString& chosenPath, const QString& diagramFolder) {
  const QFileInfo chosen(chosenPath);
  // absolutePath is the folder that holds the chosen file.
  if (isSameFolder(chosen.absolutePath(), diagramFolder)) return chosen.fileName();
  return QDir::toNativeSeparators(chosen.absoluteFilePath());
}

LineChange insertPathsForNewFolder(const QStringList& lines, const QString& oldFolder, const QString& newFolder) {
  LineChange change;
  // Same folder: relative names still resolve, and the change stays empty.
  if (isSameFolder(oldFolder, newFolder)) return change;
  const QLatin1StringView key(";FILENAME:");
  for (int i = kFirstBodyLine; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (!isInsertLine(line)) continue;
    const qsizetype at = line.indexOf(key);
    if (at < 0) continue;
    const qsizetype start = at + key.size();
    const qsizetype end = line.indexOf(u';', start);
    // The name runs from after ";FILENAME:" to the next ";", or to the end of the line when none
    // follows.
    const QString name = line.mid(start, end < 0 ? -1 : end - start);
    const QString path = importPath(oldFolder, name);
    // A path with ";" could not stand in the line; such a link is left as it is.
    if (name.isEmpty() || isAbsoluteName(name) || !QFileInfo(path).isFile() || path.contains(u';')) continue;
    const QString full = QDir::toNativeSeparators(path);
    // Only the name is replaced: "…;FILENAME:sub/a.txt;XREF:X;…" from old folder "/d" gets
    // "/d/sub/a.txt" in native separators.
    change.add({i, 1, {line.left(start) + full + (end < 0 ? QString() : line.mid(end))}});
  }
  return change;
}
