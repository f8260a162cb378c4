#include "editing/undo_record.h"

void UndoRecord::recordApply(int line, const QString& before, const QString& written, LinePoints points,
                             int countAfter) {
  UndoPos = line;
  UndoLine = before;
  this->written = written;
  this->points = points;
  writtenCount = countAfter;
}

void UndoRecord::noteChange(const LineChange& change) {
  for (const LineSplice& s : change.splices) {
    // Only single lines rewritten in place elsewhere keep it: a splice of
    // several lines is a move, any other an insertion or removal.
    const bool rewritesOneLine = s.removed == 1 && s.inserted.size() == 1;
    if (!rewritesOneLine || s.first == UndoPos) {
      clear();
      return;
    }
  }
}

EditResult UndoRecord::undo(const QStringList& lines) const {
  EditResult result;
  if (!isSet() || UndoPos >= lines.size() || lines[UndoPos] != written) return result;
  if (UndoLine != written) result.change = LineChange::replace(UndoPos, UndoLine);
  // The references after the line go back the way Apply moved them.
  for (LineSplice& s : renumberLinesFrom(lines, UndoPos + 1, points.first, writtenCount, points.count).splices)
    result.change.add(std::move(s));
  result.modified = true;
  return result;
}
