#include <gtest/gtest.h>

#include "render/page_outline.h"
#include "render/pass_scope.h"
#include "support/walk_fixture.h"

namespace {

const QString kPipe = obj("TYPE:PIPE;LEN:4;XPOS:10;YPOS:20;");

struct Outline {
  std::vector<Segment> lines;  // the drawn outline, in order
  RecordedOp pen{RecordedOp::Kind::Pen};
};

// The lines drawn after the outline's dashed pen, and the pen they had.
Outline outlineOf(const TestPass& p) {
  Outline out;
  bool inOutline = false;
  for (const RecordedOp& op : p.surface.ops()) {
    if (op.kind == RecordedOp::Kind::Pen && op.style == int(PenStyle::Dash) && op.color == kAqua) {
      inOutline = true;
      out.pen = op;
    }
    if (inOutline && op.kind == RecordedOp::Kind::Line) out.lines.emplace_back(op.a, op.b);
  }
  return out;
}

void showPaper(TestPass& p, int paper, int printScale = 32) {
  installPageOutline(p.walker);
  p.walker.ctx.print.showPaper = true;
  p.walker.ctx.print.paperIndex = paper;
  p.walker.ctx.print.printScale = printScale;
}

QPoint outlineCorner(const TestPass& p) { return outlineOf(p).lines.at(1).second; }

}  // namespace

// Screen grid unit 8: x1 = x0 + W * 8 * 32 / print scale, the block corner 100 x 30 grid units.
TEST(PageOutline, SheetAndBlockCornerAtTheScreenGrid) {
  struct Case {
    int paper, printScale, originX, originY;
    QPoint topLeft, bottomRight, blockCorner;
  };
  const Case cases[] = {
      {0, 32, 0, 0, {1, 1}, {1752, 1240}, {952, 1000}},
      {0, 64, 0, 0, {1, 1}, {876, 620}, {76, 380}},
      {3, 32, 0, 0, {1, 1}, {4960, 3504}, {4160, 3264}},
      {0, 32, 10, 5, {81, 41}, {1832, 1280}, {1032, 1040}},
  };
  for (const Case& c : cases) {
    TestPass p;
    showPaper(p, c.paper, c.printScale);
    p.walker.ctx.print.originX = c.originX;
    p.walker.ctx.print.originY = c.originY;
    p.walker.ctx.print.margin = 5;  // the outline shows the sheet, not the frame
    p.draw({kPipe});
    const Outline o = outlineOf(p);
    const QPoint a = c.topLeft, b = c.bottomRight, k = c.blockCorner;
    const std::vector<Segment> expected = {{a, {b.x(), a.y()}},       {{b.x(), a.y()}, b},
                                           {b, {a.x(), b.y()}},       {{a.x(), b.y()}, a},
                                           {{k.x(), b.y()}, k},       {k, {b.x(), k.y()}}};
    EXPECT_EQ(o.lines, expected) << c.paper << " " << c.printScale;
    EXPECT_EQ(o.pen.width, 1);
    const RecordedOp last = p.ops(RecordedOp::Kind::Pen).back();
    EXPECT_EQ(last.style, int(PenStyle::Solid));
    EXPECT_EQ(last.color, kBlack);
  }
}

// An index outside 0..4 keeps the paper this walker's outline used last,
// also when that pass was lent out; a fresh walker starts with A4.
TEST(PageOutline, NoPaperKeepsThePaperUsedBefore) {
  TestPass p;
  showPaper(p, 1);
  {
    RecordingSurface lent;
    ScopedPass pass(p.walker, lent);
    p.walker.DrawDiagram(LineList({kPipe}), false);
  }
  p.walker.ctx.print.paperIndex = -1;
  p.draw({kPipe});
  EXPECT_EQ(outlineCorner(p), QPoint(2480, 1752));

  TestPass fresh;
  showPaper(fresh, -1);
  fresh.draw({kPipe});
  EXPECT_EQ(outlineCorner(fresh), QPoint(1752, 1240));
}

TEST(PageOutline, NeverOnThePrinterPage) {
  Walker walker;
  RecordingSurface printer(7017, 4958, true);
  walker.ctx.surface = &printer;
  installPageOutline(walker);
  walker.ctx.print.showPaper = true;
  walker.DrawDiagram(LineList({kPipe}), false);
  for (const RecordedOp& op : printer.ops()) {
    EXPECT_FALSE(op.kind == RecordedOp::Kind::Pen && op.style == int(PenStyle::Dash)) << colorHex(op.color).toStdString();
  }
}
