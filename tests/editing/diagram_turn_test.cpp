#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "editing/diagram_turn.h"
#include "support/qt_print.h"

TEST(DiagramTurn, RotateAndMirrorLines) {
  struct Case {
    QString line, rotated, mirrored;
  } cases[] = {
      {obj("TYPE:PIPE;DIR:RIGHT;LEN:4;POS:4,2,1;"), obj("TYPE:PIPE;DIR:DOWN;LEN:4;POS:4,-1,2;"),
       obj("TYPE:PIPE;DIR:LEFT;LEN:4;POS:4,-2,1;")},
      {obj("TYPE:PIPE;DIR:LEFT;POS:3;"), obj("TYPE:PIPE;DIR:UP;POS:3;"), obj("TYPE:PIPE;DIR:RIGHT;POS:3;")},
      {obj("TYPE:PIPE;DIR:DOWN;POS:2,5;"), obj("TYPE:PIPE;DIR:LEFT;POS:2,0,5;"),
       obj("TYPE:PIPE;DIR:DOWN;POS:2,-5,0;")},
      {obj("TYPE:PIPE;DIR:UP;POS:4,a,1;"), obj("TYPE:PIPE;DIR:RIGHT;POS:4,a,1;"), obj("TYPE:PIPE;DIR:UP;POS:4,a,1;")},
      {obj("TYPE:PIPE;DIR:RIGHT;POS:1,-4,0;"), obj("TYPE:PIPE;DIR:DOWN;POS:1,0,-4;"),
       obj("TYPE:PIPE;DIR:LEFT;POS:1,4,0;")},
      // Positions, MIRRORED and lines without DIR or POS stay.
      {obj("TYPE:VALVE;XPOS:10;YPOS:4;MIRRORED:1;"), obj("TYPE:VALVE;XPOS:10;YPOS:4;MIRRORED:1;"),
       obj("TYPE:VALVE;XPOS:10;YPOS:4;MIRRORED:1;")},
      // An offset turns with the run it branches from even without a DIR.
      {obj("TYPE:VALVE;POS:2,0,3;"), obj("TYPE:VALVE;POS:2,-3,0;"), obj("TYPE:VALVE;POS:2,0,3;")},
      // A DIR inside a text is no direction.
      {"// DIR:RIGHT;", "// DIR:RIGHT;", "// DIR:RIGHT;"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rotatedLine(c.line), c.rotated);
    EXPECT_EQ(mirroredLine(c.line), c.mirrored);
    // Once written in three parts, four turns or two mirrors give it back.
    QString turned = c.rotated;
    for (int i = 0; i < 4; ++i) turned = rotatedLine(turned);
    EXPECT_EQ(turned, c.rotated) << "four turns";
    EXPECT_EQ(mirroredLine(mirroredLine(c.mirrored)), c.mirrored) << "two mirrors";
  }
}

TEST(DiagramTurn, TheBranchStaysOnItsRunAfterATurn) {
  const QStringList lines{obj("TYPE:PIPE;DIR:RIGHT;LEN:10;XPOS:10;YPOS:10;"), obj("TYPE:PIPE;DIR:RIGHT;LEN:6;"),
                          obj("TYPE:PIPE;DIR:DOWN;LEN:4;POS:1,-4,0;")};
  // Before: the run ends at (208,80); the branch starts 4 units back on it.
  TestPass before;
  before.draw(lines);
  EXPECT_EQ(before.segments()[1], Segment(QPoint(160, 80), QPoint(208, 80)));
  EXPECT_EQ(before.segments()[2].first, QPoint(176, 80));

  const EditResult r = rotateDiagram(lines);
  EXPECT_TRUE(r.modified);
  TestPass turned;
  turned.draw(after(lines, r));
  // After: the run goes down from (80,80) to (80,208); the branch starts 4
  // units back up it, at (80,176), and goes left.
  EXPECT_EQ(turned.segments()[1], Segment(QPoint(80, 160), QPoint(80, 208)));
  EXPECT_EQ(turned.segments()[2], Segment(QPoint(80, 176), QPoint(48, 176)));

  EXPECT_TRUE(mirrorDiagram(lines).modified);
  EXPECT_FALSE(mirrorDiagram({"// ingen retning"}).modified);
}
