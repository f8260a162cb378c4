/*
 * Compares two revisions object by object. objectsOf gathers each side's object lines and parsed
 * fields. Four pairBy passes then pair objects by successively weaker keys; each pass only touches
 * objects whose partner is still -1, so the order of the passes decides which match wins. Paired
 * objects with differing keys, together with unpaired ones, become Changed, Added and Removed
 * entries, sorted into the new revision's line order. diffSummary renders each entry as one report
 * line.
 */
#include "editing/revision_diff.h"

#include <QHash>
#include <algorithm>
#include <deque>

#include "document/catalogue.h"
#include "document/object_fields.h"
#include "document/object_line.h"

namespace {

// Holds a reference to its revision, so it must not outlive it. Index k of lines, fields and
// partner describes the same object.
struct Side {
  const Revision& revision;
  std::vector<int> lines;             // object lines in order
  std::vector<ObjectFields> fields;   // of those lines
  std::vector<int> partner;           // index into the other side's objects, -1 for none
};

Side objectsOf(const Revision& revision) {
  Side side{revision, {}, {}, {}};
  for (int i = 0; i < revision.lines.size(); ++i) {
    if (!isObjectLine(revision.lines[i])) continue;
    side.lines.push_back(i);
    side.fields.push_back(readObjectFields(revision.lines[i]));
  }
  side.partner.assign(side.lines.size(), -1);
  return side;
}

// Pairs the unpaired objects of both sides that share a key, in order;
// objects without a key (an empty one) take no part.
template <typename KeyOf>
void pairBy(Side& before, Side& after, KeyOf keyOf) {
  // Before-side objects wait in line order under their key, and popping the front pairs them in
  // order. Example: before objects 0 and 3 keyed A and after object 1 keyed A pair 1 with 0,
  // leaving 3 for later passes.
  QHash<QString, std::deque<int>> waiting;
  for (int i = 0; i < int(before.lines.size()); ++i)
    if (before.partner[std::size_t(i)] < 0)
      if (const QString key = keyOf(before, i); !key.isEmpty()) waiting[key].push_back(i);
  for (int j = 0; j < int(after.lines.size()); ++j) {
    if (after.partner[std::size_t(j)] >= 0) continue;
    const QString key = keyOf(after, j);
    if (key.isEmpty()) continue;
    auto it = waiting.find(key);
    if (it == waiting.end() || it->empty()) continue;
    const int i = it->front();
    it->pop_front();
    before.partner[std::size_t(i)] = j;
    after.partner[std::size_t(j)] = i;
  }
}

// Empty when the line has no TYPE keyword.
QString typeKey(const Side& side, int i) { return side.fields[std::size_t(i)].keyword.value_or(QString()); }

QString startKey(const Side& side, int i) {
  const int line = side.lines[std::size_t(i)];
  const auto& starts = side.revision.starts;
  // A line past the end of starts, or one without a start, gives an empty key and so skips this
  // pass. Otherwise keyword PUMP at (12, 40) gives "PUMP@12,40".
  if (line >= int(starts.size()) || !starts[std::size_t(line)]) return {};
  const QPoint p = *starts[std::size_t(line)];
  return typeKey(side, i) + QStringLiteral("@%1,%2").arg(p.x()).arg(p.y());
}

// The keys as the pass reads them (the last of a repeated key wins), TYPE
// first; compared as text.
std::vector<std::pair<QString, QString>> keyValues(const ObjectFields& f) {
  std::vector<std::pair<QString, QString>> out;
  out.emplace_back(QStringLiteral("TYPE"), f.keyword.value_or(QString()));
  for (const auto& entry : f.keys) {
    const QString& key = entry.first;
    const QString& value = entry.second;
    // A repeated key keeps its first position in the list but takes the last value.
    const auto same = std::find_if(out.begin(), out.end(), [&](const auto& kv) { return kv.first == key; });
    if (same != out.end()) same->second = value;
    else out.emplace_back(key, value);
  }
  return out;
}

std::vector<KeyChange> keyChanges(const ObjectFields& before, const ObjectFields& after) {
  const auto a = keyValues(before), b = keyValues(after);
  const auto find = [](const auto& list, const QString& key) -> std::optional<QString> {
    for (const auto& kv : list)
      if (kv.first == key) return kv.second;
    return std::nullopt;
  };
  std::vector<KeyChange> changes;
  // Keys of the new line come first, in its order, with before set to none when the old line lacks
  // them. Keys only the old line has follow, with after set to none. Values compare as text, so
  // "5" and "05" differ.
  for (const auto& [key, value] : b)
    if (const auto old = find(a, key); old != value) changes.push_back({key, old, value});
  for (const auto& [key, value] : a)
    if (!find(b, key)) changes.push_back({key, value, std::nullopt});
  return changes;
}

QString objectName(const ObjectFields& f) {
  // Catalogue display name for a known type number, else the raw keyword, or "?" when there is
  // none.
  QString name = f.type >= 0 ? displayNameOf(f.type) : f.keyword.value_or(QStringLiteral("?"));
  if (const QString tag = componentTag(f); !tag.isEmpty()) name += u' ' + tag;
  return name;
}

QString valueText(const std::optional<QString>& value) {
  // Keeps a missing key ("(ingen)") apart from an empty value ("\"\"").
  if (!value) return QStringLiteral("(ingen)");
  return value->isEmpty() ? QStringLiteral("\"\"") : *value;
}

}  // namespace

