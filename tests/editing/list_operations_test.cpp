/*
 * Tests the object list's commands: moving a line, inserting and editing comments, and deleting an
 * object while renumbering later POS references. It also covers ticking lines by property, by hand
 * and by search, and finding each navigation button's target. Commands return an EditResult, whose
 * change is applied with after, along with a selected line and the modified flag. The first three
 * lines are the head, which these commands refuse to change.
 */
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "editing/list_operations.h"
#include "support/qt_print.h"

namespace {

// An object line that carries the set-point marker.
const QString kMarked = obj("TYPE:PIPE;LEN:4;XPOS:POINT;YPOS:POINT;");
const QString kValve = obj("TYPE:VALVE;");

}  // namespace

// When the moved object passes a marked object, the moved one takes the marker and the passed one
// loses it, unless both had one. A marker on the moved object stays with it. Comments and
// commented-out objects neither take nor give the marker.
TEST(ListMove, TheSetPointMarkerMovesOnlyBetweenTwoObjectLines) {
  struct Case {
    const char* what;
    QString a, b;  // the moved line and the one it passes
    MoveDirection direction;
    QString aAfter, bAfter;
  } cases[] = {
      {"back past a marker", kValve, kMarked, MoveDirection::Back,
       obj("TYPE:VALVE;XPOS:POINT;YPOS:POINT;"), obj("TYPE:PIPE;LEN:4;")},
      {"forward past a marker", kValve, kMarked, MoveDirection::Forward,
       obj("TYPE:VALVE;XPOS:POINT;YPOS:POINT;"), obj("TYPE:PIPE;LEN:4;")},
      {"both carry one", obj("TYPE:VALVE;XPOS:POINT;YPOS:POINT;"), kMarked, MoveDirection::Back,
       obj("TYPE:VALVE;XPOS:POINT;YPOS:POINT;"), kMarked},
      {"a comment leaves it", "// ventil", kMarked, MoveDirection::Back, "// ventil", kMarked},
      {"a commented-out object leaves it", kValve, "//" + kMarked, MoveDirection::Back, kValve, "//" + kMarked},
      {"a marker of the moved line stays", kMarked, kValve, MoveDirection::Back, kMarked, kValve},
      {"a line without an end is closed", "OBJECT BEGIN;TYPE:VALVE", kMarked, MoveDirection::Back,
       "OBJECT BEGIN;TYPE:VALVE;XPOS:POINT;YPOS:POINT;OBJECT END;", obj("TYPE:PIPE;LEN:4;")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool back = c.direction == MoveDirection::Back;
    // A at 5, B before it or after it; the other neighbour is a plain pipe.
    const QStringList lines = withHead({obj("TYPE:PIPE;"), back ? c.b : obj("TYPE:PIPE;"), c.a,
                                        back ? obj("TYPE:PIPE;") : c.b});
    // Only B is unticked, so the expected ticks show that ticks were swapped along with the lines.
    std::vector<bool> ticks(7, true);
    ticks[std::size_t(back ? 4 : 6)] = false;  // B is unticked
    const EditResult r = moveLine(lines, ticks, 5, c.direction);
    const QStringList out = after(lines, r);
    const int to = back ? 4 : 6;
    EXPECT_EQ(out[to], c.aAfter);
    EXPECT_EQ(out[5], c.bAfter);
    EXPECT_EQ(r.selected, to);
    EXPECT_TRUE(r.modified);
    // Ticks go with their lines: B, unticked, now stands at 5.
    ASSERT_TRUE(r.ticks);
    std::vector<bool> expected(7, true);
    expected[5] = false;
    EXPECT_EQ(*r.ticks, expected);
  }
}

// Layout: valve 3, marked pipe 4, valve 5. Moving the first body line back, a head line, the last
// line forward or no selection (-1) gives no change and no selection, yet still sets modified.
TEST(ListMove, RefusedMovesChangeNothingButCountAsModified) {
  const QStringList lines = withHead({kValve, kMarked, kValve});
  struct Case {
    int selected;
    MoveDirection direction;
  } refused[] = {{3, MoveDirection::Back}, {2, MoveDirection::Back}, {5, MoveDirection::Forward},
                 {2, MoveDirection::Forward}, {-1, MoveDirection::Forward}};
  for (const Case& c : refused) {
    const EditResult r = moveLine(lines, {}, c.selected, c.direction);
    EXPECT_TRUE(r.change.isEmpty()) << c.selected;
    EXPECT_FALSE(r.selected) << c.selected;
    EXPECT_TRUE(r.modified) << c.selected;
  }
  EXPECT_TRUE(canMoveLine(6, 4, MoveDirection::Back));
  EXPECT_TRUE(canMoveLine(6, 3, MoveDirection::Forward));
}

// Body: valve 3, comment 4, blank 5. A comment goes in before the chosen line and comes back
// selected and ticked. At a head line or -1, nothing is inserted.
TEST(ListComments, InsertAndEditLeaveObjectsAndTheHeadAlone) {
  const QStringList lines = withHead({kValve, "// gammal", ""});

  EditResult r = insertComment(lines, 4, "// ny");
  EXPECT_EQ(after(lines, r), withHead({kValve, "// ny", "// gammal", ""}));
  EXPECT_EQ(r.selected, 4);
  EXPECT_TRUE(r.change.splices[0].ticked);
  EXPECT_EQ(after(lines, insertComment(lines, 3, QString())), withHead({"", kValve, "// gammal", ""}));
  EXPECT_TRUE(insertComment(lines, 2, "x").change.isEmpty());
  EXPECT_TRUE(insertComment(lines, -1, "x").change.isEmpty());

  r = editComment(lines, 4, "// endra");
  EXPECT_EQ(after(lines, r), withHead({kValve, "// endra", ""}));
  EXPECT_TRUE(r.modified);
  r = editComment(lines, 5, QString());  // cancelled: blank stays, still modified
  EXPECT_TRUE(r.change.isEmpty());
  EXPECT_TRUE(r.modified);
  // Only comments and blank lines can be edited. An object line gives no change and no
  // modification.
  r = editComment(lines, 3, "// over eit objekt");
  EXPECT_TRUE(r.change.isEmpty());
  EXPECT_FALSE(r.modified);
  EXPECT_FALSE(isCommentEditable(lines, 1));
  EXPECT_TRUE(isCommentEditable(withHead({"//" + kValve}), 3));
}

// Point numbers: pipe 0, pump 1-3, second pipe 4, branch 5. The branch's POS:4 names the second
// pipe's point.
TEST(ListDelete, LaterPositionsFollowTheRemovedObjectsPoints) {
  const QStringList lines = withHead({obj("TYPE:PIPE;DIR:RIGHT;LEN:4;XPOS:10;YPOS:10;"), obj("TYPE:PUMP;"),
                                      obj("TYPE:PIPE;LEN:4;"), obj("TYPE:PIPE;DIR:DOWN;LEN:3;POS:4,-2,0;")});
  const std::vector<LinePoints> figures = passFigures(lines);
  // Pipe 0, pump 1-3 (exit 3), pipe 4, pipe 5.
  ASSERT_EQ(figures[3], (LinePoints{0, 1}));
  ASSERT_EQ(figures[4], (LinePoints{1, 3}));
  ASSERT_EQ(figures[5], (LinePoints{4, 1}));

  // Deleting the pump drops its three points, so the reference becomes 4 - 3 = 1. The selection
  // stays at index 4, which now holds the second pipe.
  const EditResult r = deleteLine(lines, 4, figures);
  const QStringList out = after(lines, r);
  EXPECT_EQ(out[5], obj("TYPE:PIPE;DIR:DOWN;LEN:3;POS:1,-2,0;"));
  EXPECT_EQ(r.selected, 4);
  EXPECT_TRUE(r.modified);
  // The branch still starts two units back from the end of the second pipe:
  // (80,80) + 4 units = (112,80), + 4 units = (144,80), back 2 = (128,80).
  TestPass pass;
  pass.draw(out);
  ASSERT_FALSE(pass.segments().empty());
  EXPECT_EQ(pass.segments().back(), Segment(QPoint(128, 80), QPoint(128, 104)));

  EXPECT_EQ(deleteLine(lines, 6, figures).selected, 5);  // the last line: the new last is selected
  EXPECT_TRUE(deleteLine(lines, 2, figures).change.isEmpty());
  EXPECT_TRUE(deleteLine(lines, -1, figures).change.isEmpty());
}

// A commented-out pump has no points, so deleting it leaves the branch's POS:1 as it is.
TEST(ListDelete, ACommentedOutObjectIsNoObject) {
  const QStringList lines = withHead({obj("TYPE:PIPE;LEN:4;"), "//" + obj("TYPE:PUMP;"), obj("TYPE:PIPE;LEN:4;"),
                                      obj("TYPE:PIPE;DIR:DOWN;POS:1,-2,0;")});
  const QStringList out = after(lines, deleteLine(lines, 4, passFigures(lines)));
  EXPECT_EQ(out[5], lines[6]);
}

// Body: DIR pipe 3, POS pipe 4, WHITESPACE pipe 5, POINT 6, comment 7. Each property ticks only
// its own line and no head line.
TEST(ListMarks, TicksFollowAPropertyAndHandTicksPassDownAGroup) {
  const QStringList lines = withHead({obj("TYPE:PIPE;DIR:DOWN;"), obj("TYPE:PIPE;POS:3,1,0;"),
                                      obj("TYPE:PIPE;WHITESPACE:2;"), obj("TYPE:POINT;"), "// DIR og POS"});
  using V = std::vector<bool>;
  // The comment names DIR and POS but has no ";DIR:" or ";POS:" value.
  EXPECT_EQ(ticksByProperty(lines, MarkProperty::DirectionChanges), (V{0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(ticksByProperty(lines, MarkProperty::PositionChanges), (V{0, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(ticksByProperty(lines, MarkProperty::OverlappingPipes), (V{0, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(ticksByProperty(lines, MarkProperty::Points), (V{0, 0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(markPropertyCaption(MarkProperty::OverlappingPipes), "Overliggande røyr");

  // Layout: "> Pumpe;" 3, valves 4 and 5, "<;" 6, valve 7. Unticking the marker unticks down to
  // its closing line, while unticking a plain line unticks only that line. Ticking the marker
  // again restores everything.
  const QStringList group = withHead({"> Pumpe;", kValve, kValve, "<;", kValve});
  const V all(8, true);
  EXPECT_EQ(tickByHand(group, all, 3, false), (V{true, true, true, false, false, false, true, true}));
  EXPECT_EQ(tickByHand(group, all, 4, false), (V{true, true, true, true, false, true, true, true}));
  EXPECT_EQ(tickByHand(group, tickByHand(group, all, 3, false), 3, true), all);
}

// The search matches any part of a line regardless of case, so "valve" ticks 3-5 and "ø" finds the
// Ø at 6. Head lines stay unticked.
TEST(ListFilter, SearchTicksAndTheFilteredState) {
  const QStringList lines = withHead({obj("TYPE:VALVE;"), obj("TYPE:VALVE-NR;"), obj("TYPE:BALLVALVE;"),
                                      obj("TYPE:PIPE;TEXT:Rør Ø50;"), obj("TYPE:PUMP;")});
  using V = std::vector<bool>;
  FilterTicks f = filterTicks(lines, "valve");
  EXPECT_EQ(f.ticks, (V{0, 0, 0, 1, 1, 1, 0, 0}));
  EXPECT_EQ(f.ObjectListIsFiltered, true);
  EXPECT_EQ(filterTicks(lines, "ø").ticks, (V{0, 0, 0, 0, 0, 0, 1, 0}));

  // The inverse ticks every other line, head included, and marks the list as not filtered.
  f = inverseFilterTicks(lines, "valve");
  EXPECT_EQ(f.ticks, (V{1, 1, 1, 0, 0, 0, 1, 1}));
  EXPECT_EQ(f.ObjectListIsFiltered, false);
  // After the inverse filter the toggle runs the filter, not "Merk Alt".
  f = toggleFilter(lines, "valve", *f.ObjectListIsFiltered);
  EXPECT_EQ(f.ticks, (V{0, 0, 0, 1, 1, 1, 0, 0}));
  EXPECT_EQ(f.ObjectListIsFiltered, true);
  // Toggling from the filtered state ticks everything and clears the state.
  f = toggleFilter(lines, "valve", true);
  EXPECT_EQ(f.ticks, V(8, true));
  EXPECT_EQ(f.ObjectListIsFiltered, false);

  EXPECT_EQ(tickAllLines(3).ObjectListIsFiltered, false);
  EXPECT_EQ(tickNoLines(3).ticks, V(3, false));
  // An empty search ticks all and leaves the state alone.
  f = filterTicks(lines, QString());
  EXPECT_EQ(f.ticks, V(8, true));
  EXPECT_FALSE(f.ObjectListIsFiltered);
}

// Body: pipe 3, POINT 4, pipe 5, commented-out POINT 6, POINT 7, pipe 8. Point steps skip the
// commented-out point and stop at the first and last point. Line steps include the head, and no
// selection gives no target.
TEST(ListNavigation, TargetsOfTheButtons) {
  const QStringList lines = withHead({obj("TYPE:PIPE;"), obj("TYPE:POINT;"), obj("TYPE:PIPE;"),
                                      "//" + obj("TYPE:POINT;"), obj("TYPE:POINT;"), obj("TYPE:PIPE;")});
  struct Case {
    int selected;
    NavigationTarget target;
    std::optional<int> expected;
  } cases[] = {
      {3, NavigationTarget::NextPoint, 4},      {4, NavigationTarget::NextPoint, 7},
      {7, NavigationTarget::NextPoint, {}},     {8, NavigationTarget::NextPoint, {}},
      {8, NavigationTarget::PreviousPoint, 7},  {7, NavigationTarget::PreviousPoint, 4},
      {4, NavigationTarget::PreviousPoint, {}}, {5, NavigationTarget::FirstLine, 0},
      {5, NavigationTarget::LastLine, 8},       {8, NavigationTarget::NextLine, {}},
      {5, NavigationTarget::NextLine, 6},       {0, NavigationTarget::PreviousLine, {}},
      {5, NavigationTarget::PreviousLine, 4},   {-1, NavigationTarget::LastLine, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(navigationTarget(lines, c.selected, c.target), c.expected)
        << c.selected << " " << int(c.target);
}
