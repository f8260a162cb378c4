/*
 * Holds named records in a vector that starts with one default record; findOrAdd selects or
 * appends the record for a name as current, and entryFor looks a name up, trying the current
 * record first.
 */
#include "render/xref_table.h"

XrefTable::XrefTable() : entries_(1) {}

void XrefTable::findOrAdd(const QString& name) {
  for (int i = 0; i <= count_; ++i) {
    if (entries_[i].Name == name) {
      current_ = i;
      return;
    }
  }
  ++count_;
  tXrefRecord record;
  record.Name = name;
  entries_.push_back(record);
  current_ = count_;
}

const tXrefRecord& XrefTable::entryFor(const QString& name) const {
  if (entries_[current_].Name == name) return entries_[current_];
  for (const tXrefRecord& r : entries_)
    if (r.Name == name) return r;
  return entries_[current_];
}
