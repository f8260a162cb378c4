// A change to the document's lines, built beforehand as a value and applied
// by the object list model, the one writer of lines. Every editor command
// (Apply, list and block operations, templates, import, numbering) computes
// its LineChange from the lines as they are and hands it over whole, so one
// command is one change, one repaint and one tree rebuild.
#pragma once

#include <QStringList>
#include <vector>

// Lines [first, first + removed) of the old document are replaced by
// `inserted`: a replacement, an insertion (removed 0) or a removal (nothing
// inserted). Lines replaced one for one keep their check marks; lines beyond
// those start ticked or unticked as `ticked` says.
struct LineSplice {
  int first = 0;
  int removed = 0;
  QStringList inserted;
  bool ticked = true;
};

// Splices in ascending order of `first`, not overlapping, every index
// counted in the lines before the change.
struct LineChange {
  std::vector<LineSplice> splices;

  bool isEmpty() const { return splices.empty(); }
  // Adds a splice after the ones already held (callers build in order).
  LineChange& add(LineSplice splice);

  static LineChange replace(int index, const QString& line);
  static LineChange insert(int index, const QStringList& lines, bool ticked = true);
  static LineChange remove(int index, int count = 1);
};

// Whether the splices are ascending, apart and inside a document of
// `lineCount` lines.
bool isValidChange(const LineChange& change, int lineCount);

// The lines after the change (for pure commands and their tests).
QStringList applyChange(const QStringList& lines, const LineChange& change);

// Where old line `index` stands after the change; -1 when it was removed
// (replaced lines count as removed unless the splice keeps the same number
// of lines, in which case a line stays where it was).
int mapLineIndex(const LineChange& change, int index);
