/*
 * Tests LineChange. Splices are given in ascending order against the original indices and applied
 * together. mapLineIndex gives an old line's new index, or -1 once the line is removed.
 */
#include <gtest/gtest.h>

#include "editing/line_change.h"
#include "support/qt_print.h"

namespace {
const QStringList kLines{"a", "b", "c", "d", "e"};
}

TEST(LineChange, SplicesApplyAgainstTheOldIndices) {
  LineChange c;
  c.add({1, 1, {"B"}});        // replace b
  c.add({3, 0, {"x", "y"}});   // insert before d
  c.add({4, 1, {}});           // remove e
  ASSERT_TRUE(isValidChange(c, kLines.size()));
  // Old line d at index 3 lands at 5, because x and y are inserted before it.
  EXPECT_EQ(applyChange(kLines, c), (QStringList{"a", "B", "c", "x", "y", "d"}));
  EXPECT_EQ(mapLineIndex(c, 0), 0);
  EXPECT_EQ(mapLineIndex(c, 1), 1);  // replaced in place keeps its place
  EXPECT_EQ(mapLineIndex(c, 3), 5);
  EXPECT_EQ(mapLineIndex(c, 4), -1);
}

TEST(LineChange, OverlappingOrOutOfRangeSplicesAreInvalid) {
  // Splices out of order, overlapping ranges, two inserts at one index and a removal past the end
  // are refused. An insert at the end is allowed.
  EXPECT_FALSE(isValidChange(LineChange().add({3, 1, {}}).add({2, 1, {}}), 5));
  EXPECT_FALSE(isValidChange(LineChange().add({2, 2, {}}).add({3, 1, {}}), 5));
  EXPECT_FALSE(isValidChange(LineChange().add({2, 0, {"x"}}).add({2, 0, {"y"}}), 5));
  EXPECT_FALSE(isValidChange(LineChange::remove(4, 2), 5));
  EXPECT_TRUE(isValidChange(LineChange::insert(5, {"f"}), 5));
}

TEST(LineChange, AnInsertionBeforeALineThatIsRewritten) {
  // Inserted lines and the renumbered line after them, as one change.
  const LineChange c = LineChange().add({2, 0, {"x"}}).add({2, 1, {"C"}});
  ASSERT_TRUE(isValidChange(c, kLines.size()));
  EXPECT_EQ(applyChange(kLines, c), (QStringList{"a", "b", "x", "C", "d", "e"}));
  EXPECT_EQ(mapLineIndex(c, 2), 3);
  EXPECT_FALSE(isValidChange(LineChange().add({2, 1, {"C"}}).add({2, 0, {"x"}}), 5));
}
