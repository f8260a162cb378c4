#include <gtest/gtest.h>

#include "editing/renumbering.h"
#include "support/qt_print.h"

TEST(Renumbering, PointNumbersWorkedOutByHand) {
  struct Case {
    int n, first, before, after, expected;
  } cases[] = {
      {1, 2, 0, 1, 1},  // insert a valve after PIPE(0) PIPE(1): the anchor's exit stays
      {2, 2, 0, 1, 3},  // later points move on by one
      {4, 1, 3, 1, 2},  // PUMP(1-3) -> VALVE: the next pipe's exit 4 becomes 2
      {3, 1, 3, 1, 1},  // the pump's exit becomes the valve's exit
      {2, 1, 3, 1, 1},  // a point the valve lacks goes to its exit
      {1, 1, 3, 1, 1},  // the first point stays
      {0, 1, 3, 1, 0},  // earlier points stay
      {1, 1, 1, 3, 3},  // VALVE -> PUMP: the exit follows the exit
      {4, 1, 3, 0, 1},  // the pump deleted
  };
  for (const Case& c : cases)
    EXPECT_EQ(renumberedPoint(c.n, c.first, c.before, c.after), c.expected)
        << c.n << " " << c.first << " " << c.before << "->" << c.after;
}

TEST(Renumbering, OnlyTheNumberBeforeTheFirstCommaChanges) {
  EXPECT_EQ(renumberLine("OBJECT BEGIN;TYPE:PIPE;LEN:3;POS:4,-2,0;TEXT:a;OBJECT END;", 1, 3, 1),
            "OBJECT BEGIN;TYPE:PIPE;LEN:3;POS:2,-2,0;TEXT:a;OBJECT END;");
  EXPECT_EQ(renumberLine("OBJECT BEGIN;TYPE:PIPE;XPOS:12;YPOS:4;pos: 7;OBJECT END;", 1, 0, 2),
            "OBJECT BEGIN;TYPE:PIPE;XPOS:12;YPOS:4;pos:9;OBJECT END;");
  const QString notANumber = "OBJECT BEGIN;TYPE:PIPE;POS:x,1,1;OBJECT END;";
  EXPECT_EQ(renumberLine(notANumber, 0, 0, 1), notANumber);
}

TEST(Renumbering, ALineThatIsNotANumberStopsNothing) {
  const QStringList lines{"OBJECT BEGIN;TYPE:PIPE;POS:4;OBJECT END;", "OBJECT BEGIN;TYPE:PIPE;POS:x;OBJECT END;",
                          "// POS:9", "OBJECT BEGIN;TYPE:PIPE;POS:3,1;OBJECT END;"};
  const QStringList after = applyChange(lines, renumberLinesFrom(lines, 0, 1, 3, 1));
  EXPECT_EQ(after[0], "OBJECT BEGIN;TYPE:PIPE;POS:2;OBJECT END;");
  EXPECT_EQ(after[1], lines[1]);
  EXPECT_EQ(after[2], lines[2]);
  EXPECT_EQ(after[3], "OBJECT BEGIN;TYPE:PIPE;POS:1,1;OBJECT END;");
}
