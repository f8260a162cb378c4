// What the equipment symbols draw: outlines in the turned and unturned
// directions, labels sized and placed by their text, and the pen and brush
// changes some symbols make. Values are worked out by hand from the symbol
// tables, in screen grid units from the start (see equipment_support.h).
#include <gtest/gtest.h>

#include "equipment_support.h"

using namespace equipment_test;

namespace {

// The grey used for the fan arrow and for the filter and sieve hatching.
constexpr TColor kGrey = rgbColor(0x80, 0x80, 0x80);

// Both ends go through at(), so the segment compares directly with the recorded pixel segments.
Segment seg(double x1, double y1, double x2, double y2) { return {at(x1, y1), at(x2, y2)}; }

// Consecutive segments through the given positions.
std::vector<Segment> polyline(std::initializer_list<std::pair<double, double>> ps) {
  // polyline({{3,-3},{6,0},{3,3}}) gives (3,-3)-(6,0) and (6,0)-(3,3). A list with fewer than two
  // points gives no segments.
  std::vector<Segment> out;
  // prev points into the initializer list, which lives for the whole call, so the pointer stays
  // valid across iterations.
  const std::pair<double, double>* prev = nullptr;
  for (const auto& p : ps) {
    if (prev) out.push_back(seg(prev->first, prev->second, p.first, p.second));
    prev = &p;
  }
  return out;
}

// Exact equality, so a segment drawn in the opposite direction does not match.
bool hasSegment(const TestPass& p, const Segment& s) {
  for (const Segment& t : p.segments())
    if (t == s) return true;
  return false;
}

TestPass drawOne(const QString& body) {
  TestPass p;
  // kStart is appended to the body, so every expectation is measured from the same start point.
  p.draw({obj(body + kStart)});
  return p;
}

// The expected anchor of a drawn text, and whether it is drawn turned.
struct TextAt {
  QPoint p;
  bool rotated;
};

// Checks the count first, then the anchor and rotated flag of each text in drawing order. `name`
// tags every failure.
void expectTexts(const TestPass& p, const std::vector<TextAt>& expected, const std::string& name) {
  const auto texts = p.texts();
  ASSERT_EQ(texts.size(), expected.size()) << name;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(str(texts[i].a), str(expected[i].p)) << name << " text " << i;
    EXPECT_EQ(texts[i].rotated, expected[i].rotated) << name << " text " << i;
  }
}

}  // namespace

// The round family draws one casing ellipse and a sign. The pump casing spans 6 units along its
// direction and 3 units to each side, so DIR:UP gives the box from (-3,-6) to (3,0).
TEST(EquipmentDrawing, RoundFamilyDrawsCasingAndSign) {
  struct Case {
    const char* body;
    std::string casing;
    std::vector<Segment> segments;
  };
  const Case cases[] = {
      {"TYPE:PUMP;DIR:RIGHT;", corners(at(0, -3), at(6, 3)), polyline({{3, -3}, {6, 0}, {3, 3}})},
      {"TYPE:PUMP;DIR:UP;", corners(at(-3, -6), at(3, 0)), polyline({{-3, -3}, {0, -6}, {3, -3}})},
      {"TYPE:PUMP;DIR:DOWN;", corners(at(-3, 0), at(3, 6)), polyline({{-3, 3}, {0, 6}, {3, 3}})},
      {"TYPE:COOLER;DIR:LEFT;", corners(at(-6, -3), at(0, 3)), polyline({{0, 0}, {-2, -1}, {-4, 1}, {-6, 0}})},
      {"TYPE:FAN;DIR:RIGHT;",
       corners(at(0, -3), at(6, 3)),
       {seg(1, -2.25, 5.75, -1), seg(1, 2.25, 5.75, 1), seg(2, -1, 3, 0), seg(3, 0, 2, 1), seg(3, 0, 4, 0)}},
      // Outside the right-hand run the blades start half a unit nearer.
      {"TYPE:FAN;DIR:DOWN;",
       corners(at(-3, 0), at(3, 6)),
       {seg(-2, 1, -1, 5.75), seg(2, 1, 1, 5.75), seg(-1, 2, 0, 3), seg(0, 3, 1, 2), seg(0, 3, 0, 4)}},
  };
  for (const Case& c : cases) {
    const TestPass p = drawOne(c.body);
    // Exactly one ellipse per symbol: the casing.
    const auto ellipses = p.ops(RecordedOp::Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u) << c.body;
    EXPECT_EQ(corners(ellipses[0]), c.casing) << c.body;
    // The whole segment list is compared as one string, so the drawing order counts as well as the
    // segments.
    EXPECT_EQ(str(p.segments()), str(c.segments)) << c.body;
  }
}

// With PEN:2 the blades use the object's pen width in black, while the arrow is drawn 6 wide in
// grey. The last pen operation must restore width 2, or whatever came next would be drawn thick
// and grey.
TEST(EquipmentDrawing, FanArrowIsThickAndGreyAndThePenWidthComesBack) {
  const TestPass p = drawOne("TYPE:FAN;PEN:2;");
  const auto lines = drawn(p, RecordedOp::Kind::Line);
  const Drawn* blade = lineFromTo(lines, at(1, -2.25), at(5.75, -1));
  const Drawn* arrow = lineFromTo(lines, at(3, 0), at(4, 0));
  ASSERT_TRUE(blade && arrow);
  EXPECT_EQ(blade->pen.width, 2);
  EXPECT_EQ(blade->pen.color, kBlack);
  EXPECT_EQ(arrow->pen.width, 6);
  EXPECT_EQ(arrow->pen.color, kGrey);
  EXPECT_EQ(p.ops(RecordedOp::Kind::Pen).back().width, 2);
}

