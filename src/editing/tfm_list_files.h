// The TFM code lists and tag lists as text files: one entry per line, read
// and written with the suite's text-file routines (which report a file that
// cannot be opened). Blank lines carry no entry and are skipped on reading.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// folder + "tfm-" + name + ".txt"; the folder ends in a separator.
QString tfmListPath(const QString& folder, const QString& name);

// Writes each of the five default lists whose file is missing; a file that
// exists is never touched, whatever it holds.
void writeMissingTfmLists(const QString& folder);

// The entries of a list file, each trimmed; nothing when the file cannot be
// opened (the text-file routines have then shown why).
std::optional<QStringList> readListFile(const QString& path);
// Writes the entries, one per line; false when the file could not be written.
bool writeListFile(const QString& path, const QStringList& entries);
