/*
 * Carries out the block commands on a document given as a list of lines, returning values instead
 * of changing the lines. BlockRange keeps the marked first and last indices. The copy takes the
 * range's lines for a store that the caller keeps. Paste and delete return an EditResult whose
 * LineChange, selection and modified flag the caller applies, delete going through
 * removeLinesRenumbering so POS references after the removed lines stay right.
 */
#include "editing/block_operations.h"

#include <algorithm>

#include "document/object_line.h"
#include "editing/list_operations.h"
#include "editing/object_line_edit.h"

const char* const kDeleteBlockQuestion = "Vil du slette heile blokka?";

// Validity is checked before `first` moves, so only a block that was already valid is turned
// round: first 3, last 8, start marked at 10 gives first 8, last 10. A negative selection leaves
// the range untouched.
void BlockRange::markStart(int selected, int lineCount) {
  if (selected < 0) return;
  const bool wasValid = isValid(lineCount);
  first = selected;
  if (wasValid && last < first) std::swap(first, last);
}

void BlockRange::markEnd(int selected) {
  if (selected >= 0) last = selected;
}

std::optional<QStringList> copyBlock(const QStringList& lines, BlockRange& range) {
  if (!range.isValid(int(lines.size()))) return std::nullopt;
  range.copied = true;
  // The range is inclusive, so first 2 and last 5 give four lines.
  return lines.mid(range.first, range.last - range.first + 1);
}

QString copiedHint(int lineCount) { return QString::number(lineCount) + QStringLiteral(" OBJEKT ER KOPIERT"); }

PasteResult pasteBlock(const QStringList& lines, const QStringList& store) {
  PasteResult result;
  if (store.isEmpty()) return result;
  const int count = int(lines.size());
  // The store goes after the last line, so its first line lands at index `count`, which is also
  // the line selected and the pasted range's first.
  result.edit.change = LineChange::insert(count, store, true);
  result.edit.selected = count;
  result.edit.modified = true;
  result.pastedRange.first = count;
  result.pastedRange.last = count + int(store.size()) - 1;
  return result;
}

EditResult deleteBlock(const QStringList& lines, const BlockRange& range, const std::vector<LinePoints>& points) {
  EditResult result;
  if (!range.isValid(int(lines.size()))) return result;
  std::vector<int> doomed;
  // Lines before kFirstBodyLine are never deleted even when the block starts earlier, and
  // set-point lines are kept like non-object lines.
  for (int i = std::max(range.first, kFirstBodyLine); i <= range.last; ++i)
    if (isObjectLine(lines[i]) && !isPointLine(lines[i])) doomed.push_back(i);
  if (doomed.empty()) return result;
  result.change = removeLinesRenumbering(lines, doomed, points);
  // The selection ends where the loop's last delete left it: on the block's
  // first index, or the new last line.
  result.selected = std::min(range.first, int(lines.size() - doomed.size()) - 1);
  result.modified = true;
  return result;
}