// The first three lines are the sump, drawn 2 wide, and the fourth line, the pump's triangle, is
// back at width 1. The four ellipses are the pump and then the sensors, and each sensor has its
// own pen colour.
TEST(EquipmentDrawing, PumpSumpHasAThickSumpAndColouredSensors) {
  struct Case {
    const char* dir;
    std::vector<Segment> sump;
    std::vector<std::string> circles;  // pump, then orange, green, red sensors
  };
  const Case cases[] = {
      {"RIGHT",
       polyline({{0, -4}, {0, 4}, {8, 4}, {8, -4}}),
       {corners(at(2, -2), at(6, 2)), corners(at(0.5, -1.5), at(1.5, -0.5)), corners(at(0.5, 1.5), at(1.5, 2.5)),
        corners(at(0.5, -3.5), at(1.5, -2.5))}},
      {"DOWN",
       polyline({{-3, -1}, {5, -1}, {5, 7}, {-3, 7}}),
       {corners(at(-1, 1), at(3, 5)), corners(at(-0.5, -0.5), at(0.5, 0.5)), corners(at(2.5, -0.5), at(3.5, 0.5)),
        corners(at(-2.5, -0.5), at(-1.5, 0.5))}},
      {"UP",
       polyline({{-3, 1}, {5, 1}, {5, -7}, {-3, -7}}),
       {corners(at(-1, -5), at(3, -1)), corners(at(-0.5, -0.5), at(0.5, 0.5)), corners(at(2.5, -0.5), at(3.5, 0.5)),
        corners(at(-2.5, -0.5), at(-1.5, 0.5))}},
  };
  // The sensor pen colours in drawing order: orange, green, red.
  const TColor sensorColours[] = {rgbColor(0xFF, 0xA5, 0x00), rgbColor(0x00, 0x80, 0x00), rgbColor(0xFF, 0, 0)};
  for (const Case& c : cases) {
    const TestPass p = drawOne(QStringLiteral("TYPE:PUMPSUMP;DIR:%1;").arg(c.dir));
    const auto lines = drawn(p, RecordedOp::Kind::Line);
    ASSERT_GE(lines.size(), 3u) << c.dir;
    for (std::size_t i = 0; i < 3; ++i) {
      // Each of the first three recorded lines is matched against the next sump segment in turn.
      EXPECT_EQ(str({Segment(lines[i].op.a, lines[i].op.b)}), str({c.sump[i]})) << c.dir;
      EXPECT_EQ(lines[i].pen.width, 2) << c.dir;
    }
    EXPECT_EQ(lines[3].pen.width, 1) << c.dir;  // the pump's triangle
    const auto circles = drawn(p, RecordedOp::Kind::Ellipse);
    ASSERT_EQ(circles.size(), 4u) << c.dir;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(corners(circles[i].op), c.circles[i]) << c.dir << " " << i;
    // circles[0] is the pump, so the sensor colours start at index 1.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(circles[i + 1].pen.color, sensorColours[i]) << c.dir;
  }
}

// Filter and sieve draw one hatched rectangle with a grey brush. The pump drawn after them must
// get a solid yellow casing, which shows that the clear brush is dropped when the filter ends.
TEST(EquipmentDrawing, FilterAndSieveAreHatchedAndLeaveTheBrushClear) {
  struct Case {
    const char* type;
    BrushStyle hatch;
    std::string box;
  };
  for (const Case& c : {Case{"FILTER", BrushStyle::BDiagonal, corners(at(0, -3), at(6, 3))},
                        Case{"SIEVE", BrushStyle::DiagCross, corners(at(0, -1), at(8, 1))}}) {
    TestPass p;
    p.draw({obj(QStringLiteral("TYPE:%1;").arg(c.type) + kStart), obj("TYPE:PUMP;BACKGROUND:YELLOW;")});
    const auto rects = drawn(p, RecordedOp::Kind::Rect);
    ASSERT_EQ(rects.size(), 1u) << c.type;
    EXPECT_EQ(corners(rects[0].op), c.box) << c.type;
    EXPECT_EQ(rects[0].brush.style, int(c.hatch)) << c.type;
    EXPECT_EQ(rects[0].brush.color, kGrey) << c.type;
    // The pump after it is filled with its background colour: the clear
    // brush the filter leaves behind ends with the filter.
    const auto casing = drawn(p, RecordedOp::Kind::Ellipse);
    ASSERT_EQ(casing.size(), 1u) << c.type;
    EXPECT_EQ(casing[0].brush.style, int(BrushStyle::Solid)) << c.type;
    EXPECT_EQ(casing[0].brush.color, ColorByName(u"YELLOW")) << c.type;
  }
}

