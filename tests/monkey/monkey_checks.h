// What must hold after every step of the monkey, whatever the step was:
// the list shows every line, one tick per line, the selection names a line
// and the list's current row is that line, the canvas's walker is idle and
// its error is the one the document itself causes, a change of the lines
// marks the document modified, and every diagram file written in the step
// reads back as the lines the document held when it was saved.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <optional>
#include <vector>

class TPipeDrawForm;

// What one step did to the document, seen through the model's signals.
class StepWatch : public QObject {
  Q_OBJECT

 public:
  explicit StepWatch(TPipeDrawForm& form);

  QStringList linesBefore;
  bool wasModified = false;
  // A load or "Ny" replaced the document; "Last inn på nytt" was chosen.
  bool replaced = false;
  bool reloaded = false;
  // The lines at each moment the modified flag was cleared (a save ends so).
  std::vector<QStringList> cleared;
  // The bytes the text window would have saved when the step began.
  std::optional<QByteArray> textWindowBefore;
};

// The diagram files below a folder, by content, to see which ones a step wrote.
class SavedFiles {
 public:
  void watch(const QString& root) {
    root_ = root;
    bytes_ = scan();
  }
  // The files written (or made) since the last call.
  QStringList written();
  // The bytes of a file as the last call to written() found them.
  QByteArray bytes(const QString& path) const { return bytes_.value(path); }
  int checked = 0;

 private:
  QHash<QString, QByteArray> scan();
  QString root_;
  QHash<QString, QByteArray> bytes_;
};

// The lines without those another diagram brought in, as a save removes them.
QStringList withoutImportedLines(const QStringList& lines);

QStringList checkWindowState(TPipeDrawForm& form);
// A changed document is replaced only after the save question, by a save,
// or by "Last inn på nytt", which discards the changes on purpose.
QStringList checkChangesKept(const StepWatch& watch, const QStringList& questions, bool fileWritten);
QStringList checkModifiedFlag(TPipeDrawForm& form, const StepWatch& watch, bool fileWritten);
// Each written file read back (the same import removal as a save) against
// the lines of a save in the step, or the document's lines now; a file the
// text window saved holds that window's text.
QStringList checkWrittenFiles(TPipeDrawForm& form, const StepWatch& watch, const SavedFiles& files,
                              const QStringList& written);
