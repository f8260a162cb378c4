/*
 * Tests how the walker labels and draws pipe objects. It covers which text each text mode picks,
 * where pipe labels and flow texts land, white pipes, white-space bands, coordinate clamping and
 * point dots. Each test builds a TestPass, draws object lines made by obj(), and then reads the
 * recorded texts, segments, surface ops, hit boxes and points. Expected pixels are worked out at
 * grid unit 8 from the start in kStart.
 */
#include <gtest/gtest.h>

#include "render/labels.h"
#include "support/walk_fixture.h"

namespace {

// Appended to the first object's body so every case starts at the same pixel and the expected
// positions can be written as offsets from it.
const QString kStart = QStringLiteral("XPOS:10;YPOS:20;");  // (80, 160)

// Draws one object in the given text mode and returns the first text written. It returns an empty
// string when nothing is written, so a case that expects "" means the mode writes no label at all.
QString labelOf(int mode, const QString& body, int grid = 8) {
  TestPass p(grid);
  p.walker.ctx.textMode = mode;
  p.draw({obj(body + kStart)});
  const auto texts = p.texts();
  return texts.empty() ? QString() : texts.front().text;
}

}  // namespace

// Each row is a text mode, an object body and the expected label. Mode 3 joins SYSTEM and TEXT
// with a hyphen and writes nothing without TEXT. Mode 7 puts Ø before DIA. Mode 6 writes the
// dimension only when LEN is above 12 (12 gives nothing, 13 gives Ø110), adds SDR only after DIA,
// and writes nothing for SDR alone.
TEST(Labels, TextModesChooseTheLabel) {
  struct Case {
    int mode;
    const char* body;
    const char* label;
  };
  const Case cases[] = {
      {0, "TYPE:PIPE;TEXT:KR01;", ""},
      {1, "TYPE:PIPE;TEXT:KR01;", "KR01"},
      {2, "TYPE:PIPE;TEXT:KR01;REMARK:inntak;", "inntak"},
      {3, "TYPE:PIPE;TEXT:KR01;SYSTEM:320;", "320-KR01"},
      {3, "TYPE:PIPE;SYSTEM:320;", ""},
      {4, "TYPE:PIPE;", "RØYR"},
      {5, "TYPE:PIPE;", "PIPE"},
      {7, "TYPE:PIPE;DIA:110;", "Ø110"},
      {7, "TYPE:PIPE;", ""},
      {8, "TYPE:PIPE;FLOW:12 l/s;LEN:4;", "12 l/s"},
      {6, "TYPE:PIPE;LEN:12;DIA:110;", ""},
      {6, "TYPE:PIPE;LEN:13;DIA:110;", "Ø110"},
      {6, "TYPE:PIPE;LEN:13;DIA:110;SDR:11;", "Ø110 SDR11"},
      {6, "TYPE:PIPE;LEN:13;DN:100;", "DN100"},
      {6, "TYPE:PIPE;LEN:13;SDR:11;", ""},
  };
  // The streamed mode and body identify which row failed.
  for (const Case& c : cases)
    EXPECT_EQ(labelOf(c.mode, QString::fromUtf8(c.body)), QString::fromUtf8(c.label)) << c.mode << " " << c.body;
}

