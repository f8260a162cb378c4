// A block is a marked range of lines that can be copied into a store that
// outlives the document, pasted at the end of any diagram, or deleted. The
// range and the store live beside the object list model; the model clears
// the range on Load and New (its indices belong to the old document) and
// keeps the store.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "editing/edit_result.h"
#include "editing/renumbering.h"

struct BlockRange {
  int first = -1;
  int last = -1;
  bool copied = false;

  // At least two lines, all inside the document.
  bool isValid(int lineCount) const { return first >= 0 && first < last && last < lineCount; }
  // "Merk fyrste objekt i blokka": the selected line becomes the first; a
  // block that was valid and now ends before it is turned round.
  void markStart(int selected, int lineCount);
  // "Merk siste i blokka": the selected line becomes the last, never swapped.
  void markEnd(int selected);
  // "Ta vekk merkinga av blokk", Load and New.
  void clear() { *this = BlockRange{}; }
};

extern const char* const kDeleteBlockQuestion;  // "Vil du slette heile blokka?"

// "Kopier": the block's lines for the store (none for an invalid block, which
// leaves the store as it was); marks the range copied.
std::optional<QStringList> copyBlock(const QStringList& lines, BlockRange& range);
// The hint line after a copy: "4 OBJEKT ER KOPIERT".
QString copiedHint(int lineCount);

// "Lim inn": the store appended ticked, as it is (point references are not
// renumbered); the first appended line selected. `pastedRange` is the
// block range of the appended lines.
struct PasteResult {
  EditResult edit;
  BlockRange pastedRange;
};
PasteResult pasteBlock(const QStringList& lines, const QStringList& store);

// "Slett alle objekta som er merka i blokka", after the user said yes: the
// block's object lines from last to first, except set-points, each with its
// own point figures from the pass before the command; comments and other
// lines stay. The caller clears the range afterwards.
EditResult deleteBlock(const QStringList& lines, const BlockRange& range, const std::vector<LinePoints>& points);
