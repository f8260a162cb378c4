/*
 * Tests how single in-line fittings are drawn when placed alone at the fixed start that at()
 * appends. Each case lists an object body and its expected segments, points and hit box in screen
 * grid units, which the fittings_units helpers read back from the recorded drawing. The right-hand
 * table is the reference, and the other directions and MIRRORED variants are checked against it.
 * Two further tests check that the compensator puts its pen back after its dotted centre line, and
 * where each label is anchored and whether it is turned.
 */
#include <gtest/gtest.h>

#include "render/fittings_units.h"

using namespace fittings;

namespace {

// One object drawn alone: its lines, its points (the exit last) and its box,
// in screen grid units from its start.
struct InLineCase {
  const char* body;
  std::vector<Seg> lines;
  std::vector<Pt> points;  // intermediate points, then the exit
  Seg box;
};

// Uses EXPECT rather than ASSERT so that a wrong line list still reports the points and box;
// SCOPED_TRACE tags every failure with the body, so a failing entry in a table loop can be
// identified.
void expectDrawn(const InLineCase& c) {
  SCOPED_TRACE(c.body);
  TestPass p;
  p.draw({at(QString::fromLatin1(c.body))});
  EXPECT_EQ(segments(p), c.lines);
  EXPECT_EQ(points(p), c.points);
  EXPECT_EQ(box(p), c.box);
}

// Six units along the run and three either side of the line; most six-unit fittings share it even
// when their figure is narrower.
const Seg kSquare6 = {{0, -3}, {6, 3}};

}  // namespace

