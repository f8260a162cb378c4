/*
 * Tests selecting, copying, pasting and deleting blocks of diagram lines. When objects are
 * deleted, later POS references are renumbered by the points each deleted object recorded in a
 * drawing pass, which passFigures supplies per line. numberedLines gives lines that can be told
 * apart by their TEXT.
 */
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "editing/block_operations.h"
#include "support/qt_print.h"

namespace {

QStringList numberedLines(int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i) lines.append(obj(QStringLiteral("TYPE:PIPE;TEXT:%1;").arg(i)));
  return lines;
}

}  // namespace

// Per these cases, a valid block has first >= 0, first strictly below last, and last below the
// line count. A block therefore spans at least two lines.
TEST(BlockRange, ValidityAndMarking) {
  struct Case {
    int first, last, lineCount;
    bool valid;
  } cases[] = {{-1, -1, 10, false}, {5, 5, 10, false}, {5, 4, 10, false},
               {5, 8, 8, false},    {5, 8, 9, true},   {0, 1, 2, true}};
  for (const Case& c : cases)
    EXPECT_EQ((BlockRange{c.first, c.last}.isValid(c.lineCount)), c.valid) << c.first << ".." << c.last;

  BlockRange r{5, 8};
  // markStart swaps the ends only when the range was valid before and the new start passes the
  // end: 10 past 8 gives 8..10.
  r.markStart(10, 20);  // valid before, now ending before its start: turned round
  EXPECT_EQ(r.first, 8);
  EXPECT_EQ(r.last, 10);
  r = BlockRange{-1, 4};
  r.markStart(6, 20);  // not valid before: no swap
  EXPECT_EQ(r.first, 6);
  EXPECT_EQ(r.last, 4);
  r.markEnd(2);  // the end never swaps
  EXPECT_EQ(r.first, 6);
  EXPECT_EQ(r.last, 2);
  r.markStart(-1, 20);  // nothing selected
  EXPECT_EQ(r.first, 6);
}

TEST(BlockCopyPaste, CopyFillsTheStoreAndPasteAppendsIt) {
  const QStringList lines = numberedLines(20);
  BlockRange range{5, 8};
  const std::optional<QStringList> store = copyBlock(lines, range);
  ASSERT_TRUE(store);
  EXPECT_EQ(*store, lines.mid(5, 4));
  EXPECT_TRUE(range.copied);
  EXPECT_EQ(copiedHint(int(store->size())), "4 OBJEKT ER KOPIERT");

  BlockRange oneLine{5, 5};
  // A one-line range is not a valid block, so nothing is copied.
  EXPECT_FALSE(copyBlock(lines, oneLine));

  // The store is appended after the last line. The selection moves to the first pasted line (20),
  // and the pasted range is 20..23.
  const PasteResult pasted = pasteBlock(lines, *store);
  EXPECT_EQ(after(lines, pasted.edit), lines + lines.mid(5, 4));
  EXPECT_TRUE(pasted.edit.change.splices[0].ticked);
  EXPECT_EQ(pasted.edit.selected, 20);
  EXPECT_EQ(pasted.pastedRange.first, 20);
  EXPECT_EQ(pasted.pastedRange.last, 23);
  EXPECT_TRUE(pasted.edit.modified);
  EXPECT_TRUE(pasteBlock(lines, {}).edit.change.isEmpty());
}

TEST(BlockDelete, EachObjectWithItsOwnPointsLastToFirst) {
  const QStringList lines = withHead({obj("TYPE:PIPE;DIR:RIGHT;LEN:4;XPOS:10;YPOS:10;"), obj("TYPE:PUMP;"),
                                      obj("TYPE:VALVE;"), "// kommentar", obj("TYPE:POINT;"),
                                      obj("TYPE:PIPE;LEN:4;"), obj("TYPE:PIPE;DIR:DOWN;LEN:3;POS:6,-2,0;")});
  // Three head lines come first, so object lines start at index 3 and the valve at index 5 records
  // point 4.
  const std::vector<LinePoints> figures = passFigures(lines);
  // Pipe 0, pump 1-3, valve 4, the set-point 5, pipe 6.
  ASSERT_EQ(figures[5], (LinePoints{4, 1}));
  ASSERT_EQ(figures[7], (LinePoints{5, 1}));

  const EditResult r = deleteBlock(lines, BlockRange{4, 7}, figures);
  const QStringList out = after(lines, r);
  EXPECT_EQ(out, withHead({lines[3], "// kommentar", obj("TYPE:POINT;"), lines[8],
                           obj("TYPE:PIPE;DIR:DOWN;LEN:3;POS:2,-2,0;")}));
  EXPECT_EQ(r.selected, 4);
  EXPECT_TRUE(r.modified);

  // A block of only a comment and a set-point deletes nothing.
  EXPECT_TRUE(deleteBlock(lines, BlockRange{6, 7}, figures).change.isEmpty());
}

TEST(BlockDelete, TheSetPointAnchorOfTheBranchIsTheRightOne) {
  // Deleting pump and valve together takes 3 + 1 points off the branch's
  // reference to the exit of the pipe after them, whatever is selected.
  const QStringList lines = withHead({obj("TYPE:PIPE;DIR:RIGHT;LEN:4;XPOS:10;YPOS:10;"), obj("TYPE:PUMP;"),
                                      obj("TYPE:VALVE;"), obj("TYPE:PIPE;LEN:4;"),
                                      obj("TYPE:PIPE;DIR:DOWN;LEN:3;POS:5,-2,0;")});
  const QStringList out = after(lines, deleteBlock(lines, BlockRange{4, 5}, passFigures(lines)));
  EXPECT_EQ(out.last(), obj("TYPE:PIPE;DIR:DOWN;LEN:3;POS:1,-2,0;"));
}

TEST(BlockDelete, ARangeLeftFromAnotherDocumentDoesNothing) {
  const QStringList lines = numberedLines(12);
  BlockRange range{30, 40};
  // A range beyond the line count copies nothing and deletes nothing.
  EXPECT_FALSE(copyBlock(lines, range));
  EXPECT_TRUE(deleteBlock(lines, range, {}).change.isEmpty());
}
