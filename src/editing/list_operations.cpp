/*
 * Implements the line commands as pure functions: each reads the lines, ticks and point figures it
 * is given and returns an EditResult, a LineChange or a tick vector, and no model is touched here.
 * Moving and deleting build splices counted in the old lines. Deletion first renumbers later point
 * references on a working copy, then compares that copy with the original to produce the splices.
 * Tick commands return one entry per line, and navigation returns only an index, so the caller
 * decides what to apply.
 */
#include "editing/list_operations.h"

#include <algorithm>

#include "document/object_line.h"
#include "document/section_lines.h"
#include "editing/object_line_edit.h"

const char* const kEditLinePrompt = "Rediger linje";

namespace {

const QLatin1StringView kSetPointMarker("XPOS:POINT;YPOS:POINT;");

// Where the marker stands as keys of the line (at a token start), or -1.
qsizetype markerAt(const QString& line) {
  // A hit at position 0, or one not preceded by ';', is skipped, so the marker counts only after
  // the line's first token. The search resumes one character on, so later occurrences are still
  // found.
  for (qsizetype at = line.indexOf(kSetPointMarker); at >= 0; at = line.indexOf(kSetPointMarker, at + 1))
    if (at > 0 && line[at - 1] == u';') return at;
  return -1;
}

// Negative indices are rejected too, since kFirstBodyLine is positive.
bool isBodyLine(const QStringList& lines, int index) { return index >= kFirstBodyLine && index < lines.size(); }

}  // namespace

bool canMoveLine(int lineCount, int selected, MoveDirection direction) {
  if (direction == MoveDirection::Back) return selected >= kFirstBodyLine + 1 && selected < lineCount;
  return selected >= kFirstBodyLine && selected < lineCount - 1;
}

EditResult moveLine(const QStringList& lines, const std::vector<bool>& ticks, int selected,
                    MoveDirection direction) {
  EditResult result;
  // Set before the refusal test; a refused move returns an empty change with no ticks or
  // selection.
  result.modified = true;
  if (!canMoveLine(int(lines.size()), selected, direction)) return result;

  const int other = direction == MoveDirection::Back ? selected - 1 : selected + 1;
  QString a = lines[selected];
  QString b = lines[other];
  const qsizetype bMarker = markerAt(b);
  // The marker moves only when B has it, A lacks it and both are object lines. B's copy is cut at
  // its exact position, and A's copy is placed before A's OBJECT END.
  if (bMarker >= 0 && markerAt(a) < 0 && isObjectLine(a) && isObjectLine(b)) {
    b.remove(bMarker, kSetPointMarker.size());
    a = insertKeysBeforeObjectEnd(a, kSetPointMarker);
  }

  // Both directions give one two-line splice at the lower index, written in the new order.
  // Selected 5 moving Back gives {4, 2, {A, B}}; moving Forward gives {5, 2, {B, A}}.
  if (direction == MoveDirection::Back) result.change.add({other, 2, {a, b}});
  else result.change.add({selected, 2, {b, a}});
  std::vector<bool> t = ticksFor(ticks, int(lines.size()));
  // The swap is needed because a two-for-two splice keeps check marks in place; without it the
  // ticks would stay behind while their lines moved.
  std::vector<bool>::swap(t[std::size_t(selected)], t[std::size_t(other)]);
  result.ticks = std::move(t);
  result.selected = other;
  return result;
}

bool isCommentEditable(const QStringList& lines, int index) {
  return isBodyLine(lines, index) && !isObjectLine(lines[index]);
}

EditResult insertComment(const QStringList& lines, int selected, const QString& answer) {
  EditResult result;
  if (!isBodyLine(lines, selected)) return result;
  // Inserting at `selected` pushes the old line down by one, so keeping the index selects the new
  // comment.
  result.change = LineChange::insert(selected, {answer}, true);
  result.selected = selected;
  result.modified = true;
  return result;
}

EditResult editComment(const QStringList& lines, int selected, const QString& answer) {
  EditResult result;
  if (!isCommentEditable(lines, selected)) return result;
  // An empty answer, or one equal to the current text, yields no splice.
  if (!answer.isEmpty() && answer != lines[selected]) result.change = LineChange::replace(selected, answer);
  result.modified = true;
  return result;
}

LinePoints pointsOf(const std::vector<LinePoints>& points, int line) {
  if (line < 0 || line >= int(points.size())) return {};
  return points[std::size_t(line)];
}

LineChange removeLinesRenumbering(const QStringList& lines, const std::vector<int>& indices,
                                  const std::vector<LinePoints>& points) {
  // Each removal is worked out on the text left by the removals after it;
  // the figures of a line are still right then, because removing later
  // lines never changes the numbers of earlier points.
  QStringList text = lines;
  std::vector<bool> removed(std::size_t(lines.size()), false);
  // The line is marked removed before the object test, so comments and lines without points are
  // still deleted even though they trigger no renumbering.
  for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
    const int index = *it;
    removed[std::size_t(index)] = true;
    const LinePoints own = pointsOf(points, index);
    if (!isObjectLine(lines[index]) || own.count == 0) continue;
    // Only lines below the removed object line that are not themselves being removed are
    // rewritten. An earlier removal renumbers text that later removals have already rewritten.
    for (int j = index + 1; j < text.size(); ++j)
      if (!removed[std::size_t(j)]) text[j] = renumberLine(text[j], own.first, own.count, 0);
  }
  LineChange change;
  for (int i = 0; i < lines.size(); ++i) {
    if (removed[std::size_t(i)]) change.add({i, 1, {}});
    else if (text[i] != lines[i]) change.add({i, 1, {text[i]}});
  }
  return change;
}

