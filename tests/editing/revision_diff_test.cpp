/*
 * Checks how diffRevisions pairs the object lines of two revisions and how diffSummary words each
 * pair. The revisions are built by hand, with their start points given directly. Each summary line
 * gives the revision name, a 1-based line number that counts the INFORMATION head line, the kind
 * of entry, the object's type name and TEXT, and for a change the keys that differ. An absent key
 * prints as "(ingen)".
 */
#include <gtest/gtest.h>

#include "editing/revision_diff.h"
#include "support/object_text.h"
#include "support/qt_print.h"

namespace {

// A revision whose object lines start where the test says (grid points as
// QPoint), as a drawing pass would have reported them.
Revision revision(const QString& name, const std::vector<std::pair<QString, QPoint>>& objects) {
  // The head line gets std::nullopt as its start, so starts stays index-aligned with lines and
  // each object's start sits at its own line index.
  Revision r{name, {QStringLiteral("INFORMATION BEGIN;INFORMATION END;")}, {std::nullopt}};
  for (const auto& [body, start] : objects) {
    r.lines << obj(body);
    r.starts.push_back(start);
  }
  return r;
}

QString summary(const Revision& a, const Revision& b) { return diffSummary(a, b, diffRevisions(a, b)); }

}  // namespace

TEST(RevisionDiff, AddedChangedAndRemovedInDrawingOrder) {
  const Revision before = revision("gammal", {{"TYPE:ARROW;XPOS:4;YPOS:10;", {4, 10}},
                                              {"TYPE:PIPE;LEN:4;TEXT:KR01;", {10, 10}},
                                              {"TYPE:PUMP;TEXT:JP01;", {14, 10}},
                                              {"TYPE:PIPE;LEN:4;TEXT:KR02;", {20, 10}},
                                              {"TYPE:ARROW;", {24, 10}},
                                              {"TYPE:ARROW;XPOS:4;YPOS:20;", {4, 20}},
                                              {"TYPE:PIPE;LEN:6;TEXT:KR03;", {10, 20}},
                                              {"TYPE:ARROW;", {16, 20}}});
  const Revision after = revision("ny", {{"TYPE:ARROW;XPOS:4;YPOS:10;", {4, 10}},
                                         {"TYPE:PIPE;LEN:4;TEXT:KR01;", {10, 10}},
                                         {"TYPE:PUMP;TEXT:JP02;", {14, 10}},
                                         {"TYPE:PIPE;LEN:4;TEXT:KR02;", {20, 10}},
                                         {"TYPE:VALVE;TEXT:SM01;", {24, 10}},
                                         {"TYPE:ARROW;", {28, 10}},
                                         {"TYPE:ARROW;XPOS:4;YPOS:20;", {4, 20}},
                                         {"TYPE:ARROW;", {10, 20}}});
  // ny:4 is the pump at object index 2, moved one on by the head and counted from 1. A removal
  // cites the old revision's line. Entries follow drawing order, so KR03 at y=20 comes after the
  // changes on the y=10 row.
  EXPECT_EQ(summary(before, after),
            "ny:4: endra: PUMPE JP02: TEXT JP01 -> JP02\n"
            "ny:6: lagt til: VENTIL SM01\n"
            "gammal:8: fjerna: RØYR KR03\n");
  // Comparing a revision with itself must give no entries at all.
  EXPECT_TRUE(diffRevisions(after, after).empty());
}

// From the rows, a TEXT tag pairs objects across any move of line, start or type, and untagged
// objects pair by type and start. An identical line pairs ahead of a mere type match. With a
// repeated key the last value counts, and an empty TEXT differs from a missing one.
TEST(RevisionDiff, HowObjectsArePaired) {
  const struct {
    const char* what;
    std::vector<std::pair<QString, QPoint>> before, after;
    const char* expected;
  } cases[] = {
      {"by tag, wherever the line went",
       {{"TYPE:VALVE;TEXT:SM01;", {1, 1}}, {"TYPE:VALVE;TEXT:SM02;", {5, 1}}},
       {{"TYPE:VALVE;TEXT:SM02;", {5, 1}}, {"TYPE:VALVE;TEXT:SM01;DN:50;", {1, 1}}},
       "ny:3: endra: VENTIL SM01: DN (ingen) -> 50\n"},
      {"a tag changes type with it",
       {{"TYPE:VALVE;TEXT:SM01;", {1, 1}}},
       {{"TYPE:BALLVALVE;TEXT:SM01;", {9, 9}}},
       "ny:2: endra: KULEVENTIL SM01: TYPE VALVE -> BALLVALVE\n"},
      {"by type and start before line order",
       {{"TYPE:PIPE;LEN:4;", {1, 1}}, {"TYPE:PIPE;LEN:6;", {5, 1}}},
       {{"TYPE:PIPE;LEN:7;", {5, 1}}},
       "gammal:2: fjerna: RØYR\nny:2: endra: RØYR: LEN 6 -> 7\n"},
      {"other tags at other places stay apart",
       {{"TYPE:PIPE;LEN:4;TEXT:KR08;", {1, 1}}},
       {{"TYPE:PIPE;LEN:4;TEXT:KR09;", {9, 9}}},
       "gammal:2: fjerna: RØYR KR08\nny:2: lagt til: RØYR KR09\n"},
      {"the same text before the same type",
       {{"TYPE:PIPE;LEN:4;", {1, 1}}, {"TYPE:PIPE;LEN:6;", {5, 1}}},
       {{"TYPE:PIPE;LEN:6;", {2, 2}}},
       "gammal:2: fjerna: RØYR\n"},
      {"keys as the pass reads them",
       {{"TYPE:VALVE;DN:50;DN:65;COLOR:RED;REMARK:x;", {1, 1}}},
       {{"TYPE:VALVE;COLOR:BLUE;DN:65;DIA:63;TEXT:;", {1, 1}}},
       "ny:2: endra: VENTIL: COLOR RED -> BLUE, DIA (ingen) -> 63, TEXT (ingen) -> \"\", REMARK x -> (ingen)\n"},
      {"one removed at the top comes before one added there",
       {{"TYPE:PUMP;TEXT:JP01;", {1, 1}}, {"TYPE:TANK;TEXT:NT01;", {5, 1}}},
       {{"TYPE:FILTER;TEXT:MF01;", {1, 1}}, {"TYPE:TANK;TEXT:NT01;", {5, 1}}},
       "gammal:2: fjerna: PUMPE JP01\nny:2: lagt til: FILTER MF01\n"},
  };
  // expected is decoded as UTF-8 because type names such as RØYR hold non-ASCII letters.
  for (const auto& c : cases)
    EXPECT_EQ(summary(revision("gammal", c.before), revision("ny", c.after)), QString::fromUtf8(c.expected)) << c.what;
}
