#include <gtest/gtest.h>

#include "render/palette.h"
#include "render/pass_scope.h"
#include "support/walk_fixture.h"

namespace {

const QString kStart = QStringLiteral("XPOS:10;YPOS:20;");

// A caller that leaves early while the pass is lent out.
bool drawAndGiveUp(Walker& walker, const LineList& list) {
  RecordingSurface local;
  ScopedPass pass(walker, local);
  pass.ctx().gridUnit = 3;
  pass.ctx().printing = true;
  walker.DrawDiagram(list, false);
  if (!walker.passError().isEmpty()) return false;
  return true;
}

}  // namespace

TEST(ScopedPass, EveryExitGivesTheWalkerBack) {
  Walker walker;
  RecordingSurface canvas;
  walker.ctx.surface = &canvas;
  walker.ctx.gridUnit = 8;
  EXPECT_FALSE(drawAndGiveUp(walker, LineList({obj("TYPE:PIPE;LEN:x;")})));
  EXPECT_TRUE(drawAndGiveUp(walker, LineList({obj("TYPE:PIPE;LEN:2;")})));
  EXPECT_EQ(walker.ctx.surface, &canvas);
  EXPECT_EQ(walker.ctx.gridUnit, 8);
  EXPECT_FALSE(walker.ctx.printing);
}

TEST(ScopedPass, APaletteOnItsOwnWalkerLeavesTheCanvasResultsAlone) {
  TestPass canvas;
  canvas.draw({obj("TYPE:PIPE;LEN:4;" + kStart), obj("TYPE:PUMP;"), obj("TYPE:VALVE;")});
  const std::vector<QPoint> points = canvas.points();
  const std::vector<RecordedHitBox> boxes = canvas.walker.passHitBoxes();
  const int clicked = hitLineAt(canvas.walker, QPoint(100, 160), 3);

  Walker palette;
  installPalette(palette);
  RecordingSurface paletteSurface;
  {
    ScopedPass pass(palette, paletteSurface);
    palette.DrawDiagram(LineList(), true);
  }
  ASSERT_FALSE(palette.passHitBoxes().empty());
  EXPECT_EQ(canvas.points(), points);
  EXPECT_EQ(canvas.walker.passHitBoxes().size(), boxes.size());
  EXPECT_EQ(hitLineAt(canvas.walker, QPoint(100, 160), 3), clicked);
  EXPECT_EQ(clicked, 0);

  // The same palette pass on the canvas's walker would have replaced them.
  installPalette(canvas.walker);
  canvas.walker.DrawDiagram(canvas.list, true);
  EXPECT_NE(canvas.walker.passHitBoxes().size(), boxes.size());
}

TEST(HitLineAt, LowestLineWinsAndLinesPastTheEndDoNotCount) {
  TestPass p;
  // Two pipes over each other: lines 0 and 1 share the stretch from x 80 to 112.
  p.draw({obj("TYPE:PIPE;LEN:4;" + kStart), obj("TYPE:PIPE;LEN:4;" + kStart), obj("TYPE:VALVE;")});
  EXPECT_EQ(hitLineAt(p.walker, QPoint(80, 160), 3), 0);
  EXPECT_EQ(hitLineAt(p.walker, QPoint(112, 165), 3), 0);  // corners count
  EXPECT_EQ(hitLineAt(p.walker, QPoint(300, 300), 3), -1);
  const QPoint valve = (p.box(2).min + p.box(2).max) / 2;
  EXPECT_EQ(hitLineAt(p.walker, valve, 3), 2);
  EXPECT_EQ(hitLineAt(p.walker, valve, 2), -1);  // the valve's line was deleted since the pass
}

TEST(LinePointFigures, FirstPointAndCountOfEachLine) {
  TestPass p;
  p.draw({obj("TYPE:PIPE;LEN:2;" + kStart), QStringLiteral("// kommentar"), obj("TYPE:PUMP;"),
          obj("TYPE:NOSUCH;"), obj("TYPE:TUB;DIR:DOWN;"), obj("TYPE:VALVE;")});
  const struct {
    int first, count;
  } expected[] = {{0, 1}, {0, 0}, {1, 3}, {4, 1}, {5, 1}, {6, 1}};
  for (int line = 0; line < 6; ++line) {
    EXPECT_EQ(p.walker.linePoints(line).first, expected[line].first) << line;
    EXPECT_EQ(p.walker.linePoints(line).count, expected[line].count) << line;
  }
  EXPECT_EQ(p.walker.linePoints(6).count, 0);
}

TEST(LinePointFigures, StartOfEachObject) {
  TestPass p;
  // A pipe from its own start, a valve where the pipe ends, and a pipe
  // placed by XPOS/YPOS far from the pen.
  p.draw({obj("TYPE:PIPE;LEN:2;" + kStart), obj("TYPE:VALVE;"), obj("TYPE:PIPE;LEN:1;XPOS:30;YPOS:5;")});
  EXPECT_EQ(p.walker.linePoints(0).start, QPoint(80, 160));
  EXPECT_EQ(p.walker.linePoints(1).start, QPoint(96, 160));
  EXPECT_EQ(p.walker.linePoints(2).start, QPoint(240, 40));
}
