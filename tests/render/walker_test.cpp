/*
 * Tests for the Walker, which reads object lines of KEY:value; tokens and turns them into surface
 * operations and a numbered table of points. Each test builds a TestPass, then either feeds it
 * lines with draw or sets a LineList and calls redraw. It then checks the recorded points, pens,
 * texts, selection facts or pass messages. Most cases check what carries from one object to the
 * next: pen position, direction, LEN, colour and the set-point stack. Others cover bad numbers,
 * nested passes, print offsets, scaling and very large or malformed documents.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "support/walk_fixture.h"

namespace {

const QString kStart = QStringLiteral("XPOS:10;YPOS:20;");  // (80, 160) at grid unit 8

// Turns a brace list into the vector type that points() returns, so expected points can be written
// inline and compared with EXPECT_EQ.
std::vector<QPoint> pts(std::initializer_list<QPoint> l) { return l; }

}  // namespace

// Table of object lines and the points they should yield. A point is where the pen stands after an
// object: from kStart, LEN:4 to the right gives 80 + 4 * 8 = 112, so (112, 160).
TEST(Walker, ObjectLinesFollowTheGrammar) {
  struct Case {
    const char* name;
    QStringList lines;
    std::vector<QPoint> points;
  };
  // In the unterminated-LEN case the run reaches 280, that is 200 pixels or 25 grid units, because
  // LEN:4 without its semicolon is not used. POS:0,2,-1 starts from point 0 (88, 160), moves 2
  // units right and 1 up to (104, 152), and LEN:1 then ends at (112, 152). With LEN carried over
  // AIRVENT, the later PIPE goes 112 + 4 * 8 = 144.
  const Case cases[] = {
      {"one blank after TYPE:", {obj("TYPE: PIPE;LEN:4;" + kStart)}, pts({{112, 160}})},
      {"lower-case keyword takes a point but draws nothing", {obj("TYPE:pipe;LEN:4;" + kStart)}, pts({{0, 0}})},
      {"commented out", {"//" + obj("TYPE:PIPE;LEN:4;" + kStart)}, {}},
      {"blank before OBJECT BEGIN", {" " + obj("TYPE:PIPE;LEN:4;" + kStart)}, {}},
      {"bad direction keeps the pen",
       {obj("TYPE:PIPE;LEN:4;" + kStart), obj("TYPE:PIPE; dir : right ;LEN:3;")},
       pts({{112, 160}, {112, 160}})},
      {"unterminated LEN is not applied", {"OBJECT BEGIN;TYPE:PIPE;XPOS:10;YPOS:20;LEN:4"}, pts({{280, 160}})},
      {"XPOS 0 and YPOS 0 mean the pen position",
       {obj("TYPE:PIPE;LEN:4;" + kStart), obj("TYPE:PIPE;LEN:2;DIR:DOWN;XPOS:0;YPOS:0;")},
       pts({{112, 160}, {112, 176}})},
      {"POS then XPOS",
       {obj("TYPE:PIPE;LEN:1;" + kStart), obj("TYPE:PIPE;LEN:1;DIR:DOWN;"), obj("TYPE:PIPE;LEN:1;DIR:RIGHT;"),
        obj("TYPE:PIPE;LEN:1;DIR:UP;"), obj("TYPE:PIPE;LEN:2;DIR:RIGHT;POS:3;XPOS:12;")},
       pts({{88, 160}, {88, 168}, {96, 168}, {96, 160}, {112, 160}})},
      {"POS with offsets", {obj("TYPE:PIPE;LEN:1;" + kStart), obj("TYPE:PIPE;LEN:1;POS:0,2,-1;")},
       pts({{88, 160}, {112, 152}})},
      {"empty DIR gives RIGHT", {obj("TYPE:PIPE;LEN:1;DIR:UP;" + kStart), obj("TYPE:PIPE;LEN:1;DIR:;")},
       pts({{80, 152}, {88, 152}})},
      {"first object without DIR goes right; DIR carries",
       {obj("TYPE:PIPE;LEN:1;" + kStart), obj("TYPE:PIPE;LEN:1;DIR:DOWN;"), obj("TYPE:PIPE;LEN:1;")},
       pts({{88, 160}, {88, 168}, {88, 176}})},
      {"LEN carries over another object",
       {obj("TYPE:PIPE;LEN:4;" + kStart), obj("TYPE:AIRVENT;"), obj("TYPE:PIPE;")},
       pts({{112, 160}, {112, 160}, {144, 160}})},
      {"an unknown keyword takes a point number",
       {obj("TYPE:PIPE;LEN:1;" + kStart), obj("TYPE:NOSUCH;LEN:9;"), obj("TYPE:PIPE;LEN:1;POS:1;DIR:DOWN;")},
       pts({{88, 160}, {88, 160}, {88, 168}})},
      {"a second TYPE token is not a type", {"OBJECT BEGIN;LEN:4;TYPE:PIPE;OBJECT END;"}, {}},
  };
  // Each case gets a fresh TestPass, so pen, direction, LEN and set-points cannot leak from one
  // case into the next.
  for (const Case& c : cases) {
    TestPass p;
    p.draw(c.lines);
    EXPECT_EQ(p.points(), c.points) << c.name;
    // None of these lines, odd as some are, may raise a pass error; they only change what is
    // drawn.
    EXPECT_TRUE(p.walker.passError().isEmpty()) << c.name;
  }
}

// Checks that set-points work as a stack: each XPOS:POINT/YPOS:POINT pair pops the newest point,
// and an empty stack falls back to the pen position.
TEST(Walker, SetPointsAreUsedOnceAndInReverseOrder) {
  TestPass p;
  p.draw({obj("TYPE:PIPE;LEN:2;" + kStart), obj("TYPE:POINT;"), obj("TYPE:PIPE;LEN:2;"), obj("TYPE:PIPE;LEN:2;"),
          obj("TYPE:PIPE;LEN:2;"), obj("TYPE:PIPE;LEN:1;DIR:DOWN;XPOS:POINT;YPOS:POINT;"),
          obj("TYPE:PIPE;LEN:1;DIR:DOWN;XPOS:POINT;YPOS:POINT;")});
  // The POINT object pushed (96, 160) after the first LEN:2 run. The later pipes then move the pen
  // on, but the pop still restarts at (96, 160), and DOWN by 1 gives (96, 168).
  EXPECT_EQ(p.points()[5], QPoint(96, 168));  // from the set-point (96, 160)
  EXPECT_EQ(p.points()[6], QPoint(96, 176));  // stack used up: pen position
  // The second pop finds the stack empty, and only one message is expected, though both XPOS and
  // YPOS ask for a point.
  ASSERT_EQ(p.walker.passMessages().size(), 1);
  EXPECT_EQ(p.walker.passMessages()[0],
            QStringLiteral("Settpunkt er ikkje laga. Det må vere før du hentar posisjonen. Sett eit nytt punkt "
                           "eller x og y-koordinat for dette objektet"));

  // Two pushes, (80, 160) and then (96, 160), come back newest first: (96, 168) and then (80,
  // 168), with no message.
  TestPass q;
  q.draw({obj("TYPE:POINT;" + kStart), obj("TYPE:PIPE;LEN:2;"), obj("TYPE:POINT;"), obj("TYPE:PIPE;LEN:2;"),
          obj("TYPE:PIPE;LEN:1;DIR:DOWN;XPOS:POINT;YPOS:POINT;"),
          obj("TYPE:PIPE;LEN:1;DIR:DOWN;XPOS:POINT;YPOS:POINT;")});
  EXPECT_EQ(q.points()[4], QPoint(96, 168));
  EXPECT_EQ(q.points()[5], QPoint(80, 168));
  EXPECT_TRUE(q.walker.passMessages().isEmpty());
}

// A number that does not parse stops the pass at that object. The error names the value and the
// object's index.
TEST(Walker, BadNumberEndsThePassAndTheNextPassDrawsAgain) {
  TestPass p;
  p.draw({obj("TYPE:PIPE;LEN:2;" + kStart), obj("TYPE:PIPE;LEN:abc;"), obj("TYPE:PIPE;LEN:2;")});
  EXPECT_EQ(p.walker.passError(), QStringLiteral("'abc' is not a valid integer value"));
  // The index counts from 0, so 1 is the second object, the one with LEN:abc.
  EXPECT_EQ(p.walker.passErrorLine(), 1);
  // Only the first object's point exists, because the pass ended before objects 1 and 2 were
  // placed.
  EXPECT_EQ(p.points(), pts({{96, 160}}));
  EXPECT_FALSE(p.walker.busy());
  // Each of these values is malformed for its key: an empty value, a fraction, a non-number
  // offset, a misspelled keyword, a double sign and a trailing letter. Each must set an error.
  for (const char* bad : {"LEN:;", "PEN:1.5;", "POS:2,x;", "XPOS:POINTS;", "SCALE:--1;", "TEXTPOS-L:4a;"}) {
    p.draw({obj("TYPE:PIPE;" + QString::fromLatin1(bad) + kStart)});
    EXPECT_FALSE(p.walker.passError().isEmpty()) << bad;
  }
  // A clean pass clears the error text and resets the error line to -1.
  p.draw({obj("TYPE:PIPE;LEN:2;" + kStart)});
  EXPECT_TRUE(p.walker.passError().isEmpty());
  EXPECT_EQ(p.walker.passErrorLine(), -1);
  EXPECT_EQ(p.points(), pts({{96, 160}}));
}

// A DrawDiagram call made while a pass runs must add no surface ops, so a repaint cannot draw into
// the middle of a pass.
TEST(Walker, APassStartedDuringAPassDrawsNothing) {
  TestPass p;
  int nestedOps = -1;
  // showPaper makes the pass call the printAreaOutline hook, which is where the nested DrawDiagram
  // is started.
  p.walker.ctx.print.showPaper = true;
  p.walker.hooks.printAreaOutline = [&](Walker&) {
    const std::size_t before = p.surface.ops().size();
    p.walker.DrawDiagram(p.list, false);  // a repaint from inside the pass
    nestedOps = int(p.surface.ops().size() - before);
  };
  p.draw({obj("TYPE:PIPE;LEN:2;XPOS:POINT;YPOS:20;")});
  EXPECT_EQ(nestedOps, 0);
  // XPOS:POINT with no set-point takes the pen's x, which starts at 0: 0 + 2 * 8 = 16. YPOS:20
  // gives 160.
  EXPECT_EQ(p.points(), pts({{16, 160}}));
}

TEST(Walker, SelectedUncheckedAndBlockLinesGetTheirPens) {
  TestPass p;
  p.walker.ctx.blockFirst = 2;
  p.walker.ctx.blockLast = 3;
  p.list = LineList({obj("TYPE:PIPE;LEN:2;PEN:3;COLOR:RED;" + kStart), obj("TYPE:PIPE;LEN:2;"),
                     obj("TYPE:PIPE;LEN:2;"), obj("TYPE:PIPE;LEN:2;")},
                    1);
  p.list.setChecked(0, false);
  p.redraw();
  std::vector<RecordedOp> pens;
  for (const RecordedOp& op : p.surface.ops()) {
    if (op.kind == RecordedOp::Kind::Pen) pens.push_back(op);
    if (op.kind == RecordedOp::Kind::Line) {
      const RecordedOp& pen = pens.back();
      if (op.a.x() == 80) {
        EXPECT_EQ(pen.color, kDimmed);
      }
      if (op.a.x() == 96) {
        EXPECT_EQ(pen.color, kAqua);
        EXPECT_EQ(pen.width, 3);
      }
      if (op.a.x() >= 112) {
        EXPECT_EQ(pen.color, kBlue);
        EXPECT_EQ(pen.width, 1);
        EXPECT_EQ(pen.style, int(PenStyle::Dot));
      }
    }
  }
  const SelectedObject& s = p.walker.selected();
  EXPECT_EQ(s.line, 1);
  EXPECT_EQ(s.firstPoint, 1);
  EXPECT_EQ(s.lastPoint, 1);
  // Info gives the start in grid units: (96, 160) / 8 = 12, 20.
  EXPECT_EQ(s.info, QStringLiteral("Punkt: 1  X: 12  Y: 20  Linje:1"));
}

// Picks measure from the selected object's start, so an unticked (dimmed)
// selected object still reports where it is drawn.
TEST(Walker, AnUntickedSelectedObjectStillRecordsItsFacts) {
  TestPass p;
  p.list = LineList({obj("TYPE:PIPE;LEN:2;" + kStart), obj("TYPE:PIPE;LEN:3;DIR:DOWN;")}, 1);
  p.list.setChecked(1, false);
  p.redraw();
  const SelectedObject& s = p.walker.selected();
  EXPECT_EQ(s.line, 1);
  EXPECT_EQ(s.firstPoint, 1);
  EXPECT_EQ(QPoint(s.x, s.y), QPoint(96, 160));
  // The facts come from where the object starts: (96, 160), which is point 1, with its own
  // direction DOWN.
  EXPECT_EQ(s.direction, Direction::Down);
  EXPECT_EQ(s.info, QStringLiteral("Punkt: 1  X: 12  Y: 20  Linje:1"));
  TColor penOfTheDownwardRun = kBlack;
  TColor pen = kBlack;
  for (const RecordedOp& op : p.surface.ops()) {
    if (op.kind == RecordedOp::Kind::Pen) pen = op.color;
    if (op.kind == RecordedOp::Kind::Line && op.a == QPoint(96, 160)) penOfTheDownwardRun = pen;
  }
  // The unticked dimmed pen wins over the selection colour for the drawn run.
  EXPECT_EQ(penOfTheDownwardRun, kDimmed);
}

TEST(Walker, ShowPosWritesEveryPointNumberOnce) {
  TestPass p;
  p.walker.ctx.showPos = true;
  p.walker.ctx.showXY = true;
  // The NOSUCH object still gets a point number, so three labels are written: points 0, 1 and 2.
  p.draw({obj("TYPE:PIPE;LEN:2;" + kStart), obj("TYPE:NOSUCH;"), obj("TYPE:PIPE;LEN:3;DIR:DOWN;")});
  const std::vector<RecordedOp> texts = p.texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, QStringLiteral("0 12,20"));
  // The label sits 5 pixels right of point 0 at (96, 160).
  EXPECT_EQ(texts[0].a, QPoint(101, 160));
  EXPECT_EQ(texts[1].text, QStringLiteral("1 12,20"));
  // Point 2 ends LEN:3 down from (96, 160) at (96, 184), which is 12, 23 in grid units.
  EXPECT_EQ(texts[2].text, QStringLiteral("2 12,23"));
  const auto circles = p.ops(RecordedOp::Kind::Ellipse);
  ASSERT_EQ(circles.size(), 3u);
  // The circle is a box 4 pixels each way around (96, 184), half of grid unit 8.
  EXPECT_EQ(circles[2].a, QPoint(92, 180));
  EXPECT_EQ(circles[2].b, QPoint(100, 188));
}

TEST(Walker, PrintOriginShiftsEverythingDrawn) {
  // Uses grid unit 32, so XPOS:10 and YPOS:5 are (320, 160) in drawing coordinates before the
  // print origin is taken off.
  TestPass p(32);
  p.walker.ctx.printing = true;
  p.walker.ctx.print.originX = 10;
  p.walker.ctx.print.originY = 5;
  p.draw({obj("TYPE:PIPE;LEN:4;DIR:DOWN;TEXT:KR1;PEN:1;XPOS:10;YPOS:5;")});
  ASSERT_EQ(p.segments().size(), 1u);
  // The origin (10, 5) grid units moves the start to (0, 0), and LEN:4 down ends at 4 * 32 = 128.
  EXPECT_EQ(p.segments()[0], Segment(QPoint(0, 0), QPoint(0, 128)));
  const RecordedOp label = p.texts().at(0);
  EXPECT_TRUE(label.rotated);
  // Pipe label beside a downward pipe: (X + 2 PEN, Y + LEN/2 + W/2); PEN is 1 x pen scale 2.
  const int w = p.surface.textWidth(QStringLiteral("KR1"));
  // With a pen scale of 2, PEN:1 gives x = 2 * 2 = 4. The y is 128 / 2 = 64 plus half the text
  // width.
  EXPECT_EQ(label.a, QPoint(4, 64 + w / 2));
  // The point table and hit boxes stay in drawing coordinates.
  EXPECT_EQ(p.points()[0], QPoint(320, 288));
}

TEST(Walker, BaseFontSizeAndPercentages) {
  Walker w;
  w.ctx.gridUnit = 10;
  EXPECT_EQ(w.baseFontSize(), 10);
  EXPECT_EQ(w.fontPercent(80), 8);
  // fontPercent rounds halves to the even neighbour, as these two cases show: 12.5 gives 12 and
  // 13.5 gives 14.
  EXPECT_EQ(w.fontPercent(125), 12);  // 12.5 rounds to even
  EXPECT_EQ(w.fontPercent(135), 14);  // 13.5 rounds to even
  w.ctx.printing = true;
  w.ctx.gridUnit = 32;
  w.ctx.print.fontScale = 15;
  // When printing, the expected base is 32 / 6 in integer division (5) plus fontScale 15 less 12,
  // which is 8.
  EXPECT_EQ(w.baseFontSize(), 32 / 6 + 15 - 12);
}

TEST(Walker, ScaleStepFollowsTheGridUnitBands) {
  struct Case {
    int g, s, expected;
  };
  // Each case gives the grid unit, the SCALE step and the expected unit. The change per step grows
  // with the unit: two steps add 2 at 8 but 4 at 16. 5 with -8 stops at 1, and 40 with 8 stays 40.
  const Case cases[] = {{4, 3, 5},   {5, -8, 1},  {8, 2, 10},  {10, -4, 6}, {12, 2, 15},
                        {12, -3, 8}, {16, 2, 20}, {24, -2, 18}, {30, 1, 34}, {40, 8, 40}};
  for (const Case& c : cases) EXPECT_EQ(scaledGridUnit(c.g, c.s), c.expected) << c.g << " " << c.s;
}

TEST(Walker, ScaledSymbolKeepsStartAndLength) {
  TestPass p;
  p.draw({obj("TYPE:PIPE;LEN:4;SCALE:8;" + kStart), obj("TYPE:POINT;SCALE:8;")});
  // SCALE changes the symbol size but not where the run goes: LEN:4 still ends at 80 + 32.
  EXPECT_EQ(p.segments()[0], Segment(QPoint(80, 160), QPoint(112, 160)));
  const auto dot = p.ops(RecordedOp::Kind::Ellipse).at(0);
  EXPECT_EQ(dot.a, QPoint(104, 152));  // half a grid unit of 16 around (112, 160)
  // The hit box spans the scaled unit 16 each way from (112, 160).
  EXPECT_EQ(p.box(1).min, QPoint(96, 144));
}

TEST(Walker, ImportedObjectsContinueFromTheirCrossReference) {
  TestPass p;
  p.draw({obj("TYPE:PIPE;LEN:3;DIR:DOWN;XREF:pumpe;" + kStart),
          obj("TYPE:PIPE;LEN:2;IMPORTED:1;XREF:pumpe;XPOS:50;YPOS:50;"), obj("TYPE:PIPE;LEN:1;IMPORTED:1;")});
  // The imported object with the known XREF ignores XPOS:50/YPOS:50 and starts where pumpe's
  // object ended, at (80, 184). DOWN carries, so it reaches 200. The next imported object then
  // continues from the pen to 208.
  EXPECT_EQ(p.points(), pts({{80, 184}, {80, 200}, {80, 208}}));
  // The name is counted once although two objects use it.
  EXPECT_EQ(p.walker.xrefs().namedCount(), 1);
}

TEST(Walker, CapacitiesGrowBeyondTheDocumentedSizes) {
  QStringList lines;
  lines << obj("TYPE:POINT;" + kStart);
  for (int i = 0; i < 2500; ++i) lines << obj("TYPE:PIPE;LEN:1;");
  // Pipe i ends at x = 80 + i * 8, so POS:2400 starts there and the carried row and DOWN give y
  // 168.
  lines << obj("TYPE:PIPE;LEN:1;DIR:DOWN;POS:2400;");
  // A point number past the table and a negative one both fall back to the pen position. Each
  // still moves down one unit, to 176 and then 184.
  lines << obj("TYPE:PIPE;LEN:1;POS:99999999;");
  lines << obj("TYPE:PIPE;LEN:1;POS:-5;");
  TestPass p;
  p.draw(lines);
  EXPECT_TRUE(p.walker.passError().isEmpty());
  ASSERT_EQ(p.points().size(), 2504u);
  EXPECT_EQ(p.points()[2501], QPoint(80 + 2400 * 8, 168));
  EXPECT_EQ(p.box(2501).max, QPoint(80 + 2400 * 8 + 5, 168));
  EXPECT_EQ(p.points()[2502], QPoint(80 + 2400 * 8, 176));  // unknown point: pen position
  EXPECT_EQ(p.points()[2503], QPoint(80 + 2400 * 8, 184));
}

TEST(Walker, ExtremeNumbersStayBounded) {
  TestPass p;
  p.draw({obj("TYPE:PIPE;LEN:2147483647;PEN:2147483647;SCALE:-2147483648;XPOS:-2147483648;YPOS:2147483647;"),
          obj("TYPE:PIPE;LEN:-2147483648;TEXTFONTSIZE:100000;WHITESPACE:2147483647;")});
  EXPECT_TRUE(p.walker.passError().isEmpty());
  for (const QPoint& pt : p.points()) {
    // No input may push a point beyond four times the coordinate limit, even at the int extremes.
    EXPECT_LE(std::abs(pt.x()), 4 * Walker::kCoordinateLimit);
    EXPECT_LE(std::abs(pt.y()), 4 * Walker::kCoordinateLimit);
  }
}

TEST(Walker, HostileDocumentsDrawWithoutHarm) {
  // Object lines cut and mixed at random, NUL bytes, a 1 MB line, many lines.
  const QStringList pieces = {"OBJECT BEGIN;", "TYPE:PIPE;", "TYPE:POINT;", "TYPE: VALVE;", "LEN:3;", "LEN:-99999;",
                              "POS:7,1,1;", "POS:2000000;", "XPOS:POINT;", "YPOS:POINT;", "XPOS:40;", "DIR:UP;",
                              "DIR:LEFT;", "COLOR:$FFFFFFFFFF;", "SCALE:8;", "SCALE:-8;", "TEXT:a:b|c;",
                              "WHITESPACE:3;", "TEXTPOS-L:7;", "PEN:40;", "LINE:DOT;", "XREF:x;", "IMPORTED:1;",
                              "OBJECT END;", QString(QChar(0)), "\xC3\xA6", "OBJECT BEGIN;TYPE:", ";;;", ":"};
  // The fixed seed makes the random document the same on every run.
  QRandomGenerator rng(11);
  QStringList lines;
  for (int i = 0; i < 100000; ++i) {
    // About three in four lines start with OBJECT BEGIN; the rest start empty. Each line then gets
    // 0 to 7 random pieces.
    QString line = rng.bounded(4) ? QStringLiteral("OBJECT BEGIN;") : QString();
    for (int k = 0, n = int(rng.bounded(8)); k < n; ++k) line += pieces[int(rng.bounded(pieces.size()))];
    lines << line;
  }
  lines << QStringLiteral("OBJECT BEGIN;TYPE:PIPE;TEXT:") + QString(1 << 20, u'x') + QStringLiteral(";OBJECT END;");
  for (int i = 0; i < 50000; ++i) lines << obj("TYPE:POINT;");
  TestPass p;
  p.walker.ctx.showPos = true;
  p.walker.ctx.textMode = 6;
  p.draw(lines);
  EXPECT_FALSE(p.walker.busy());
  EXPECT_TRUE(p.walker.passError().isEmpty()) << p.walker.passError().toStdString();
  // More than 50000 published points shows that the pass got through the random lines and the 1 MB
  // text line to the final POINT objects.
  EXPECT_GT(p.walker.publishedPointCount(), 50000);  // the pass reached the set-points at the end
  // A second pass over the same document must also finish and draw.
  p.redraw();
  EXPECT_FALSE(p.walker.busy());
  EXPECT_GT(p.surface.ops().size(), 0u);
}

TEST(Walker, CarriedColourAndEmptyValues) {
  TestPass p;
  p.draw({obj("TYPE:PIPE;LEN:1;COLOR:red;" + kStart), obj("TYPE:PIPE;LEN:1;"), obj("TYPE:PIPE;LEN:1;COLOR:;"),
          obj("TYPE:PIPE;LEN:1;COLOR:$0000FF;"), obj("TYPE:PIPE;LEN:1;COLOR:blå;")});
  std::vector<TColor> lineColours;
  TColor pen = 0;
  for (const RecordedOp& op : p.surface.ops()) {
    if (op.kind == RecordedOp::Kind::Pen) pen = op.color;
    if (op.kind == RecordedOp::Kind::Line) lineColours.push_back(pen);
  }
  const TColor red = rgbColor(255, 0, 0);
  // The red carries to the next object without a COLOR. An empty COLOR value and the unrecognised
  // name both fall back to black instead of carrying red.
  EXPECT_EQ(lineColours, std::vector<TColor>({red, red, kBlack, red, kBlack}));
}

TEST(Walker, SelectedLastPointIsTheExitAlsoForADownwardTub) {
  for (const char* dir : {"DOWN", "RIGHT"}) {
    TestPass p;
    p.draw({obj("TYPE:PIPE;LEN:2;" + kStart), obj(QStringLiteral("TYPE:TUB;DIR:%1;").arg(dir))}, 1);
    const SelectedObject& s = p.walker.selected();
    EXPECT_EQ(s.firstPoint, 1) << dir;
    EXPECT_EQ(s.lastPoint, int(p.points().size()) - 1) << dir;
    // The last point must be the tub's exit. Going DOWN, the tub adds one point (index 1); going
    // RIGHT it adds two, so the last index is 2.
    EXPECT_EQ(s.lastPoint, QString(dir) == "DOWN" ? 1 : 2) << dir;
  }
}
