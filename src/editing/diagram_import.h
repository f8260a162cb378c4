// Another diagram shown inside this one. An INSERT line names the other file
// and a reference (XREF) to an object of this diagram; at every load the
// other file's object lines are copied in after it, marked as imported, the
// first tied to that object. Imported lines are never saved: they are removed
// before every save and brought in again, from the file as it is then, at the
// next load. Imports never nest, so no file can make a load loop or grow.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

#include "editing/edit_result.h"

// "INSERT BEGIN;FILENAME:" + name + ";XREF:" + reference + ";INSERT END;"
QString insertLineText(const QString& fileName, const QString& reference);
// A line that starts with "INSERT BEGIN".
bool isInsertLine(QStringView line);

// "> IMPORT" or "< IMPORT" (blanks around them aside), or an object line
// carrying ";IMPORTED:1;".
bool isImportedLine(QStringView line);
// An object line of the other file as it goes into this one: its own XREF
// and IMPORTED keys taken out, then "IMPORTED:1;" and, given a reference,
// "XREF:" + reference + ";" before its "OBJECT END" (a line without one is
// closed with it).
QString markImportedLine(const QString& line, const QString& reference);
// "> IMPORT", every line of the other file that starts with "OBJECT BEGIN"
// and is not itself imported, marked (the first with the reference), and
// "< IMPORT".
QStringList importedBlock(const QStringList& otherLines, const QString& reference);

// The file an INSERT line names: FILENAME as it is when absolute, else in
// the diagram's folder (subfolders included); "\" and "/" both separate.
QString importPath(const QString& folder, const QString& fileName);

// The other file's lines, or none when it could not be read (the reader has
// told the user why).
using ReadLines = std::function<std::optional<QStringList>(const QString& path)>;
// Reads with the text-file routines, which show their own messages.
std::optional<QStringList> readImportFile(const QString& path);

extern const char* const kImportFileMissingMessage;  // "Finn ikkje fila som skal settast inn i skjemaet: "

struct ImportResult {
  QStringList lines;
  QStringList messages;  // for the caller to show, one per missing file
  bool ObjectsImportedFromFile = false;
};

// Brings in the block of every INSERT line from line 3 on. A missing file
// gives its message with the full path; a file that cannot be read gives
// only the reader's message; both leave the INSERT line without a block,
// and the load goes on. Lines brought in are not scanned.
ImportResult importAtLoad(const QStringList& lines, const QString& folder, const ReadLines& readLines);

// "Fjern importerte linjer", also run before every save: every imported line
// goes, the INSERT lines stay. The selection stays on its line, or goes to
// the nearest remaining one (the earlier on a tie) when its line was
// imported. The modified flag is left as it is.
EditResult removeImportedLines(const QStringList& lines, int selected);
// "Sett på/av importerte linjer": every imported line's tick flips.
std::vector<bool> toggleImportedTicks(const QStringList& lines, const std::vector<bool>& ticks);

extern const char* const kImportFieldsMissingMessage;  // "Skriv inn referanse som knyt fila til objektet."
extern const char* const kImportSemicolonMessage;      // a ";" would cut the INSERT line
extern const char* const kImportNeedsObjectMessage;    // no object of this diagram selected

// Why the import dialog cannot close with these fields, or none.
std::optional<QString> importFieldsError(const QString& reference, const QString& fileName);
// An object line of this diagram is selected: one of a known type, not a
// comment, not an empty new line, not imported.
bool canAnchorImport(const QStringList& lines, int selected);
// The INSERT line appended unticked; the document modified.
EditResult appendInsertLine(const QStringList& lines, const QString& fileName, const QString& reference);
// What "Filnamn:" takes for a chosen file: the bare name in the diagram's
// folder, the full path elsewhere.
QString importFileNameFor(const QString& chosenPath, const QString& diagramFolder);
// Whether two folder paths name the same folder.
bool isSameFolder(const QString& a, const QString& b);

// Save As into another folder: each INSERT line whose relative FILENAME names
// a file in the old folder gets that file's full path, so it still shows
// the same diagram.
LineChange insertPathsForNewFolder(const QStringList& lines, const QString& oldFolder, const QString& newFolder);
