#include "editing/line_change.h"

LineChange& LineChange::add(LineSplice splice) {
  splices.push_back(std::move(splice));
  return *this;
}

LineChange LineChange::replace(int index, const QString& line) {
  LineChange c;
  c.add({index, 1, {line}, true});
  return c;
}

LineChange LineChange::insert(int index, const QStringList& lines, bool ticked) {
  LineChange c;
  c.add({index, 0, lines, ticked});
  return c;
}

LineChange LineChange::remove(int index, int count) {
  LineChange c;
  c.add({index, count, {}, true});
  return c;
}

bool isValidChange(const LineChange& change, int lineCount) {
  int end = 0;          // first old index not yet taken by an earlier splice
  int insertedAt = -1;  // where the splice before inserted without removing
  for (const LineSplice& s : change.splices) {
    if (s.first < end || s.removed < 0 || s.first + s.removed > lineCount) return false;
    // Two insertions at the same place would be ambiguous in order; an
    // insertion before a line that is then rewritten is not.
    if (s.removed == 0 && s.first == insertedAt) return false;
    end = s.first + s.removed;
    insertedAt = s.removed == 0 ? s.first : -1;
  }
  return true;
}

QStringList applyChange(const QStringList& lines, const LineChange& change) {
  QStringList out;
  out.reserve(lines.size());
  int next = 0;
  for (const LineSplice& s : change.splices) {
    for (; next < s.first; ++next) out.append(lines[next]);
    out.append(s.inserted);
    next = s.first + s.removed;
  }
  for (; next < lines.size(); ++next) out.append(lines[next]);
  return out;
}

int mapLineIndex(const LineChange& change, int index) {
  int shift = 0;
  for (const LineSplice& s : change.splices) {
    if (index < s.first) break;
    if (index < s.first + s.removed) {
      if (s.inserted.size() == s.removed) return index + shift;
      return -1;
    }
    shift += int(s.inserted.size()) - s.removed;
  }
  return index + shift;
}