// Calls labelText directly for a non-pipe type in mode 6. Each new field takes over the label, so
// the fields are checked in this order: DN, flow, length (given as "12 m"), department, SDR, pipe
// number. The first non-empty one wins. Type 12 switches to the pipe-dimension form, Ø90 SDR11,
// which needs no length.
TEST(Labels, PipeDataOfOtherTypesTakesTheFirstValueSet) {
  TPipeObject o;
  o.typeNumber = 1;  // VALVE
  o.pipeNo = QStringLiteral("R7");
  EXPECT_EQ(labelText(6, o, 8), QStringLiteral("R7"));
  o.sdr = QStringLiteral("11");
  EXPECT_EQ(labelText(6, o, 8), QStringLiteral("SDR11"));
  o.dept = QStringLiteral("Klekkeri");
  EXPECT_EQ(labelText(6, o, 8), QStringLiteral("Klekkeri"));
  o.length = QStringLiteral("12");
  EXPECT_EQ(labelText(6, o, 8), QStringLiteral("12 m"));
  o.flow = QStringLiteral("3 l/s");
  EXPECT_EQ(labelText(6, o, 8), QStringLiteral("3 l/s"));
  o.dn = QStringLiteral("50");
  EXPECT_EQ(labelText(6, o, 8), QStringLiteral("DN50"));
  o.typeNumber = 12;  // REDUCTION: pipe dimension without length condition
  o.dia = QStringLiteral("90");
  EXPECT_EQ(labelText(6, o, 8), QStringLiteral("Ø90 SDR11"));
}

// The second pipe has no DIA of its own but is labelled Ø63, carried over from the first pipe. The
// third pipe's empty "DIA:" writes no label, so only two texts are expected.
TEST(Labels, CarriedPipeDataReachesLaterObjects) {
  TestPass p;
  p.walker.ctx.textMode = 7;
  p.draw({obj("TYPE:PIPE;LEN:2;DIA:63;" + kStart), obj("TYPE:PIPE;LEN:2;"), obj("TYPE:PIPE;LEN:2;DIA:;")});
  ASSERT_EQ(p.texts().size(), 2u);
  EXPECT_EQ(p.texts()[1].text, QStringLiteral("Ø63"));
}

// Anchors are for a 128 px pipe, so the label sits 64 px along it. Horizontal labels sit 2 px
// (PEN) below the line. Vertical labels sit 4 px to its right and are rotated.
TEST(PipeLabel, PlacedBesideTheMiddleInEveryDirection) {
  struct Case {
    const char* dir;
    bool rotated;
    QPoint anchor;  // before centring
  };
  // LEN 16 at grid unit 8 = 128 px, PEN 2.
  const Case cases[] = {{"RIGHT", false, {80 + 64, 162}},
                        {"LEFT", false, {80 - 64, 162}},
                        {"DOWN", true, {84, 160 + 64}},
                        {"UP", true, {84, 160 - 64}}};
  for (const Case& c : cases) {
    TestPass p;
    p.draw({obj(QStringLiteral("TYPE:PIPE;LEN:16;PEN:2;TEXT:KR12;DIR:%1;").arg(c.dir) + kStart)});
    const RecordedOp t = p.texts().at(0);
    const int w = p.surface.textWidth(QStringLiteral("KR12"));
    EXPECT_EQ(t.rotated, c.rotated) << c.dir;
    // Centring shifts a horizontal label left by half its width. Rotated text runs upward from its
    // anchor, so the anchor moves down by half the width instead.
    EXPECT_EQ(t.a, c.rotated ? c.anchor + QPoint(0, w / 2) : c.anchor - QPoint(w / 2, 0)) << c.dir;
  }
}

// TEXTPOS-L:7 moves the label 48 px further along the pipe. The values 0, 4, 8 and -3 all leave it
// at the middle. With no PEN given, the label sits 1 px below the line (y 161).
TEST(PipeLabel, TextPosShiftsAlongTheTravel) {
  TestPass p;
  p.draw({obj("TYPE:PIPE;LEN:16;TEXT:KR12;TEXTPOS-L:7;" + kStart)});
  const int w = p.surface.textWidth(QStringLiteral("KR12"));
  EXPECT_EQ(p.texts().at(0).a, QPoint(80 + 64 + 48 - w / 2, 161));
  for (int pos : {0, 4, 8, -3}) {
    p.draw({obj(QStringLiteral("TYPE:PIPE;LEN:16;TEXT:KR12;TEXTPOS-L:%1;").arg(pos) + kStart)});
    EXPECT_EQ(p.texts().at(0).a, QPoint(80 + 64 - w / 2, 161)) << pos;
  }
}

