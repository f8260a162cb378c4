/*
 * Builds the paths of the TFM list files, writes any missing list file from its shipped defaults,
 * and reads and writes list files one entry per line through the suite's text-file routines.
 */
#include "editing/tfm_list_files.h"

#include <QFileInfo>

#include "editing/tfm_default_lists.h"
#include "framework/text_files.h"

QString tfmListPath(const QString& folder, const QString& name) {
  // No separator is added, so the folder must end in one: "data/" and "lokalisering" give
  // "data/tfm-lokalisering.txt".
  return folder + QStringLiteral("tfm-") + name + QStringLiteral(".txt");
}

void writeMissingTfmLists(const QString& folder) {
  for (const TfmDefaultList& list : tfmDefaultLists()) {
    const QString path = tfmListPath(folder, list.name);
    // Only a missing file is written; an existing one is left as it is, even when empty.
    if (!QFileInfo::exists(path)) writeListFile(path, list.lines);
  }
}

std::optional<QStringList> readListFile(const QString& path) {
  TextFile file;
  if (OpenTextRead(file, path) != 0) return std::nullopt;
  QStringList entries;
  QString line;
  while (!EndOfText(file)) {
    // A read error ends the loop, but the entries read so far are still returned.
    if (ReadTextLine(file, line) != 0) break;
    if (!line.isEmpty()) entries.append(line);
  }
  CloseText(file);
  return entries;
}

bool writeListFile(const QString& path, const QStringList& entries) {
  TextFile file;
  if (CreateText(file, path) != 0) return false;
  for (const QString& entry : entries) WriteTextLine(file, entry);
  return CloseText(file) == 0;
}
