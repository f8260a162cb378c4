// "Angre": the one-record undo of the last Apply. Apply rewrites one line in
// place; the record keeps what stood there before and what Apply wrote, so
// undo can put the old text back while the line still holds what Apply
// wrote. Any change that inserts, removes or moves lines, or rewrites that
// line, drops the record: its index could name another line, or undo would
// throw away the newer text. Load and New drop it too.
//
// When Apply changed the number of points the line records (a new type),
// it renumbered the point references after the line; undo renumbers them
// back, so that no branch is left on a point that is no longer there.
#pragma once

#include <QString>
#include <QStringList>

#include "editing/edit_result.h"
#include "editing/renumbering.h"

class UndoRecord {
 public:
  // Called by Apply with the line it replaced, after the model applied the
  // change (the model reports the change to noteChange first). `points` is
  // what the line recorded before the Apply and `countAfter` what the
  // written line records, as Apply was given them.
  void recordApply(int line, const QString& before, const QString& written, LinePoints points = {},
                   int countAfter = 0);
  // Every change the model applies, Apply's own included, before Apply
  // records itself.
  void noteChange(const LineChange& change);
  void clear() { UndoPos = -1; }
  bool isSet() const { return UndoPos >= 0; }
  // The line undo would restore, -1 when none.
  int line() const { return UndoPos; }

  // The change "Angre" makes: the line back to its text before the Apply and
  // the references after it renumbered back, the document modified; nothing
  // when the record is gone or the line no longer holds what Apply wrote.
  EditResult undo(const QStringList& lines) const;

 private:
  int UndoPos = -1;
  QString UndoLine;  // the line before the Apply
  QString written;   // the line as Apply wrote it
  LinePoints points;     // what UndoLine recorded
  int writtenCount = 0;  // what the written line records
};
