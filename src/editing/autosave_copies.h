// Autosave copies of a diagram, written while it has unsaved changes so a
// crash or a killed session loses at most a few minutes of work. The copy is
// "NAME.tubx~" beside the diagram; when that folder cannot take a file, or
// the diagram was never written (a new one), it is a name in the program's
// temporary folder made unique by the diagram's full path. A copy holds every
// line of the document, written like a save (same encoding, CR LF, through a
// temporary file), so a half-written copy never replaces a whole one.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "document/diagram_file.h"

class AutosaveCopies {
 public:
  // `tempFolder`: where copies go that cannot lie beside their diagram.
  explicit AutosaveCopies(QString tempFolder) : tempFolder_(std::move(tempFolder)) {}

  static QString besidePath(const QString& diagram);
  QString tempPath(const QString& diagram) const;
  // Where a copy of the diagram may be, in the order they are tried.
  QStringList candidates(const QString& diagram, bool neverWritten) const;

  // Writes the copy, beside the diagram when allowed and possible, else in
  // the temporary folder; the other place's copy is removed so one copy is
  // left. Returns the path written, or nothing with a Norwegian message.
  std::optional<QString> write(const QString& diagram, bool neverWritten, const DiagramText& text,
                               QString& error) const;
  // A copy written after the file was last changed; nothing when the diagram
  // is not a file or every copy is older.
  std::optional<QString> newerThanFile(const QString& diagram) const;
  // Removes every copy of the diagram.
  void remove(const QString& diagram, bool neverWritten) const;

 private:
  QString tempFolder_;
};

// The question at opening a diagram that has a newer copy.
QString restoreQuestion(const QString& diagram);