TEST(InLineFittings, DrawTheirTableRowForTravelToTheRight) {
  // The exit is not always where the figure ends: ENDCAP stops drawing at x=2 but leaves the pen
  // at (6, 0), while BLINDFLANGE and THREADEDCAP leave it at (3, 0). MIRRORED flips ISOPIPE's
  // diagonal from (6, -3) to (6, 3) but keeps the same box.
  const InLineCase cases[] = {
      {"TYPE:ISOPIPE;", {{{0, 0}, {6, -3}}}, {{6, -3}}, {{1, -2}, {5, 2}}},
      {"TYPE:ISOPIPE;MIRRORED:1;", {{{0, 0}, {6, 3}}}, {{6, 3}}, {{1, -2}, {5, 2}}},
      {"TYPE:COMPENSATOR;",
       {{{0, -2}, {0, 2}}, {{6, -2}, {6, 2}}, {{1, -1}, {1, 1}}, {{2, -1}, {2, 1}}, {{3, -1}, {3, 1}},
        {{4, -1}, {4, 1}}, {{5, -1}, {5, 1}}, {{0, 0}, {6, 0}}},
       {{6, 0}},
       {{0, -2}, {6, 2}}},
      {"TYPE:FLANGE;",
       {{{0, 0}, {2, 0}}, {{3, 0}, {6, 0}}, {{2, -1}, {2, 1}}, {{3, -1}, {3, 1}}},
       {{6, 0}},
       kSquare6},
      {"TYPE:BLINDFLANGE;", {{{0, 0}, {2, 0}}, {{2, -1}, {2, 1}}, {{3, -1}, {3, 1}}}, {{3, 0}}, kSquare6},
      {"TYPE:THREADEDCAP;",
       {{{0, 0}, {2, 0}}, {{2, 0}, {2, -1}}, {{2, -1}, {3, -1}}, {{2, -1}, {2, 1}}, {{2, 1}, {3, 1}}},
       {{3, 0}},
       kSquare6},
      {"TYPE:ENDCAP;", {{{0, 0}, {2, 0}}, {{2, -1}, {2, 1}}}, {{6, 0}}, kSquare6},
      {"TYPE:ENDCAP;MIRRORED:1;", {{{6, 0}, {4, 0}}, {{4, -1}, {4, 1}}}, {{6, 0}}, kSquare6},
      {"TYPE:REDUCTION;",
       {{{0, -2}, {0, 2}}, {{0, 2}, {6, 1}}, {{6, 1}, {6, -1}}, {{6, -1}, {0, -2}}},
       {{6, 0}},
       kSquare6},
      {"TYPE:REDUCTION;MIRRORED:1;",
       {{{0, -1}, {0, 1}}, {{0, 1}, {6, 2}}, {{6, 2}, {6, -2}}, {{6, -2}, {0, -1}}},
       {{6, 0}},
       kSquare6},
      {"TYPE:REDUCTION-R;",
       {{{0, -1}, {0, 2}}, {{0, 2}, {6, 1}}, {{6, 1}, {6, -1}}, {{6, -1}, {0, -1}}},
       {{6, 0}},
       kSquare6},
      {"TYPE:REDUCTION-R;MIRRORED:1;",
       {{{0, -1}, {0, 1}}, {{0, 1}, {6, 2}}, {{6, 2}, {6, -1}}, {{6, -1}, {0, -1}}},
       {{6, 0}},
       kSquare6},
      {"TYPE:SHORTREDUCTION;",
       {{{0, -2}, {0, 2}}, {{0, 2}, {3, 1}}, {{3, 1}, {3, -1}}, {{3, -1}, {0, -2}}},
       {{3, 0}},
       {{0, -3}, {3, 3}}},
      {"TYPE:SHORTREDUCTION;MIRRORED:1;",
       {{{0, -1}, {0, 1}}, {{0, 1}, {3, 2}}, {{3, 2}, {3, -2}}, {{3, -2}, {0, -1}}},
       {{3, 0}},
       {{0, -3}, {3, 3}}},
      {"TYPE:STRAINER;", {{{0, 0}, {6, 0}}, {{3, 0}, {5, 2}}, {{4, 3}, {6, 1}}}, {{6, 0}}, kSquare6},
      {"TYPE:INJECTOR;",
       {{{0, 0}, {1, 0}}, {{1, 0}, {2, -1}}, {{2, -1}, {4, -1}}, {{4, -1}, {5, 0}}, {{5, 0}, {6, 0}},
        {{1, 0}, {2, 1}}, {{2, 1}, {4, 1}}, {{4, 1}, {5, 0}}, {{3, -2}, {3, 0}}, {{3, 0}, {4, 0}}},
       {{3, -2}, {6, 0}},
       kSquare6},
      // Mirrored, the feed comes from below but the recorded point stays above.
      {"TYPE:INJECTOR;MIRRORED:1;",
       {{{0, 0}, {1, 0}}, {{1, 0}, {2, -1}}, {{2, -1}, {4, -1}}, {{4, -1}, {5, 0}}, {{5, 0}, {6, 0}},
        {{1, 0}, {2, 1}}, {{2, 1}, {4, 1}}, {{4, 1}, {5, 0}}, {{3, 2}, {3, 0}}, {{3, 0}, {4, 0}}},
       {{3, -2}, {6, 0}},
       kSquare6},
      {"TYPE:FLOWMETER;", {{{0, -2}, {0, 2}}, {{6, 2}, {6, -2}}}, {{3, -1}, {3, 1}, {6, 0}}, kSquare6},
      {"TYPE:ARROW;", {{{0, 0}, {6, 0}}, {{3, -1}, {4, 0}}, {{4, 0}, {3, 1}}}, {{6, 0}}, kSquare6},
      {"TYPE:ARROW-R;", {{{0, 0}, {6, 0}}, {{4, -1}, {3, 0}}, {{3, 0}, {4, 1}}}, {{6, 0}}, kSquare6},
  };
  // Every case runs even after an earlier one fails, because expectDrawn never aborts.
  for (const InLineCase& c : cases) expectDrawn(c);
}