// The pump comes first here, and the filter leaves the clear brush at the end of the pass. The
// redraw must still start the pump with a solid brush, so no brush carries over between passes.
TEST(EquipmentDrawing, TheClearBrushOfAFilterDoesNotReachTheNextPass) {
  TestPass p;
  p.draw({obj("TYPE:PUMP;" + kStart), obj("TYPE:FILTER;")});
  EXPECT_EQ(drawn(p, RecordedOp::Kind::Ellipse)[0].brush.style, int(BrushStyle::Solid));
  p.redraw();
  EXPECT_EQ(drawn(p, RecordedOp::Kind::Ellipse)[0].brush.style, int(BrushStyle::Solid));
}

// For RIGHT, the filter label is centred on x 104 and sits 2 pixels below y 184. On vertical runs
// the label is turned, placed at the run's x, and shifted by half the text width along the run to
// centre it.
TEST(EquipmentDrawing, FilterAndSieveLabelsBesideVerticalRuns) {
  TestPass probe;
  const int wl = textWidth(probe, "TK01");
  struct Case {
    const char* body;
    TextAt label;
  };
  const Case cases[] = {
      {"TYPE:FILTER;DIR:RIGHT;", {{104 - wl / 2, 184 + 2}, false}},
      {"TYPE:FILTER;DIR:LEFT;", {{56 - wl / 2, 184 + 2}, false}},
      {"TYPE:FILTER;DIR:DOWN;", {{104, 184 + 2 + wl / 2}, true}},
      {"TYPE:FILTER;DIR:UP;", {{104, 136 + 2 + wl / 2}, true}},
      {"TYPE:SIEVE;DIR:RIGHT;", {{112 - wl / 2, 168 + 2}, false}},
      {"TYPE:SIEVE;DIR:DOWN;", {{88, 192 + 2 + wl / 2}, true}},
      {"TYPE:SIEVE;DIR:UP;", {{88, 128 + 2 + wl / 2}, true}},
  };
  for (const Case& c : cases) {
    // All cases use PEN:2, and the expected positions are the same as they would be at any pen
    // width.
    const TestPass p = drawOne(QString::fromLatin1(c.body) + "PEN:2;TEXT:TK01;");
    expectTexts(p, {c.label}, c.body);
  }
}

// The UV filter draws one rectangle (the tube), two rings (outer, then inner), and two texts. "UV"
// is centred vertically on its point, and the label is turned on vertical runs.
TEST(EquipmentDrawing, UvFilterTubeRingsAndTexts) {
  TestPass probe;
  const int wl = textWidth(probe, "TK01");
  const int ht = textHeight(probe, "TK01");
  struct Case {
    const char* dir;
    std::string tube, outer, inner;
    std::vector<TextAt> texts;  // "UV", then the label
  };
  const Case cases[] = {
      {"RIGHT",
       corners(at(0, -1), at(8, 1)),
       corners(at(1, -3), at(7, 3)),
       corners(at(2, -2), at(6, 2)),
       {{{104, 160 - ht / 2}, false}, {{112 - wl / 2, 184}, false}}},
      {"LEFT",
       corners(at(-8, -1), at(0, 1)),
       corners(at(-7, -3), at(-1, 3)),
       corners(at(-6, -2), at(-2, 2)),
       {{{40, 160 - ht / 2}, false}, {{48 - wl / 2, 184}, false}}},
      {"DOWN",
       corners(at(-1, -1), at(1, 7)),
       corners(at(-3, 0), at(3, 6)),
       corners(at(-2, 1), at(2, 5)),
       {{{72, 184 - ht / 2}, false}, {{88 + 1, 216 + wl / 2}, true}}},
      {"UP",
       corners(at(-1, -8), at(1, 0)),
       corners(at(-3, -7), at(3, -1)),
       corners(at(-2, -6), at(2, -2)),
       {{{72, 128 - ht / 2}, false}, {{88 + 1, 160 + wl / 2}, true}}},
  };
  for (const Case& c : cases) {
    const TestPass p = drawOne(QStringLiteral("TYPE:UVFILTER;TEXT:TK01;DIR:%1;").arg(c.dir));
    const auto rects = p.ops(RecordedOp::Kind::Rect);
    const auto ellipses = p.ops(RecordedOp::Kind::Ellipse);
    ASSERT_EQ(rects.size(), 1u) << c.dir;
    ASSERT_EQ(ellipses.size(), 2u) << c.dir;
    EXPECT_EQ(corners(rects[0]), c.tube) << c.dir;
    EXPECT_EQ(corners(ellipses[0]), c.outer) << c.dir;
    EXPECT_EQ(corners(ellipses[1]), c.inner) << c.dir;
    expectTexts(p, c.texts, c.dir);
    // The first text drawn must be the fixed "UV", before the label.
    EXPECT_EQ(p.texts()[0].text, QStringLiteral("UV"));
  }
}

