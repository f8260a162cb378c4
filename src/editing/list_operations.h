// Commands that work on the document as lines: moving a line, comment lines,
// deleting, ticking by property, by hand and by search text, and stepping
// through the list. Each takes the lines (and ticks, point figures) as they
// are and returns what changes; the object list model applies it.
//
// Lines 0 to 2 are the head sections; the commands that edit lines leave
// them alone, because the head is rebuilt at save and stray copies of it
// would stay in the document.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "editing/edit_result.h"
#include "editing/renumbering.h"

// The first line after the head sections.
constexpr int kFirstBodyLine = 3;

enum class MoveDirection { Back, Forward };

// Back from line 4 on, so that neither line is a head section; forward from
// line 3 on and not from the last line.
bool canMoveLine(int lineCount, int selected, MoveDirection direction);

// Swaps the selected line (A) with its neighbour (B); ticks go with their
// lines and the selection follows A. When both are object lines and only B
// starts from a set-point, B's "XPOS:POINT;YPOS:POINT;" moves into A, so the
// branch still starts from the set-point at its place in the drawing order;
// a comment, or an object that has its own, never takes or gives it. Point
// references are not renumbered. A refused move changes nothing but still
// counts as a modification.
EditResult moveLine(const QStringList& lines, const std::vector<bool>& ticks, int selected,
                    MoveDirection direction);

extern const char* const kEditLinePrompt;  // "Rediger linje"

// Whether "Rediger kommentar" asks for a new text: a body line that is not an
// object line.
bool isCommentEditable(const QStringList& lines, int index);
// A ticked line with `answer` (empty for a blank line) before the selected
// body line, and selected.
EditResult insertComment(const QStringList& lines, int selected, const QString& answer);
// A non-empty answer replaces an editable line; the document counts as
// modified whenever the line was editable, answered or not.
EditResult editComment(const QStringList& lines, int selected, const QString& answer);

// Point figures of a line from the last drawing pass; none for a line the
// pass did not reach.
LinePoints pointsOf(const std::vector<LinePoints>& points, int line);

// Removes the lines at `indices` (ascending), last to first, and renumbers the
// point references of the lines after each removed object line by that
// line's own figures from the one pass before the command.
LineChange removeLinesRenumbering(const QStringList& lines, const std::vector<int>& indices,
                                  const std::vector<LinePoints>& points);

// "Slett": removes the selected body line with renumbering; the selection
// stays at the index, or on the new last line.
EditResult deleteLine(const QStringList& lines, int selected, const std::vector<LinePoints>& points);

enum class MarkProperty { PositionChanges, DirectionChanges, OverlappingPipes, Points };
// "Posisjonsendringer", "Retningsendringer", "Overliggande røyr", "Punkt"
QString markPropertyCaption(MarkProperty property);
// Ticks exactly the lines that have the property: a POS, DIR or WHITESPACE
// value (the text after the first ";KEY:"), or TYPE POINT.
std::vector<bool> ticksByProperty(const QStringList& lines, MarkProperty property);

// A tick set by hand. On a line that is not an object line (a group name,
// comment or import marker) the state passes down to the object lines that
// follow it, up to the next line that is not one. Ticks set by commands
// never pass down.
std::vector<bool> tickByHand(const QStringList& lines, const std::vector<bool>& ticks, int index,
                             bool ticked);

// Ticks after a filter command, and the new state of ObjectListIsFiltered
// (none leaves it as it is).
struct FilterTicks {
  std::vector<bool> ticks;
  std::optional<bool> ObjectListIsFiltered;
};

// "Filter": ticks the lines that contain the search text, compared in upper
// case on both sides, and sets the filtered state; an empty search ticks all.
FilterTicks filterTicks(const QStringList& lines, const QString& searchText);
// "Invers Filter": ticks the lines without the text and clears the state.
FilterTicks inverseFilterTicks(const QStringList& lines, const QString& searchText);
// "Merk Alt" / "Merk Ingen": every line, and the state cleared.
FilterTicks tickAllLines(int lineCount);
FilterTicks tickNoLines(int lineCount);
// "Set av/på filter i lista": all ticked when filtered, else the filter.
FilterTicks toggleFilter(const QStringList& lines, const QString& searchText, bool ObjectListIsFiltered);

enum class NavigationTarget { NextPoint, PreviousPoint, LastLine, NextLine, PreviousLine, FirstLine };
// The line a navigation button selects; none when the selection stays (also
// when no line is selected).
std::optional<int> navigationTarget(const QStringList& lines, int selected, NavigationTarget target);