// Left is the mirror image of right, up a quarter turn counter-clockwise,
// down the mirror image of up: (u, v) lies at (-u, v), (v, -u) and (v, u).
TEST(InLineFittings, TurnWithTheRunInTheOtherDirections) {
  // Worked example with REDUCTION-R's line (0, 2)→(6, 1): left gives (0, 2)→(-6, 1), up gives (2,
  // 0)→(1, -6), down gives (2, 0)→(1, 6). Boxes turn the same way, so kSquare6 becomes {(-3, 0),
  // (3, 6)} downward.
  const InLineCase cases[] = {
      {"TYPE:REDUCTION-R;DIR:LEFT;",
       {{{0, -1}, {0, 2}}, {{0, 2}, {-6, 1}}, {{-6, 1}, {-6, -1}}, {{-6, -1}, {0, -1}}},
       {{-6, 0}},
       {{-6, -3}, {0, 3}}},
      {"TYPE:REDUCTION-R;DIR:DOWN;",
       {{{-1, 0}, {2, 0}}, {{2, 0}, {1, 6}}, {{1, 6}, {-1, 6}}, {{-1, 6}, {-1, 0}}},
       {{0, 6}},
       {{-3, 0}, {3, 6}}},
      {"TYPE:REDUCTION-R;DIR:UP;",
       {{{-1, 0}, {2, 0}}, {{2, 0}, {1, -6}}, {{1, -6}, {-1, -6}}, {{-1, -6}, {-1, 0}}},
       {{0, -6}},
       {{-3, -6}, {3, 0}}},
      {"TYPE:REDUCTION-R;DIR:DOWN;MIRRORED:1;",
       {{{-1, 0}, {1, 0}}, {{1, 0}, {2, 6}}, {{2, 6}, {-1, 6}}, {{-1, 6}, {-1, 0}}},
       {{0, 6}},
       {{-3, 0}, {3, 6}}},
      {"TYPE:ISOPIPE;DIR:LEFT;", {{{0, 0}, {-6, -3}}}, {{-6, -3}}, {{-5, -2}, {-1, 2}}},
      {"TYPE:ISOPIPE;DIR:UP;", {{{0, 0}, {-3, -6}}}, {{-3, -6}}, {{-2, -5}, {2, -1}}},
      {"TYPE:ISOPIPE;DIR:DOWN;", {{{0, 0}, {-3, 6}}}, {{-3, 6}}, {{-2, 1}, {2, 5}}},
      {"TYPE:ISOPIPE;DIR:DOWN;MIRRORED:1;", {{{0, 0}, {3, 6}}}, {{3, 6}}, {{-2, 1}, {2, 5}}},
      {"TYPE:FLANGE;DIR:UP;",
       {{{0, 0}, {0, -2}}, {{0, -3}, {0, -6}}, {{-1, -2}, {1, -2}}, {{-1, -3}, {1, -3}}},
       {{0, -6}},
       {{-3, -6}, {3, 0}}},
      {"TYPE:BLINDFLANGE;DIR:DOWN;", {{{0, 0}, {0, 2}}, {{-1, 2}, {1, 2}}, {{-1, 3}, {1, 3}}}, {{0, 3}}, {{-3, 0}, {3, 6}}},
      {"TYPE:THREADEDCAP;DIR:LEFT;",
       {{{0, 0}, {-2, 0}}, {{-2, 0}, {-2, -1}}, {{-2, -1}, {-3, -1}}, {{-2, -1}, {-2, 1}}, {{-2, 1}, {-3, 1}}},
       {{-3, 0}},
       {{-6, -3}, {0, 3}}},
      // Drawn to the left the compensator keeps the right-hand figure and the pen stays.
      {"TYPE:COMPENSATOR;DIR:LEFT;",
       {{{0, -2}, {0, 2}}, {{6, -2}, {6, 2}}, {{1, -1}, {1, 1}}, {{2, -1}, {2, 1}}, {{3, -1}, {3, 1}},
        {{4, -1}, {4, 1}}, {{5, -1}, {5, 1}}, {{0, 0}, {6, 0}}},
       {{0, 0}},
       {{0, -2}, {6, 2}}},
      {"TYPE:COMPENSATOR;DIR:DOWN;",
       {{{-2, 0}, {2, 0}}, {{-2, 6}, {2, 6}}, {{-1, 1}, {1, 1}}, {{-1, 2}, {1, 2}}, {{-1, 3}, {1, 3}},
        {{-1, 4}, {1, 4}}, {{-1, 5}, {1, 5}}, {{0, 0}, {0, 6}}},
       {{0, 6}},
       {{-2, 0}, {2, 6}}},
      {"TYPE:STRAINER;DIR:LEFT;", {{{0, 0}, {-6, 0}}, {{-3, 0}, {-5, 2}}, {{-4, 3}, {-6, 1}}}, {{-6, 0}}, {{-6, -3}, {0, 3}}},
      {"TYPE:STRAINER;DIR:UP;", {{{0, 0}, {0, -6}}, {{0, -3}, {2, -5}}, {{3, -4}, {1, -6}}}, {{0, -6}}, {{-3, -6}, {3, 0}}},
      // Downward the leg goes to the other side of the line.
      {"TYPE:STRAINER;DIR:DOWN;", {{{0, 0}, {0, 6}}, {{0, 3}, {-2, 5}}, {{-3, 4}, {-1, 6}}}, {{0, 6}}, {{-3, 0}, {3, 6}}},
      {"TYPE:INJECTOR;DIR:UP;",
       {{{0, 0}, {0, -1}}, {{0, -1}, {-1, -2}}, {{-1, -2}, {-1, -4}}, {{-1, -4}, {0, -5}}, {{0, -5}, {0, -6}},
        {{0, -1}, {1, -2}}, {{1, -2}, {1, -4}}, {{1, -4}, {0, -5}}, {{-2, -3}, {0, -3}}, {{0, -3}, {0, -4}}},
       {{-2, -3}, {0, -6}},
       {{-3, -6}, {3, 0}}},
      {"TYPE:INJECTOR;DIR:DOWN;MIRRORED:1;",
       {{{0, 0}, {0, 1}}, {{0, 1}, {-1, 2}}, {{-1, 2}, {-1, 4}}, {{-1, 4}, {0, 5}}, {{0, 5}, {0, 6}},
        {{0, 1}, {1, 2}}, {{1, 2}, {1, 4}}, {{1, 4}, {0, 5}}, {{2, 3}, {0, 3}}, {{0, 3}, {0, 4}}},
       {{-2, 3}, {0, 6}},
       {{-3, 0}, {3, 6}}},
      {"TYPE:FLOWMETER;DIR:DOWN;", {{{-2, 0}, {2, 0}}, {{2, 6}, {-2, 6}}}, {{-1, 3}, {1, 3}, {0, 6}}, {{-3, 0}, {3, 6}}},
      {"TYPE:ARROW;DIR:UP;", {{{0, 0}, {0, -6}}, {{-1, -3}, {0, -4}}, {{0, -4}, {1, -3}}}, {{0, -6}}, {{-3, -6}, {3, 0}}},
      {"TYPE:ARROW-R;DIR:DOWN;", {{{0, 0}, {0, 6}}, {{-1, 4}, {0, 3}}, {{0, 3}, {1, 4}}}, {{0, 6}}, {{-3, 0}, {3, 6}}},
  };
  // Each directional case is checked independently, as in the right-hand table.
  for (const InLineCase& c : cases) expectDrawn(c);
}