// The band filter label is never turned. Going DOWN, the teeth are joined by (0,1)-(1,0) in place
// of the upright (1,1)-(1,0). LEFT is left out of the teeth check.
TEST(EquipmentDrawing, BandFilterKeepsItsTextHorizontalAndJoinsTheTeethGoingDown) {
  TestPass probe;
  const int ht = textHeight(probe, "TK01");  // "TK01" is four units wide
  struct Case {
    const char* dir;
    TextAt label;
    std::string roller;
    bool teethJoined;
  };
  const Case cases[] = {
      {"RIGHT", {at(1, 3) + QPoint(0, 1), false}, corners(at(5, -4), at(7, -2)), false},
      {"LEFT", {at(-5, 3) + QPoint(0, 1), false}, corners(at(-7, -4), at(-5, -2)), false},
      {"DOWN", {at(3, 4) - QPoint(0, ht / 2), false}, corners(at(5, -4), at(7, -2)), true},
      {"UP", {at(3, 4) - QPoint(0, ht / 2), false}, corners(at(5, -4), at(7, -2)), false},
  };
  for (const Case& c : cases) {
    const TestPass p = drawOne(QStringLiteral("TYPE:BANDFILTER;TEXT:TK01;DIR:%1;").arg(c.dir));
    expectTexts(p, {c.label}, c.dir);
    const auto ellipses = p.ops(RecordedOp::Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u) << c.dir;
    EXPECT_EQ(corners(ellipses[0]), c.roller) << c.dir;
    if (QLatin1StringView(c.dir) == QLatin1StringView("LEFT")) continue;
    EXPECT_EQ(hasSegment(p, seg(0, 1, 1, 0)), c.teethJoined) << c.dir;
    EXPECT_EQ(hasSegment(p, seg(1, 1, 1, 0)), !c.teethJoined) << c.dir;
  }
}

TEST(EquipmentDrawing, EquipmentBoxFitsItsTextAndRepeatsTheLabel) {
  TestPass probe;
  const QString label = QStringLiteral("TANK01"), remark = QStringLiteral("Sirkulasjon");
  const int wLabel = textWidth(probe, label);
  // Pixels to units: divide by 8, then add one if the result is odd, so the count is always even.
  // 44 px gives 5 and then 6; 48 px gives 6 and stays 6.
  auto units = [](int px) { return px / 8 + px / 8 % 2; };
  struct Case {
    const char* name;
    QString body;
    QString inside;
    int fontSize;
  };
  const Case cases[] = {
      {"label twice", "TEXT:TANK01;", label, 8},
      {"remark inside", "TEXT:TANK01;REMARK:" + remark + ";", remark, 8},
      {"larger text", "TEXT:TANK01;TEXTFONTSIZE:150;", label, 12},
      {"mirrored", "TEXT:TANK01;MIRRORED:1;", label, 8},
  };
  for (const Case& c : cases) {
    TestPass p;
    p.draw({obj("TYPE:EQUIPMENT;BACKGROUND:RED;" + c.body + kStart)});
    const int wInside = textWidth(p, c.inside, c.fontSize);
    // The box length comes from the width of the text drawn inside it: the remark when there is
    // one, otherwise the label.
    const int w = units(wInside);
    const int htInside = textHeight(p, c.inside, c.fontSize);
    const int wSecond = textWidth(p, label, c.fontSize);
    const auto rects = p.ops(RecordedOp::Kind::Rect);
    ASSERT_EQ(rects.size(), 1u) << c.name;
    // The box runs 4 + w units along the run and 3 units to each side. The inside text is centred
    // on x 2 + w/2.
    EXPECT_EQ(corners(rects[0]), corners(at(0, -3), at(4 + w, 3))) << c.name;
    const auto texts = drawn(p, RecordedOp::Kind::Text);
    ASSERT_EQ(texts.size(), 2u) << c.name;
    EXPECT_EQ(texts[0].op.text, c.inside) << c.name;
    EXPECT_EQ(str(texts[0].op.a), str(at(2 + w / 2.0, 0) - QPoint(wInside / 2, htInside / 2))) << c.name;
    // The inside text takes the object's background colour, RED, and the repeated label is drawn
    // white.
    EXPECT_EQ(texts[0].brush.color, ColorByName(u"RED")) << c.name;
    EXPECT_EQ(texts[1].op.text, label) << c.name;
    const bool above = c.body.contains("MIRRORED");
    // The repeated label is centred on x 4 + w/4. It sits one pixel below the box's lower edge at
    // y 3, or when mirrored, one pixel above y -5.
    const QPoint second = above ? at(4 + w / 4.0, -5) - QPoint(wSecond / 2, 1) : at(4 + w / 4.0, 3) + QPoint(-wSecond / 2, 1);
    EXPECT_EQ(str(texts[1].op.a), str(second)) << c.name;
    EXPECT_EQ(texts[1].brush.color, kWhite) << c.name;
    EXPECT_EQ(texts[0].font.width, c.fontSize) << c.name;
    EXPECT_EQ(texts[1].font.width, c.fontSize) << c.name;
    // The first recorded point is the middle of the box's top edge.
    EXPECT_EQ(p.points()[0], at(2 + w / 2.0, -3)) << c.name;
  }
  // A larger font makes a longer box.
  EXPECT_GT(units(textWidth(probe, label, 12)), units(wLabel));
}

