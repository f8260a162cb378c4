// A fuzzed host diagram and two fuzzed diagrams beside it, which the host's
// INSERT lines may name, the host itself included: loaded with the import,
// the imported lines taken out again as before a save, saved, loaded again.
#include <QDir>
#include <QFileInfo>

#include "document/diagram_file.h"
#include "document/section_lines.h"
#include "editing/diagram_import.h"
#include "editing/list_operations.h"
#include "framework/message_seam.h"
#include "fuzz/fuzz_entries.h"
#include "fuzz/fuzz_input.h"

namespace {

const QStringList kFileNames = {QStringLiteral("a.tubx"), QStringLiteral("b.tubx"), QStringLiteral("c.tubx")};

const QDir& sandbox() {
  static const QDir folder(fuzzScratchFolder());
  return folder;
}

void writeFile(const QString& name, const QByteArray& bytes) {
  QFile file(sandbox().filePath(name));
  require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  require(file.write(bytes) == bytes.size());
}

// The import's reader, kept inside the sandbox: a name that leads out of it
// reads as a file that could not be read.
std::optional<QStringList> readInSandbox(const QString& path) {
  if (!QDir::cleanPath(path).startsWith(sandbox().path() + u'/')) return std::nullopt;
  return readImportFile(path);
}

// How many lines the INSERT lines of the host may bring in: for each one
// whose file can be read, that file's lines and the two markers.
qsizetype importLimit(const QStringList& host) {
  qsizetype limit = 0;
  for (int i = kFirstBodyLine; i < host.size(); ++i) {
    if (!isInsertLine(host[i])) continue;
    const QString path = importPath(sandbox().path(), sectionValue(host[i], QStringLiteral("FILENAME")).value_or(QString()));
    if (!QFileInfo(path).isFile()) continue;
    if (const auto other = readInSandbox(path)) limit += other->size() + 2;
  }
  return limit;
}

QStringList withoutImported(const QStringList& lines, int selected) {
  const EditResult removal = removeImportedLines(lines, selected);
  require(isValidChange(removal.change, int(lines.size())));
  const QStringList left = applyChange(lines, removal.change);
  for (const QString& line : left) require(!isImportedLine(line));
  if (removal.selected) {
    require(*removal.selected >= 0 && *removal.selected < left.size());
    if (!isImportedLine(lines[selected])) require(left[*removal.selected] == lines[selected]);
  }
  return left;
}

// One load: the import brings in no more than the files hold, and every
// line it brings in goes again with the removal before a save.
QStringList load(const QStringList& host, int selected) {
  const ImportResult imported = importAtLoad(host, sandbox().path(), readInSandbox);
  require(imported.lines.size() <= host.size() + importLimit(host));
  require(imported.ObjectsImportedFromFile == (imported.lines.size() > host.size()));
  const std::vector<bool> ticks(std::size_t(imported.lines.size()), true);
  require(toggleImportedTicks(imported.lines, toggleImportedTicks(imported.lines, ticks)) == ticks);
  const int at = imported.lines.isEmpty() ? -1 : selected % int(imported.lines.size());
  require(withoutImported(imported.lines, at) == withoutImported(host, -1));
  return imported.lines;
}

}  // namespace

void fuzzImportLines(const std::uint8_t* data, std::size_t size) {
  ScriptedMessageHandler quiet;
  ScopedMessageHandler scope(&quiet);
  FuzzInput in(data, size);
  const int selected = in.byte();
  auto [host, others] = splitAtRule(in.rest());
  auto [second, third] = splitAtRule(others);
  // Some hundred lines each reach every branch; longer files only slow the
  // run down.
  constexpr qsizetype kFileBytes = 16384;
  writeFile(kFileNames[0], host.left(kFileBytes));
  writeFile(kFileNames[1], second.left(kFileBytes));
  writeFile(kFileNames[2], third.left(kFileBytes));

  DiagramText text;
  QString error;
  require(readDiagramFile(sandbox().filePath(kFileNames[0]), text, error));
  const QStringList loaded = load(text.lines, selected);

  // Saved without its imports and loaded again: the same document.
  text.lines = withoutImported(loaded, -1);
  require(writeDiagramFile(sandbox().filePath(kFileNames[0]), text, error));
  DiagramText again;
  require(readDiagramFile(sandbox().filePath(kFileNames[0]), again, error));
  require(again.lines == text.lines);
  require(withoutImported(load(again.lines, selected), -1) == text.lines);
}