TEST(InLineFittings, CompensatorDrawsItsCentreLineDottedAndThenTakesBackItsPen) {
  TestPass p;
  p.draw({at(QStringLiteral("TYPE:COMPENSATOR;PEN:3;"))});
  // The recorded ops are in drawing order, so walking them backwards finds the last line and then
  // the pen change nearest before it.
  const auto& ops = p.surface.ops();
  // The last line is the dotted centre line; the pen before it is 1 pixel dotted.
  auto lastLine = std::find_if(ops.rbegin(), ops.rend(), [](const RecordedOp& op) { return op.kind == RecordedOp::Kind::Line; });
  // ASSERT because dereferencing rend() below would be undefined.
  ASSERT_NE(lastLine, ops.rend());
  // The search starts at the found line itself, which is not a Pen op, so the first match is the
  // nearest earlier pen change.
  auto penBefore = std::find_if(lastLine, ops.rend(), [](const RecordedOp& op) { return op.kind == RecordedOp::Kind::Pen; });
  ASSERT_NE(penBefore, ops.rend());
  EXPECT_EQ(penBefore->width, 1);
  EXPECT_EQ(penBefore->style, int(PenStyle::Dot));
  // After drawing, the surface must again hold the object's own PEN:3 width in solid style, so
  // that later objects are not drawn dotted.
  EXPECT_EQ(p.surface.penWidth(), 3);
  EXPECT_EQ(p.surface.penStyle(), PenStyle::Solid);
}