// TEXTFONTSIZE:150 draws at width 12, as the "larger text" case also expects. After the symbol the
// last font operation must be back at 8.
TEST(EquipmentDrawing, EquipmentRestoresTheFontAndWritesAlongVerticalRuns) {
  TestPass probe;
  const QString label = QStringLiteral("TANK01");
  const int wl = textWidth(probe, label, 12);
  const int ht = textHeight(probe, label, 12);
  const int w = wl / 8 + wl / 8 % 2;
  const TestPass p = drawOne("TYPE:EQUIPMENT;DIR:DOWN;TEXTFONTSIZE:150;TEXT:" + label + ";");
  // Going down, the box turns: 3 units to each side of x 0, and 4 + w units along y.
  EXPECT_EQ(corners(p.ops(RecordedOp::Kind::Rect)[0]), corners(at(-3, 0), at(3, 4 + w)));
  expectTexts(p,
              {{at(0, 2 + w / 2.0) + QPoint(-ht / 2, wl / 2), true},
               {at(1 + w / 4.0, 6) + QPoint(0, 1 + wl / 2), true}},
              "down");
  EXPECT_EQ(p.ops(RecordedOp::Kind::Font).back().width, 8);
}

TEST(EquipmentDrawing, ExchangerOutlinesAndFlows) {
  struct Case {
    const char* type;
    const char* dir;
    std::string outline;
    int outlinePen;
    std::vector<Segment> flows;
  };
  // The right-hand exchanger draws two flows that cross between x 1 and x 5, from one side at y 0
  // to the other at y -8.
  const std::vector<Segment> crossRight = [] {
    auto a = polyline({{0, 0}, {1, 0}, {5, -8}, {6, -8}});
    const auto b = polyline({{0, -8}, {1, -8}, {5, 0}, {6, 0}});
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }();
  // Appends b to a copy of a, keeping the order in which the two flows are drawn.
  auto join = [](std::vector<Segment> a, const std::vector<Segment>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"EXCHANGER", "RIGHT", corners(at(0, -10), at(6, 2)), 1, crossRight},
      {"EXCHANGER", "LEFT", corners(at(-6, -10), at(0, 2)), 1,
       join(polyline({{0, 0}, {-1, 0}, {-5, -8}, {-6, -8}}), polyline({{0, -8}, {-1, -8}, {-5, 0}, {-6, 0}}))},
      {"EXCHANGER", "DOWN", corners(at(-4, -6), at(2, 6)), 1,
       join(polyline({{0, 0}, {0, 1}, {-4, 1}, {-4, 2}}), polyline({{-4, -4}, {-4, -3}, {0, 5}, {0, 6}}))},
      // Upwards the outline spans the flows, from the start to the exit.
      {"EXCHANGER", "UP", corners(at(-4, -10), at(2, 0)), 1,
       join(polyline({{0, 0}, {0, -1}, {-4, -9}, {-4, -10}}), polyline({{-4, -4}, {-4, -5}, {0, -5}, {0, -6}}))},
      {"EXCHANGER2", "RIGHT", corners(at(0, -10), at(6, 2)), 3,
       join(polyline({{0, 0}, {1, 0}, {4, -2}, {4, -6}, {1, -8}, {0, -8}}),
            polyline({{6, 0}, {5, 0}, {2, -2}, {2, -6}, {5, -8}, {6, -8}}))},
      {"EXCHANGER2", "UP", corners(at(-4, -10), at(2, 0)), 3,
       join(polyline({{0, 0}, {0, -1}, {-2, -4}, {-4, -6}, {-4, -5}, {-4, -4}}),
            polyline({{0, -6}, {0, -5}, {-2, -2}, {-2, -6}, {-4, -9}, {-4, -10}}))},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.type) + " " + c.dir;
    const TestPass p = drawOne(QStringLiteral("TYPE:%1;DIR:%2;").arg(c.type, c.dir));
    const auto rects = drawn(p, RecordedOp::Kind::Rect);
    ASSERT_EQ(rects.size(), 1u) << name;
    EXPECT_EQ(corners(rects[0].op), c.outline) << name;
    // The outline pen is 1 wide for EXCHANGER and 3 wide for EXCHANGER2, while every flow line
    // stays 1 wide.
    EXPECT_EQ(rects[0].pen.width, c.outlinePen) << name;
    EXPECT_EQ(str(p.segments()), str(c.flows)) << name;
    for (const Drawn& line : drawn(p, RecordedOp::Kind::Line)) EXPECT_EQ(line.pen.width, 1) << name;
  }
}