std::vector<ObjectChange> diffRevisions(const Revision& before, const Revision& after) {
  Side a = objectsOf(before), b = objectsOf(after);
  // Tags pair first, so a tagged component that moved or changed type still matches itself.
  pairBy(a, b, [](const Side& s, int i) { return componentTag(s.fields[std::size_t(i)]); });
  pairBy(a, b, startKey);
  // The exact line text is the key, so unchanged lines pair in order.
  pairBy(a, b, [](const Side& s, int i) { return s.revision.lines[s.lines[std::size_t(i)]]; });
  // Two components whose tags differ are told apart by them unless they
  // stand at the same place.
  pairBy(a, b, [](const Side& s, int i) { return typeKey(s, i) + u'\x1f' + componentTag(s.fields[std::size_t(i)]); });

  // Each change with its place in drawing order: twice the new line, and a
  // removed object just after the new line of the object before it.
  std::vector<std::pair<qint64, ObjectChange>> ordered;
  for (int j = 0; j < int(b.lines.size()); ++j) {
    const int i = b.partner[std::size_t(j)];
    const qint64 place = 2 * qint64(b.lines[std::size_t(j)]);
    if (i < 0) {
      ordered.push_back({place, {ChangeKind::Added, -1, b.lines[std::size_t(j)], {}}});
      continue;
    }
    auto keys = keyChanges(a.fields[std::size_t(i)], b.fields[std::size_t(j)]);
    if (!keys.empty())
      ordered.push_back({place, {ChangeKind::Changed, a.lines[std::size_t(i)], b.lines[std::size_t(j)], std::move(keys)}});
  }
  qint64 anchor = -1;
  for (int i = 0; i < int(a.lines.size()); ++i) {
    const int j = a.partner[std::size_t(i)];
    // Each paired object moves the anchor, so a removal follows the last paired object before it
    // in the old revision.
    if (j >= 0) anchor = 2 * qint64(b.lines[std::size_t(j)]);
    else ordered.push_back({anchor + 1, {ChangeKind::Removed, a.lines[std::size_t(i)], -1, {}}});
  }
  // Stable order keeps added and changed entries ahead of removals with the same place, and
  // removals in old-line order.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<ObjectChange> changes;
  changes.reserve(ordered.size());
  for (auto& [place, change] : ordered) changes.push_back(std::move(change));
  return changes;
}

QString diffSummary(const Revision& before, const Revision& after, const std::vector<ObjectChange>& changes) {
  QString text;
  for (const ObjectChange& c : changes) {
    const bool removed = c.kind == ChangeKind::Removed;
    // A removal names the old file and its line, any other change the new one. Lines are shown
    // counted from 1.
    const Revision& side = removed ? before : after;
    const int line = removed ? c.oldLine : c.newLine;
    const ObjectFields fields = readObjectFields(side.lines[line]);
    text += side.name + u':' + QString::number(line + 1) + QStringLiteral(": ");
    switch (c.kind) {
      case ChangeKind::Added: text += QStringLiteral("lagt til: ") + objectName(fields); break;
      case ChangeKind::Removed: text += QStringLiteral("fjerna: ") + objectName(fields); break;
      case ChangeKind::Changed: {
        QStringList keys;
        for (const KeyChange& k : c.keys) keys << k.key + u' ' + valueText(k.before) + QStringLiteral(" -> ") + valueText(k.after);
        text += QStringLiteral("endra: ") + objectName(fields) + QStringLiteral(": ") + keys.join(QStringLiteral(", "));
        break;
      }
    }
    text += u'\n';
  }
  return text;
}