// Labels with PEN 2 and the text "AB" (two grid units wide at 8 points).
// Centred labels are written centred on their anchor, turned for vertical
// travel; level labels are written with their top-left corner at the anchor
// in every direction.
TEST(InLineFittings, LabelsSitAtTheirAnchorsInEveryDirection) {
  // Font metrics come from a separate pass at the 8-point base size, because the expected anchors
  // depend on the real text width and height.
  TestPass m;
  m.surface.setFontSize(8);
  const int W = m.surface.textWidth(QStringLiteral("AB"));
  const int Ht = m.surface.textHeight(QStringLiteral("AB"));
  // Stops the whole test when the measured width falls outside 8 to 23 pixels, the range these
  // anchors assume.
  ASSERT_GE(W, 8);
  ASSERT_LT(W, 24);
  const int pen = 2;
  enum Kind { Centred, Level };
  struct Case {
    const char* body;
    Kind kind;
    // Pixels rather than grid units, because anchors combine grid offsets with text height and pen
    // width, e.g. {24, -Ht - pen} for STRAINER to the right.
    QPoint anchor;  // pixels from the start
  };
  const Case cases[] = {
      {"TYPE:FLANGE;DIR:RIGHT;", Centred, {20, 8 + pen}},
      {"TYPE:FLANGE;DIR:LEFT;", Centred, {-20, 8 + pen}},
      {"TYPE:FLANGE;DIR:DOWN;", Centred, {8, 20}},
      {"TYPE:FLANGE;DIR:UP;", Centred, {8, -20}},
      {"TYPE:REDUCTION;DIR:DOWN;", Centred, {16 + pen, 24}},
      {"TYPE:SHORTREDUCTION;DIR:LEFT;", Centred, {-24, 16 + pen}},
      {"TYPE:STRAINER;DIR:RIGHT;", Centred, {24, -Ht - pen}},
      {"TYPE:STRAINER;DIR:UP;", Centred, {-Ht - 3 * pen, -24}},
      {"TYPE:STRAINER;DIR:DOWN;", Centred, {2 * pen, 24}},
      {"TYPE:ARROW;DIR:RIGHT;", Centred, {24, 8}},
      {"TYPE:ARROW-R;DIR:DOWN;", Centred, {-8, 24}},
      {"TYPE:INLETPIPE;DIR:RIGHT;", Centred, {8, 32 + pen}},
      {"TYPE:INLETPIPE;DIR:UP;", Centred, {8 + pen, -32}},
      {"TYPE:DRAIN;DIR:LEFT;", Centred, {0, -48}},
      {"TYPE:DRAIN;DIR:DOWN;", Centred, {16 + pen, 16}},
      {"TYPE:DRAIN;DIR:UP;", Centred, {16 + pen, -16}},
      {"TYPE:BLINDFLANGE;DIR:RIGHT;", Level, {16, 8 + pen}},
      {"TYPE:BLINDFLANGE;DIR:LEFT;", Level, {-32, 8 + pen}},
      {"TYPE:BLINDFLANGE;DIR:DOWN;", Level, {16, 24 - Ht / 2}},
      {"TYPE:THREADEDCAP;DIR:UP;", Level, {16, -24 - Ht / 2}},
      {"TYPE:ENDCAP;DIR:RIGHT;", Level, {16, 8 + pen}},
      {"TYPE:ENDCAP;DIR:LEFT;", Level, {-32, -8 + pen}},
      {"TYPE:ENDCAP;DIR:DOWN;", Level, {-32, 24 - Ht / 2}},
      {"TYPE:ENDCAP;DIR:UP;", Level, {16, -24 - Ht / 2}},
      {"TYPE:INJECTOR;DIR:RIGHT;", Level, {16, 16 + pen}},
      {"TYPE:INJECTOR;DIR:DOWN;", Level, {16, 24 - Ht / 2}},
      {"TYPE:FLOWMETER;DIR:LEFT;", Level, {-32, 16 + pen}},
      {"TYPE:FLOWMETER;DIR:UP;", Level, {16, -24 - Ht / 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    TestPass p;
    p.draw({at(QString::fromLatin1(c.body) + QStringLiteral("TEXT:AB;PEN:2;"))});
    const QString body = QString::fromLatin1(c.body);
    // Direction is read from the body text; only the DIR values contain DOWN or UP here.
    const bool vertical = body.contains(QLatin1StringView("DOWN")) || body.contains(QLatin1StringView("UP"));
    // The start pixel (kX, kY) is added so the anchor is absolute, like the recorded text
    // position.
    const QPoint a = QPoint(kX, kY) + c.anchor;
    QPoint expected = a;
    bool rotated = false;
    // Level labels keep expected equal to the anchor and are never turned.
    if (c.kind == Centred) {
      rotated = vertical;
      // Horizontal centred text starts W/2 left of the anchor; turned text runs upward, so it
      // starts W/2 below. For FLANGE to the right, the anchor (20, 10) becomes pixel (100 - W/2,
      // 170).
      expected = vertical ? a + QPoint(0, W / 2) : a - QPoint(W / 2, 0);
    }
    const auto texts = p.texts();
    // ASSERT so that texts[0] is never read from an empty list.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("AB"));
    // Both sides go through units(), which divides by 8 without rounding, so this is still an
    // exact pixel comparison shown in grid units.
    EXPECT_EQ(units(texts[0].a), units(expected));
    EXPECT_EQ(texts[0].rotated, rotated);
  }
}