// Two round rectangles with corner size (32,32), and one ellipse. UP draws the same rectangle as
// RIGHT, so the vertical figure is not turned, while LEFT mirrors it to negative x.
TEST(EquipmentDrawing, HeatPumpPensAndTheUnturnedVerticalFigure) {
  const TestPass p = drawOne("TYPE:HEATPUMP;PEN:2;");
  const auto rr = p.ops(RecordedOp::Kind::RoundRect);
  ASSERT_EQ(rr.size(), 2u);
  EXPECT_EQ(corners(rr[0]), corners(at(0, -2), at(14, 2)));
  EXPECT_EQ(corners(rr[1]), corners(at(0, -7), at(14, -3)));
  EXPECT_EQ(rr[0].c, QPoint(32, 32));
  EXPECT_EQ(corners(p.ops(RecordedOp::Kind::Ellipse)[0]), corners(at(2, -4.5), at(6, -0.5)));
  struct Stroke {
    Segment s;
    int width;
    PenStyle style;
  };
  const Stroke strokes[] = {
      {seg(2.5, -3.5, 3, -1), 2, PenStyle::Solid}, {seg(5.5, -3.5, 5, -1), 2, PenStyle::Solid},
      {seg(11, -6, 11, 1), 4, PenStyle::Solid},    {seg(11, 1, 5, 1), 1, PenStyle::Solid},
      {seg(11, 0, 5, 0), 1, PenStyle::Solid},      {seg(11, -6, 5, -6), 1, PenStyle::Dot},
      {seg(11, -5, 5, -5), 1, PenStyle::Dot},
  };
  const auto lines = drawn(p, RecordedOp::Kind::Line);
  ASSERT_EQ(lines.size(), std::size(strokes));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(str({Segment(lines[i].op.a, lines[i].op.b)}), str({strokes[i].s})) << i;
    EXPECT_EQ(lines[i].pen.width, strokes[i].width) << i;
    EXPECT_EQ(lines[i].pen.style, int(strokes[i].style)) << i;
  }
  // The pen must end at the object's width of 2, solid, not at the last dotted width-1 pen.
  const RecordedOp lastPen = p.ops(RecordedOp::Kind::Pen).back();
  EXPECT_EQ(lastPen.width, 2);
  EXPECT_EQ(lastPen.style, int(PenStyle::Solid));

  const TestPass left = drawOne("TYPE:HEATPUMP;DIR:LEFT;");
  EXPECT_EQ(corners(left.ops(RecordedOp::Kind::RoundRect)[0]), corners(at(-14, -2), at(0, 2)));
  const TestPass up = drawOne("TYPE:HEATPUMP;DIR:UP;");
  EXPECT_EQ(corners(up.ops(RecordedOp::Kind::RoundRect)[0]), corners(at(0, -2), at(14, 2)));
}

// The outline follows the direction, but the "EL" text is never turned. The label is turned only
// on the vertical runs. Every direction draws exactly seven segments.
TEST(EquipmentDrawing, ElBoilerMovesWithoutTurning) {
  TestPass probe;
  const int wl = textWidth(probe, "TK01");
  struct Case {
    const char* dir;
    std::string outline;
    Segment firstElementStroke;
    QPoint el;
    TextAt label;
  };
  const Case cases[] = {
      {"RIGHT", corners(at(0, -4), at(8, 7)), seg(2, -2, 3, -1), at(3, 1), {at(4, 7) + QPoint(-wl / 2, 1), false}},
      {"LEFT", corners(at(-8, -4), at(0, 7)), seg(-2, -2, -3, -1), at(-5, 1),
       {at(-4, 7) + QPoint(-wl / 2, 1), false}},
      {"DOWN", corners(at(-4, 0), at(4, 11)), seg(-2, 2, -1, 3), at(-1, 5), {at(4, 5) + QPoint(1, wl / 2), true}},
      {"UP", corners(at(-4, -11), at(4, 0)), seg(-2, -9, -1, -8), at(-1, -6), {at(4, -6) + QPoint(1, wl / 2), true}},
  };
  for (const Case& c : cases) {
    const TestPass p = drawOne(QStringLiteral("TYPE:EL-BOILER;TEXT:TK01;DIR:%1;").arg(c.dir));
    const auto rr = p.ops(RecordedOp::Kind::RoundRect);
    ASSERT_EQ(rr.size(), 1u) << c.dir;
    EXPECT_EQ(corners(rr[0]), c.outline) << c.dir;
    // The corner size of (8,8) does not depend on direction.
    EXPECT_EQ(rr[0].c, QPoint(8, 8)) << c.dir;
    ASSERT_EQ(p.segments().size(), 7u) << c.dir;
    EXPECT_EQ(str({p.segments()[0]}), str({c.firstElementStroke})) << c.dir;
    expectTexts(p, {{c.el, false}, c.label}, c.dir);
    EXPECT_EQ(p.texts()[0].text, QStringLiteral("EL")) << c.dir;
  }
}

// RIGHT and UP draw the same rim outline, and only the label differs: it is turned for UP. DOWN
// moves the outline 3 units left and 1 unit down and turns the label beside it.
TEST(EquipmentDrawing, TubRimsAndLabels) {
  TestPass probe;
  const int wl = textWidth(probe, "TK01");
  struct Case {
    const char* dir;
    std::vector<Segment> outline;
    TextAt label;
  };
  const Case cases[] = {
      {"RIGHT", polyline({{-1, -8}, {0, -8}, {0, 2}, {6, 2}, {6, -8}, {7, -8}}),
       {at(3, 2) + QPoint(-wl / 2, 4), false}},
      {"UP", polyline({{-1, -8}, {0, -8}, {0, 2}, {6, 2}, {6, -8}, {7, -8}}), {at(3, 2) + QPoint(0, 4 + wl / 2), true}},
      {"DOWN", polyline({{-4, -1}, {-3, -1}, {-3, 9}, {3, 9}, {3, -1}, {4, -1}}), {at(-4, 4) + QPoint(0, wl / 2), true}},
  };
  for (const Case& c : cases) {
    const TestPass p = drawOne(QStringLiteral("TYPE:TUB;PEN:2;TEXT:TK01;DIR:%1;").arg(c.dir));
    EXPECT_EQ(str(p.segments()), str(c.outline)) << c.dir;
    expectTexts(p, {c.label}, c.dir);
  }
}

