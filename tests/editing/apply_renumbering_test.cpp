// Apply with the renumbering of later POS references, on the points the
// walker really records: branches stay on the points they were drawn from
// when an object is inserted or changes type.
#include <gtest/gtest.h>

#include "document/catalogue.h"
#include "editing/apply_object.h"
#include "support/walk_fixture.h"

namespace {

// What line `index` records in a pass over the lines: its first point and
// how many points it adds, from passes over the lines before it and up to it.
std::pair<int, int> recorded(const QStringList& lines, int index) {
  TestPass before, upTo;
  before.draw(lines.mid(0, index));
  upTo.draw(lines.mid(0, index + 1));
  const int first = before.walker.publishedPointCount();
  return {first, upTo.walker.publishedPointCount() - first};
}

// The panel of line `index` with a new type, applied with the counts of the
// pass before (the selection's) and the pass that draws the new line.
QStringList changeType(const QStringList& lines, int index, int type, std::pair<int, int> expectedBefore,
                       int expectedAfter) {
  const auto [first, count] = recorded(lines, index);
  EXPECT_EQ(first, expectedBefore.first);
  EXPECT_EQ(count, expectedBefore.second);
  PanelState panel = LoadObject(lines[index]);
  chooseType(panel, type);
  QStringList drawn = lines;
  drawn[index] = Apply(panel, lines[index]).line;
  const int countAfter = recorded(drawn, index).second;
  EXPECT_EQ(countAfter, expectedAfter);
  const ObjectEdit edit = applyToLine(panel, lines, index, {first, count}, countAfter);
  EXPECT_TRUE(edit.result.written());
  EXPECT_TRUE(isValidChange(edit.change, int(lines.size())));
  return applyChange(lines, edit.change);
}

const QString kStart = obj("TYPE:PIPE;LEN:4;XPOS:5;YPOS:5;");
const QString kPipe = obj("TYPE:PIPE;LEN:4;");
QString branch(const char* pos) { return obj(QStringLiteral("TYPE:PIPE;DIR:DOWN;LEN:3;POS:%1;").arg(pos)); }

}  // namespace

// PIPE(0), PIPE(1), PIPE(2), then branches on points 1 and 2; a valve goes
// in after the second pipe and records point 2.
TEST(ApplyRenumbering, AnInsertedValveKeepsTheAnchorsBranchAndMovesTheLaterOne) {
  const QStringList lines{kStart, kPipe, kPipe, branch("1"), branch("2")};
  const QStringList inserted = applyChange(lines, LineChange::insert(2, {"OBJECT BEGIN;OBJECT END;"}));
  const QStringList after = changeType(inserted, 2, ObjectType::Valve, {2, 0}, 1);

  EXPECT_EQ(after[2], obj("TYPE:VALVE;POS-TYPE:0;"));
  EXPECT_EQ(after[4], branch("1"));
  EXPECT_EQ(after[5], branch("3"));

  TestPass was, is;
  was.draw(lines);
  is.draw(after);
  const HitBox firstBefore = was.box(3), firstAfter = is.box(4);
  EXPECT_EQ(firstBefore.min, firstAfter.min);
  EXPECT_EQ(firstBefore.max, firstAfter.max);
  // The second branch still starts at the third pipe's exit, wherever that went.
  const QPoint down(0, 3 * 8);
  EXPECT_EQ(was.points()[4], was.points()[2] + down);
  EXPECT_EQ(is.points()[5], is.points()[3] + down);
  EXPECT_NE(is.points()[3], was.points()[2]);
}

// PIPE(0), PUMP(1-3), PIPE(4): the pump becomes a valve with the one point 1.
TEST(ApplyRenumbering, APumpBecomingAValveMovesLaterPointsDownAndItsOwnToItsExit) {
  const QStringList lines{kStart,        obj("TYPE:PUMP;"), kPipe,        branch("4"),
                          branch("3"),   branch("0"),       branch("x"),  branch("4")};
  const QStringList after = changeType(lines, 1, ObjectType::Valve, {1, 3}, 1);
  EXPECT_EQ(after[1], obj("TYPE:VALVE;POS-TYPE:0;"));
  EXPECT_EQ(after[3], branch("2"));
  EXPECT_EQ(after[4], branch("1"));
  EXPECT_EQ(after[5], branch("0"));
  EXPECT_EQ(after[6], branch("x"));  // not a number: left to the renderer's message
  EXPECT_EQ(after[7], branch("2"));  // and the lines after it are renumbered all the same
}

// A TUB drawn downwards records only its exit, so it changes into a valve
// without moving anything.
TEST(ApplyRenumbering, CountsComeFromThePassNotFromTheCatalogue) {
  const QStringList lines{kStart, obj("TYPE:TUB;DIR:DOWN;"), kPipe, obj("TYPE:PIPE;DIR:RIGHT;LEN:2;POS:2;")};
  const QStringList after = changeType(lines, 1, ObjectType::Valve, {1, 1}, 1);
  EXPECT_EQ(after[1], obj("TYPE:VALVE;DIR:DOWN;POS-TYPE:0;"));
  EXPECT_EQ(after[3], lines[3]);
}