// A pipe coloured WHITE draws neither line nor label, but it still moves the pen 32 px, so the
// next pipe starts at x 112. It still records a hit box reaching 5 px either side of the line. The
// lowercase "white" pipe is drawn.
TEST(Pipe, WhitePipeIsAnInvisibleConnector) {
  TestPass p;
  p.draw({obj("TYPE:PIPE;LEN:4;COLOR:WHITE;TEXT:KR1;" + kStart), obj("TYPE:PIPE;LEN:1;COLOR:white;")});
  ASSERT_EQ(p.segments().size(), 1u);  // only the exact word WHITE hides a pipe
  EXPECT_EQ(p.segments()[0].first, QPoint(112, 160));
  EXPECT_EQ(p.texts().size(), 0u);
  EXPECT_EQ(p.box(0).min, QPoint(80, 155));
  EXPECT_EQ(p.box(0).max, QPoint(112, 165));
}

// With text mode 0, flow is written only when LEN is above 20. At LEN 21 the text is centred over
// the middle, 84 px along the pipe, and raised by the text height plus 2. A 30-unit pipe going up
// has its middle 120 px above the start, and its flow text is rotated and placed to the left of
// the line.
TEST(Pipe, FlowIsWrittenAboveLongPipesOnly) {
  for (int len : {20, 21}) {
    TestPass p;
    p.walker.ctx.textMode = 0;
    p.draw({obj(QStringLiteral("TYPE:PIPE;LEN:%1;PEN:2;FLOW:40 m³/t;").arg(len) + kStart)});
    const auto texts = p.texts();
    if (len == 20) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 1u);
    const QString flow = QStringLiteral("40 m³/t");
    const int d = p.surface.textHeight(flow) + 2;
    EXPECT_EQ(texts[0].text, flow);
    EXPECT_EQ(texts[0].a, QPoint(80 + 84 - p.surface.textWidth(flow) / 2, 160 - d));
  }
  TestPass up;
  up.walker.ctx.textMode = 0;
  up.draw({obj("TYPE:PIPE;LEN:30;DIR:UP;FLOW:9;" + kStart)});
  const int d = up.surface.textHeight(QStringLiteral("9")) + 1;
  EXPECT_EQ(up.texts().at(0).a, QPoint(80 - d - 3, 160 - 120 + up.surface.textWidth(QStringLiteral("9")) / 2));
  EXPECT_TRUE(up.texts().at(0).rotated);
}

// The band has to be drawn before the pipe so the pipe lies on top of it. The loop picks out the
// band by its start at x 90 and the pipe by its start at x 80, and checks the pen in force at
// each.
TEST(Pipe, WhiteSpaceBandLiesUnderTheDrawnPipe) {
  TestPass p;
  p.walker.ctx.paperColor = rgbColor(1, 2, 3);
  p.draw({obj("TYPE:PIPE;LEN:10;WHITESPACE:3;PEN:2;COLOR:RED;" + kStart)});
  // a = 6 px, h = 4 px: from start + 10 to end - 8, 12 px wide in the paper colour.
  const auto segs = p.segments();
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0], Segment(QPoint(90, 160), QPoint(152, 160)));
  EXPECT_EQ(segs[1], Segment(QPoint(80, 160), QPoint(160, 160)));
  std::vector<RecordedOp> pens;
  for (const RecordedOp& op : p.surface.ops()) {
    if (op.kind == RecordedOp::Kind::Pen) pens.push_back(op);
    if (op.kind == RecordedOp::Kind::Line && pens.size() && op.a.x() == 90) {
      EXPECT_EQ(pens.back().color, rgbColor(1, 2, 3));
      EXPECT_EQ(pens.back().width, 12);
    }
    if (op.kind == RecordedOp::Kind::Line && op.a.x() == 80) {
      EXPECT_EQ(pens.back().color, rgbColor(255, 0, 0));
      EXPECT_EQ(pens.back().width, 2);
    }
  }
  // When the line is unchecked, only one segment is drawn.
  TestPass unchecked;
  unchecked.list = LineList({obj("TYPE:PIPE;LEN:10;WHITESPACE:3;" + kStart)});
  unchecked.list.setChecked(0, false);
  unchecked.redraw();
  EXPECT_EQ(unchecked.segments().size(), 1u);
}