EditResult deleteLine(const QStringList& lines, int selected, const std::vector<LinePoints>& points) {
  EditResult result;
  if (!isBodyLine(lines, selected)) return result;
  result.change = removeLinesRenumbering(lines, {selected}, points);
  result.selected = std::min(selected, int(lines.size()) - 2);
  result.modified = true;
  return result;
}

QString markPropertyCaption(MarkProperty property) {
  switch (property) {
    case MarkProperty::PositionChanges: return QStringLiteral("Posisjonsendringer");
    case MarkProperty::DirectionChanges: return QStringLiteral("Retningsendringer");
    case MarkProperty::OverlappingPipes: return QStringLiteral("Overliggande røyr");
    case MarkProperty::Points: return QStringLiteral("Punkt");
  }
  // Reached only for a value outside the listed enumerators.
  return {};
}

std::vector<bool> ticksByProperty(const QStringList& lines, MarkProperty property) {
  std::vector<bool> ticks;
  ticks.reserve(std::size_t(lines.size()));
  for (const QString& line : lines) {
    switch (property) {
      case MarkProperty::PositionChanges: ticks.push_back(sectionValue(line, QStringLiteral("POS")).has_value()); break;
      case MarkProperty::DirectionChanges: ticks.push_back(sectionValue(line, QStringLiteral("DIR")).has_value()); break;
      case MarkProperty::OverlappingPipes:
        ticks.push_back(sectionValue(line, QStringLiteral("WHITESPACE")).has_value());
        break;
      // An absent TYPE gives an empty optional, which compares unequal and leaves the line
      // unticked.
      case MarkProperty::Points: ticks.push_back(sectionValue(line, QStringLiteral("TYPE")) == QStringLiteral("POINT")); break;
    }
  }
  return ticks;
}

std::vector<bool> tickByHand(const QStringList& lines, const std::vector<bool>& ticks, int index,
                             bool ticked) {
  std::vector<bool> t = ticksFor(ticks, int(lines.size()));
  // An out-of-range index returns the copy unchanged.
  if (index < 0 || index >= lines.size()) return t;
  t[std::size_t(index)] = ticked;
  if (isObjectLine(lines[index])) return t;
  for (int i = index + 1; i < lines.size() && isObjectLine(lines[i]); ++i) t[std::size_t(i)] = ticked;
  return t;
}

namespace {

FilterTicks ticksContaining(const QStringList& lines, const QString& searchText, bool inverse) {
  // An empty search ticks every line and leaves the filtered state untouched (nullopt).
  if (searchText.isEmpty()) return {std::vector<bool>(std::size_t(lines.size()), true), std::nullopt};
  const QString wanted = searchText.toUpper();
  FilterTicks result;
  result.ticks.reserve(std::size_t(lines.size()));
  // Comparing the match with `inverse` flips it for the inverse filter, so the same loop serves
  // both commands.
  for (const QString& line : lines) result.ticks.push_back(line.toUpper().contains(wanted) != inverse);
  result.ObjectListIsFiltered = !inverse;
  return result;
}

}  // namespace

FilterTicks filterTicks(const QStringList& lines, const QString& searchText) {
  return ticksContaining(lines, searchText, false);
}

FilterTicks inverseFilterTicks(const QStringList& lines, const QString& searchText) {
  return ticksContaining(lines, searchText, true);
}

// A negative count gives an empty vector instead of a huge size.
FilterTicks tickAllLines(int lineCount) { return {std::vector<bool>(std::size_t(std::max(0, lineCount)), true), false}; }

FilterTicks tickNoLines(int lineCount) { return {std::vector<bool>(std::size_t(std::max(0, lineCount)), false), false}; }

FilterTicks toggleFilter(const QStringList& lines, const QString& searchText, bool ObjectListIsFiltered) {
  return ObjectListIsFiltered ? tickAllLines(int(lines.size())) : filterTicks(lines, searchText);
}

namespace {

// Walks from the selected line towards `step` until a point line or the end
// of the list; a selected point line itself is stepped over first.
std::optional<int> pointFrom(const QStringList& lines, int selected, int step) {
  // The walk stops at the last index going forward or at 0 going back, so it never leaves the
  // list.
  const int end = step > 0 ? int(lines.size()) - 1 : 0;
  int i = selected;
  if (isPointLine(lines[i])) i += step;
  // A point line at either end that is stepped over leaves nothing to search.
  if (i < 0 || i >= lines.size()) return std::nullopt;
  while (i != end && !isPointLine(lines[i])) i += step;
  // The loop may stop at the end without finding a point, so the end line is tested again. With
  // points at 3 and 7, NextPoint from 3 steps to 4 and walks to 7.
  if (!isPointLine(lines[i]) || i == selected) return std::nullopt;
  return i;
}

}  // namespace

std::optional<int> navigationTarget(const QStringList& lines, int selected, NavigationTarget target) {
  const int count = int(lines.size());
  if (selected < 0 || selected >= count) return std::nullopt;
  std::optional<int> to;
  switch (target) {
    case NavigationTarget::NextPoint: to = pointFrom(lines, selected, 1); break;
    case NavigationTarget::PreviousPoint: to = pointFrom(lines, selected, -1); break;
    case NavigationTarget::FirstLine: to = 0; break;
    case NavigationTarget::LastLine: to = count - 1; break;
    case NavigationTarget::NextLine: to = std::min(selected + 1, count - 1); break;
    case NavigationTarget::PreviousLine: to = std::max(selected - 1, 0); break;
  }
  if (to == selected) return std::nullopt;
  return to;
}