// The tank's corner size is (32,24) in every direction. The label is centred in the tank when
// horizontal, and turned near the centre on vertical runs.
TEST(EquipmentDrawing, TankLabelSitsInsideInEveryDirection) {
  TestPass probe;
  const QString label = QStringLiteral("TANK01");  // six units
  const int wl = textWidth(probe, label);
  const int ht = textHeight(probe, label);
  struct Case {
    const char* dir;
    std::string outline;
    TextAt label;
  };
  const Case cases[] = {
      {"RIGHT", corners(at(0, -8), at(10, 3)), {at(5, 0) - QPoint(wl / 2, ht / 2), false}},
      {"LEFT", corners(at(-10, -8), at(0, 3)), {at(-5, 0) - QPoint(wl / 2, ht / 2), false}},
      {"DOWN", corners(at(-5, 0), at(5, 11)), {at(-1, 6) + QPoint(0, wl / 2 - ht / 2), true}},
      {"UP", corners(at(-5, -11), at(5, 0)), {at(-1, -5) + QPoint(0, wl / 2 - ht / 2), true}},
  };
  for (const Case& c : cases) {
    const TestPass p = drawOne(QStringLiteral("TYPE:TANK;TEXT:%1;DIR:%2;").arg(label, c.dir));
    const auto rr = p.ops(RecordedOp::Kind::RoundRect);
    ASSERT_EQ(rr.size(), 1u) << c.dir;
    EXPECT_EQ(corners(rr[0]), c.outline) << c.dir;
    EXPECT_EQ(rr[0].c, QPoint(32, 24)) << c.dir;
    expectTexts(p, {c.label}, c.dir);
  }
}

// With PEN:2 the floor and wall are drawn 2 wide, and the water line is dashed at width 1. The pen
// must end at width 2, solid.
TEST(EquipmentDrawing, FishTankWaterLineAndLabel) {
  const TestPass p = drawOne("TYPE:FISHTANK;PEN:2;TEXT:TK01;DIR:UP;");
  const auto lines = drawn(p, RecordedOp::Kind::Line);
  const Drawn* floor = lineFromTo(lines, at(12, 10), at(15, 9));
  const Drawn* wall = lineFromTo(lines, at(-3, 9), at(-3, 0));
  const Drawn* water = lineFromTo(lines, at(-3, 1), at(27, 1));
  ASSERT_TRUE(floor && wall && water);
  EXPECT_EQ(floor->pen.width, 2);
  EXPECT_EQ(wall->pen.width, 2);
  EXPECT_EQ(water->pen.width, 1);
  EXPECT_EQ(water->pen.style, int(PenStyle::Dash));
  const RecordedOp lastPen = p.ops(RecordedOp::Kind::Pen).back();
  EXPECT_EQ(lastPen.width, 2);
  EXPECT_EQ(lastPen.style, int(PenStyle::Solid));
  // The label at (10,3) is not turned, even going UP.
  expectTexts(p, {{at(10, 3), false}}, "fishtank");  // "TK01" is four units wide
}

// The cone outline is the same for RIGHT and UP. Its seven points close the shape back at (-3,13),
// giving six segments. The label is centred one pixel below the base at y 13.
TEST(EquipmentDrawing, ConeStandsBelowTheStart) {
  TestPass probe;
  const int wl = textWidth(probe, "TK01");
  const auto outline = polyline({{-3, 13}, {3, 13}, {3, 10}, {1, 0}, {-1, 0}, {-3, 10}, {-3, 13}});
  for (const char* d : {"RIGHT", "UP"}) {
    const TestPass p = drawOne(QStringLiteral("TYPE:CONE;TEXT:TK01;DIR:%1;").arg(d));
    EXPECT_EQ(str(p.segments()), str(outline)) << d;
  }
  expectTexts(drawOne("TYPE:CONE;TEXT:TK01;"), {{at(0, 13) + QPoint(-wl / 2, 1), false}}, "cone");
}

