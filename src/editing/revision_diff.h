// What changed between two revisions of a diagram, object by object. The
// objects of the two are paired up: first by tag where both have one, then
// by type and start point (the start points come from a drawing pass of
// each revision), then in line order: the same line text first, then the
// same type and tag (so two components with different tags in different
// places stay apart). An object left without a partner was added or removed; a
// pair whose keys differ was changed.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct Revision {
  QString name;  // the file, as the report shows it
  QStringList lines;
  // Where a pass started each line's object; empty, or none for a line,
  // when it is not known (the pass stopped before it).
  std::vector<std::optional<QPoint>> starts;
};

struct KeyChange {
  QString key;
  std::optional<QString> before, after;  // none where the line has no such key
  bool operator==(const KeyChange&) const = default;
};

enum class ChangeKind { Added, Changed, Removed };

struct ObjectChange {
  ChangeKind kind = ChangeKind::Added;
  int oldLine = -1;  // counted from 0; -1 for an added object
  int newLine = -1;  // -1 for a removed object
  std::vector<KeyChange> keys;  // for a changed object, in the order the new line writes them
};

// The changes in drawing order: by the new revision's lines, each removed
// object after the object that came before it in the old revision.
std::vector<ObjectChange> diffRevisions(const Revision& before, const Revision& after);

// One line per change: "NEW:LINE: lagt til: VENTIL SM01", "NEW:LINE: endra:
// PUMPE JP02: TEXT JP01 -> JP02", "OLD:LINE: fjerna: RØYR KR03" (lines
// counted from 1, in the file the object is in), each ended by "\n".
QString diffSummary(const Revision& before, const Revision& after, const std::vector<ObjectChange>& changes);