TEST(Pipe, WhiteSpaceBandIsSolidUnderADashedPipe) {
  for (const char* style : {"LINE:DASH;", "LINE:DOT;", "BLOCK"}) {
    TestPass p;
    QString body = "TYPE:PIPE;LEN:10;WHITESPACE:3;" + kStart;
    if (QLatin1String(style) != QLatin1String("BLOCK")) body += QLatin1String(style);
    p.walker.ctx.blockFirst = 0;  // block marking draws dotted
    p.walker.ctx.blockLast = QLatin1String(style) == QLatin1String("BLOCK") ? 1 : -1;
    p.draw({obj(body), obj("TYPE:PIPE;LEN:1;")});
    PenStyle current = PenStyle::Solid;
    std::vector<PenStyle> lineStyles;
    for (const RecordedOp& op : p.surface.ops()) {
      // Tracks the style of the most recent pen so each of the first two lines can be matched to
      // the pen it was drawn with.
      if (op.kind == RecordedOp::Kind::Pen) current = PenStyle(op.style);
      if (op.kind == RecordedOp::Kind::Line && lineStyles.size() < 2) lineStyles.push_back(current);
    }
    ASSERT_EQ(lineStyles.size(), 2u) << style;
    EXPECT_EQ(lineStyles[0], PenStyle::Solid) << style << ": the band";
    EXPECT_NE(lineStyles[1], PenStyle::Solid) << style << ": the pipe";
  }
}

// At grid unit 1, the pipe's end would be 102000000, beyond Walker::kCoordinateLimit. The same
// clamped end must appear as the segment end, the recorded exit point and the hit box's right
// edge.
TEST(Pipe, EndBeyondTheCoordinateBoundIsOneValueForLineBoxAndExit) {
  TestPass p(1);
  p.draw({obj("TYPE:PIPE;XPOS:99000000;YPOS:10;LEN:3000000;")});
  const QPoint bounded(Walker::kCoordinateLimit, 10);
  EXPECT_EQ(p.segments().back().second, bounded);
  EXPECT_EQ(p.points().back(), bounded);
  EXPECT_EQ(p.box(0).max.x(), Walker::kCoordinateLimit);
}

// The pipe ends at (96, 160), so each dot is drawn 4 px around that point. Its hit box reaches 8
// px around it. The first dot takes BRUSHCOLOR RED and the second, which has no brush colour, is
// filled with kSilver.
TEST(Point, DrawsAFilledDotAndMarksTheSetPoint) {
  TestPass p;
  p.draw({obj("TYPE:PIPE;LEN:2;" + kStart), obj("TYPE:POINT;BRUSHCOLOR:RED;"), obj("TYPE:POINT;")});
  std::vector<TColor> fills;
  TColor brush = 0;
  for (const RecordedOp& op : p.surface.ops()) {
    if (op.kind == RecordedOp::Kind::Brush) brush = op.color;
    if (op.kind == RecordedOp::Kind::Ellipse) {
      fills.push_back(brush);
      EXPECT_EQ(op.a, QPoint(92, 156));
      EXPECT_EQ(op.b, QPoint(100, 164));
    }
  }
  // Fills are listed in drawing order, one per ellipse.
  EXPECT_EQ(fills, std::vector<TColor>({rgbColor(255, 0, 0), kSilver}));
  EXPECT_EQ(p.surface.brushColor(), kWhite);  // back to the paper colour
  EXPECT_EQ(p.box(1).min, QPoint(88, 152));
  EXPECT_EQ(p.box(1).max, QPoint(104, 168));
  EXPECT_EQ(p.points().back(), QPoint(96, 160));
}
