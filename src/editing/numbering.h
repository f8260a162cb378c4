// Automatic component numbering: every component of the diagram gets its
// type's two-letter component code and a running number per type in TEXT
// (KR01, KR02 for pipes, SM01 for the first valve), and the numbers can be
// removed again. Each object goes through LoadObject and Apply like a hand
// edit, but only TEXT and REMARK change; the replacements are collected and
// handed to the model as one change.
#pragma once

#include <QStringList>
#include <vector>

#include "editing/line_change.h"

struct NumberingResult {
  LineChange change;              // one replacement per line whose TEXT or REMARK changed
  std::vector<int> refusedLines;  // components Apply refused (a value the renderer cannot read)
  bool cancelled = false;         // the user stopped the run: nothing to apply
};

// Numbers the components after the three head lines. A run of consecutive
// objects of one type counts as one component: only its first object is
// numbered, and an automatic number on the others is removed. Comments,
// imported lines and other non-object lines neither count nor break a run;
// objects without a component code break it. With `onlyPipes` only PIPE
// objects are components. Both runs report progress (currentProgress()) and
// may be stopped, leaving an empty, cancelled result.
//
// An old text that is not an automatic number of the type moves to the
// remark (after " / " when the remark holds something).
NumberingResult numberComponents(const QStringList& lines, bool onlyPipes);

// Empties TEXT on every object with a component code after the head lines
// (imported lines excepted); remarks and every other key stay.
NumberingResult deleteNumbers(const QStringList& lines);
