// What one editor command decides, as a value the object list model applies
// whole: the change of the lines, where the selection goes, the tick column
// when the command sets ticks, and whether the document counts as modified.
//
// The model's conventions that the commands rely on: a splice that replaces
// as many lines as it removes rewrites those lines in place and keeps their
// ticks; inserted lines of any other splice take the splice's `ticked`;
// `ticks`, when given, is the whole column after the change and wins.
#pragma once

#include <optional>
#include <vector>

#include "editing/line_change.h"

struct EditResult {
  LineChange change;
  // The selected index in the lines after the change; none keeps the
  // selection on its line (the model maps it through the change).
  std::optional<int> selected;
  std::optional<std::vector<bool>> ticks;
  // Whether the command marks the document modified; false leaves the flag
  // as it is (it never clears it).
  bool modified = false;
};

// The tick column cut or filled to one entry per line; lines without an entry
// count as ticked, as a new line is.
std::vector<bool> ticksFor(const std::vector<bool>& ticks, int lineCount);
