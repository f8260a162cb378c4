// The cross-reference table: named pen positions that let the objects taken
// in from another diagram continue from an object of the host diagram. It is
// kept for the whole run, across passes.
#pragma once

#include <QString>
#include <vector>

struct tXrefRecord {
  QString Name;
  int XPos = 0;
  int YPos = 0;
  int Xoffset = 0;  // kept in the record, always 0
  int Yoffset = 0;
  QString Dir;
};

class XrefTable {
 public:
  XrefTable();
  // Finds the name among the entries or adds it; the entry becomes current.
  void findOrAdd(const QString& name);
  // The entry an imported object continues from: the current one when its
  // name matches, else the first entry of that name, else the current one.
  const tXrefRecord& entryFor(const QString& name) const;
  tXrefRecord& current() { return entries_[current_]; }
  int namedCount() const { return count_; }
  const std::vector<tXrefRecord>& entries() const { return entries_; }

 private:
  std::vector<tXrefRecord> entries_;  // entry 0 has the empty name
  int count_ = 0;
  int current_ = 0;
};