// m is 1 for RIGHT and -1 otherwise, and it mirrors every x in the checks. Bubbles are the
// ellipses whose corner difference is (4m,4). Their centres must lie on an 8-pixel grid, with five
// x positions and three y positions: fifteen in all.
TEST(EquipmentDrawing, ColumnsHaveBubblesAndDottedLevelsAndMirrorOutsideTheRightHandRun) {
  struct Case {
    const char* type;
    const char* dir;
    Segment firstStroke;
    int boxes;
  };
  const Case cases[] = {
      {"DEGASSER", "RIGHT", seg(-1, 9, 5, 9), 2},
      {"DEGASSER", "LEFT", seg(1, 9, -5, 9), 2},
      {"DEGASSER", "DOWN", seg(1, 9, -5, 9), 2},
      {"AERATOR", "RIGHT", seg(-1, 9, 5, 9), 1},
      {"AERATOR", "UP", seg(1, 9, -5, 9), 1},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.type) + " " + c.dir;
    const TestPass p = drawOne(QStringLiteral("TYPE:%1;PEN:3;DIR:%2;").arg(c.type, c.dir));
    ASSERT_FALSE(p.segments().empty()) << name;
    EXPECT_EQ(str({p.segments()[0]}), str({c.firstStroke})) << name;
    const int m = QLatin1StringView(c.dir) == QLatin1StringView("RIGHT") ? 1 : -1;
    int bubbles = 0;
    for (const RecordedOp& e : p.ops(RecordedOp::Kind::Ellipse)) {
      if (e.b - e.a != QPoint(4 * m, 4)) continue;
      const QPoint centre = (e.a + e.b) / 2 - at(0, 0);
      EXPECT_TRUE(centre.x() * m >= 0 && centre.x() * m <= 32 && centre.x() % 8 == 0) << name;
      EXPECT_TRUE(centre.y() >= 24 && centre.y() <= 40 && centre.y() % 8 == 0) << name;
      ++bubbles;
    }
    EXPECT_EQ(bubbles, 15) << name;
    const auto lines = drawn(p, RecordedOp::Kind::Line);
    // The dotted level line runs from x -1 to x 5 at y 2, mirrored by m.
    const Drawn* level = lineFromTo(lines, at(-1 * m, 2), at(5 * m, 2));
    ASSERT_TRUE(level) << name;
    EXPECT_EQ(level->pen.width, 1) << name;
    EXPECT_EQ(level->pen.style, int(PenStyle::Dot)) << name;
    // The pen must end at the object's width of 3, solid, after the dotted level line.
    EXPECT_EQ(p.ops(RecordedOp::Kind::Pen).back().width, 3) << name;
    EXPECT_EQ(p.ops(RecordedOp::Kind::Pen).back().style, int(PenStyle::Solid)) << name;
    int boxes = 0;
    for (const RecordedHitBox& b : p.walker.passHitBoxes()) boxes += b.line == 0;
    EXPECT_EQ(boxes, c.boxes) << name;
  }
  const TestPass left = drawOne("TYPE:DEGASSER;DIR:LEFT;");
  const auto rects = left.ops(RecordedOp::Kind::Rect);
  ASSERT_EQ(rects.size(), 1u);
  // The vent rectangle is mirrored for LEFT, so it lies at negative x.
  EXPECT_EQ(corners(rects[0]), corners(at(-5.5, -8), at(-3.5, -7)));  // the vent
}

// For RIGHT the bed starts at x 0. Otherwise it starts at x -19, behind the start. It is 20 units
// long and 8 units high, with dotted layers at y -1 and y 3 and 57 dots of 4 by 4 pixels. The
// label is centred under it and turned going DOWN.
TEST(EquipmentDrawing, BioFilterBedLiesBehindTheStartOutsideTheRightHandRun) {
  TestPass probe;
  const int wl = textWidth(probe, "TK01");
  struct Case {
    const char* dir;
    double x0;
    TextAt label;
  };
  const Case cases[] = {
      {"RIGHT", 0, {at(10, 5) + QPoint(-wl / 2, 1), false}},
      {"LEFT", -19, {at(-9, 5) + QPoint(-wl / 2, 1), false}},
      {"DOWN", -19, {at(-9, 5) + QPoint(0, 1 + wl / 2), true}},
  };
  for (const Case& c : cases) {
    const TestPass p = drawOne(QStringLiteral("TYPE:BIOFILTER;TEXT:TK01;DIR:%1;").arg(c.dir));
    const auto rects = p.ops(RecordedOp::Kind::Rect);
    ASSERT_EQ(rects.size(), 1u) << c.dir;
    EXPECT_EQ(corners(rects[0]), corners(at(c.x0, -3), at(c.x0 + 20, 5))) << c.dir;
    const auto lines = drawn(p, RecordedOp::Kind::Line);
    for (double y : {-1.0, 3.0}) {
      const Drawn* layer = lineFromTo(lines, at(c.x0, y), at(c.x0 + 20, y));
      ASSERT_TRUE(layer) << c.dir;
      EXPECT_EQ(layer->pen.style, int(PenStyle::Dot)) << c.dir;
    }
    int dots = 0;
    for (const RecordedOp& e : p.ops(RecordedOp::Kind::Ellipse)) dots += e.b - e.a == QPoint(4, 4);
    EXPECT_EQ(dots, 57) << c.dir;
    expectTexts(p, {c.label}, c.dir);
  }
}

// The mixer's rectangle is the same in every direction. Going DOWN, the vane (1,0)-(5,0) replaces
// (3,3)-(5,0), and every direction draws five segments.
TEST(EquipmentDrawing, MixerJoinsTwoVanesGoingDown) {
  for (const char* d : {"RIGHT", "LEFT", "DOWN", "UP"}) {
    const TestPass p = drawOne(QStringLiteral("TYPE:MIXER;DIR:%1;").arg(d));
    EXPECT_EQ(corners(p.ops(RecordedOp::Kind::Rect)[0]), corners(at(-1, -3), at(9, 3))) << d;
    const bool down = QLatin1StringView(d) == QLatin1StringView("DOWN");
    EXPECT_EQ(hasSegment(p, seg(1, 0, 5, 0)), down) << d;
    EXPECT_EQ(hasSegment(p, seg(3, 3, 5, 0)), !down) << d;
    EXPECT_EQ(p.segments().size(), 5u) << d;
  }
}
