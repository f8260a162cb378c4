/*
 * Wires the diagram import functions into the three ImportHooks that the file commands call at
 * load, at save and when a save moves the document to another folder.
 */
#include "editing/import_hooks.h"

#include "editing/diagram_import.h"
#include "framework/message_seam.h"

ImportHooks diagramImportHooks() {
  ImportHooks hooks;
  hooks.atLoad = [](QStringList& lines, const QString& folder) {
    ImportResult result = importAtLoad(lines, folder, readImportFile);
    // The caller's lines are replaced by the result, imported lines included.
    lines = std::move(result.lines);
    // A missing file is said and the load goes on.
    for (const QString& message : result.messages) ShowMessage(message);
    return result.ObjectsImportedFromFile;
  };
  hooks.removal = [](const QStringList& lines, int selected) { return removeImportedLines(lines, selected); };
  hooks.moveFolder = [](const QStringList& lines, const QString& from, const QString& to) {
    return insertPathsForNewFolder(lines, from, to);
  };
  return hooks;
}
