// Members that bend the run, lie across it or hang on it: BEND, HOSE,
// INLETPIPE, DRAIN, AIRVENT, the gauge of METER and the arcs of the caps
// and the flow meter.
#include <gtest/gtest.h>

#include "render/fittings_units.h"

using namespace fittings;

// A bend turns a quarter to the left of travel (to the right when mirrored),
// and the pipe after it, which gives no DIR, goes on from its end in the new
// direction. Arcs are given as drawn on the screen, counter-clockwise.
TEST(Bend, TurnsTheRunAndTheNextObjectFollows) {
  struct Case {
    const char* body;
    ArcU arc;
    Pt exit;
    Seg box;
    Seg nextPipe;
  };
  const Case cases[] = {
      {"TYPE:BEND;DIR:RIGHT;", {{{-3, -6}, {3, 0}}, {0, 0}, {3, -3}}, {3, -3}, {{0, -3}, {3, 0}}, {{3, -3}, {3, -7}}},
      {"TYPE:BEND;DIR:UP;", {{{-6, -3}, {0, 3}}, {0, 0}, {-3, -3}}, {-3, -3}, {{-3, -3}, {0, 0}}, {{-3, -3}, {-7, -3}}},
      {"TYPE:BEND;DIR:LEFT;", {{{-3, 0}, {3, 6}}, {0, 0}, {-3, 3}}, {-3, 3}, {{-3, 0}, {0, 3}}, {{-3, 3}, {-3, 7}}},
      {"TYPE:BEND;DIR:DOWN;", {{{0, -3}, {6, 3}}, {0, 0}, {3, 3}}, {3, 3}, {{0, 0}, {3, 3}}, {{3, 3}, {7, 3}}},
      {"TYPE:BEND;DIR:RIGHT;MIRRORED:1;", {{{-3, 0}, {3, 6}}, {3, 3}, {0, 0}}, {3, 3}, {{0, 0}, {3, 3}}, {{3, 3}, {3, 7}}},
      {"TYPE:BEND;DIR:DOWN;MIRRORED:1;", {{{-6, -3}, {0, 3}}, {-3, 3}, {0, 0}}, {-3, 3}, {{-3, 0}, {0, 3}}, {{-3, 3}, {-7, 3}}},
      {"TYPE:BEND;DIR:LEFT;MIRRORED:1;", {{{-3, -6}, {3, 0}}, {-3, -3}, {0, 0}}, {-3, -3}, {{-3, -3}, {0, 0}}, {{-3, -3}, {-3, -7}}},
      {"TYPE:BEND;DIR:UP;MIRRORED:1;", {{{0, -3}, {6, 3}}, {3, -3}, {0, 0}}, {3, -3}, {{0, -3}, {3, 0}}, {{3, -3}, {7, -3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    TestPass p;
    p.draw({at(QString::fromLatin1(c.body)), obj(QStringLiteral("TYPE:PIPE;LEN:4;"))});
    EXPECT_EQ(arcs(p), std::vector<ArcU>{c.arc});
    EXPECT_EQ(box(p, 0), c.box);
    EXPECT_EQ(segments(p), std::vector<Seg>{c.nextPipe});
    EXPECT_EQ(points(p), (std::vector<Pt>{c.exit, c.nextPipe.second}));
  }
}

TEST(Bend, PipeBendPipeMakesAnLShapeAndTheNewDirectionIsCarried) {
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    TestPass p;
    p.draw({at(QStringLiteral("TYPE:PIPE;DIR:RIGHT;LEN:4;")),
            obj(mirrored ? QStringLiteral("TYPE:BEND;MIRRORED:1;") : QStringLiteral("TYPE:BEND;")),
            obj(QStringLiteral("TYPE:PIPE;LEN:4;")), obj(QStringLiteral("TYPE:PIPE;LEN:2;"))});
    const double s = mirrored ? 1 : -1;  // up, or down when mirrored
    EXPECT_EQ(segments(p), (std::vector<Seg>{{{0, 0}, {4, 0}}, {{7, 3 * s}, {7, 7 * s}}, {{7, 7 * s}, {7, 9 * s}}}));
    EXPECT_EQ(points(p), (std::vector<Pt>{{4, 0}, {7, 3 * s}, {7, 7 * s}, {7, 9 * s}}));
  }
}

TEST(Hose, LiesAlongAHorizontalRun) {
  TestPass p;
  p.draw({at(QStringLiteral("TYPE:HOSE;"))});
  EXPECT_EQ(arcs(p), (std::vector<ArcU>{{{{0, -1}, {2, 1}}, {2, 0}, {0, 0}},
                                        {{{2, -1}, {4, 1}}, {2, 0}, {4, 0}},
                                        {{{4, -1}, {6, 1}}, {6, 0}, {4, 0}},
                                        {{{6, -1}, {8, 1}}, {6, 0}, {8, 0}}}));
  EXPECT_EQ(points(p), (std::vector<Pt>{{8, 0}}));
  EXPECT_EQ(box(p), (Seg{{1, -3}, {7, 3}}));

  TestPass left;
  left.draw({at(QStringLiteral("TYPE:HOSE;DIR:LEFT;"))});
  EXPECT_EQ(arcs(left)[0], (ArcU{{{-2, -1}, {0, 1}}, {0, 0}, {-2, 0}}));  // still above the line first
  EXPECT_EQ(points(left), (std::vector<Pt>{{-8, 0}}));
  EXPECT_EQ(box(left), (Seg{{-7, -3}, {-1, 3}}));
}

// In a vertical run the hose is drawn lying across the start, one grid unit
// behind it, and the next object starts where the hose began.
TEST(Hose, InADownwardRunIsDrawnAcrossAndLeavesThePenAtItsStart) {
  for (const char* dir : {"DOWN", "UP"}) {
    SCOPED_TRACE(dir);
    TestPass p;
    p.draw({at(QStringLiteral("TYPE:HOSE;DIR:%1;").arg(QLatin1StringView(dir))), obj(QStringLiteral("TYPE:PIPE;LEN:4;"))});
    EXPECT_EQ(arcs(p), (std::vector<ArcU>{{{{-1, -1}, {1, 1}}, {1, 0}, {-1, 0}},
                                          {{{1, -1}, {3, 1}}, {1, 0}, {3, 0}},
                                          {{{3, -1}, {5, 1}}, {5, 0}, {3, 0}},
                                          {{{5, -1}, {7, 1}}, {5, 0}, {7, 0}}}));
    EXPECT_EQ(box(p), (Seg{{0, -3}, {6, 3}}));
    const double s = std::string(dir) == "DOWN" ? 1 : -1;
    EXPECT_EQ(segments(p), (std::vector<Seg>{{{0, 0}, {0, 4 * s}}}));
    EXPECT_EQ(points(p), (std::vector<Pt>{{0, 0}, {0, 4 * s}}));
  }
}

TEST(InletPipe, IsABarWithSevenHolesAcrossOrAlongTheRun) {
  struct Case {
    const char* dir;
    Seg bar;
    Pt firstHole;     // centre of the first hole
    double holeStep;  // down the screen from one hole to the next
    Pt exit;
    Seg box;
  };
  const Case cases[] = {
      {"RIGHT", {{0, -4}, {2, 4}}, {1, -3}, 1, {2, 0}, {{0, -10}, {2, 4}}},
      {"LEFT", {{-2, -4}, {0, 4}}, {-1, -3}, 1, {-2, 0}, {{-2, -10}, {0, 4}}},
      {"DOWN", {{-1, 0}, {1, 8}}, {0, 1}, 1, {0, 8}, {{-1, -6}, {1, 8}}},
      {"UP", {{-1, -8}, {1, 0}}, {0, -1}, -1, {0, -8}, {{-1, -14}, {1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    TestPass p;
    p.draw({at(QStringLiteral("TYPE:INLETPIPE;DIR:%1;").arg(QLatin1StringView(c.dir)))});
    EXPECT_EQ(figures(p, RecordedOp::Kind::Rect), std::vector<Seg>{c.bar});
    std::vector<Seg> holes;
    for (int k = 0; k < 7; ++k) {
      const double x = c.firstHole.x, y = c.firstHole.y + k * c.holeStep;
      holes.push_back({{x - 0.25, y - 0.25}, {x + 0.25, y + 0.25}});
    }
    EXPECT_EQ(figures(p, RecordedOp::Kind::Ellipse), holes);
    EXPECT_EQ(points(p), std::vector<Pt>{c.exit});
    EXPECT_EQ(box(p), c.box);
  }
}

TEST(Drain, HangsAtThePointInAHorizontalRunAndSitsInLineInAVerticalOne) {
  const std::vector<Seg> funnelAbove = {{{0, 0}, {0, -2}}, {{-2, -4}, {0, -2}}, {{0, -2}, {2, -4}}};
  struct Case {
    const char* dir;
    std::vector<Seg> lines;
    Pt exit;
    Seg box;
  };
  const Case cases[] = {
      {"RIGHT", funnelAbove, {0, 0}, {{-3, -3}, {3, 3}}},
      {"LEFT", funnelAbove, {0, 0}, {{-3, -3}, {3, 3}}},
      {"UP", funnelAbove, {0, -4}, {{-3, -3}, {3, 3}}},
      {"DOWN", {{{0, 4}, {0, 2}}, {{-2, 0}, {0, 2}}, {{0, 2}, {2, 0}}}, {0, 4}, {{-3, 1}, {3, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    TestPass p;
    p.draw({at(QStringLiteral("TYPE:DRAIN;DIR:%1;").arg(QLatin1StringView(c.dir)))});
    EXPECT_EQ(segments(p), c.lines);
    EXPECT_EQ(points(p), std::vector<Pt>{c.exit});
    EXPECT_EQ(box(p), c.box);
  }
}

TEST(AirVent, IsTheSameInEveryDirectionAndDoesNotShortenTheRun) {
  struct Case {
    const char* dir;
    Pt end;  // of the first pipe, where the vent stands
  };
  const Case cases[] = {{"RIGHT", {4, 0}}, {"DOWN", {0, 4}}, {"LEFT", {-4, 0}}, {"UP", {0, -4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    TestPass p;
    p.draw({at(QStringLiteral("TYPE:PIPE;LEN:4;DIR:%1;").arg(QLatin1StringView(c.dir))),
            obj(QStringLiteral("TYPE:AIRVENT;")), obj(QStringLiteral("TYPE:PIPE;LEN:4;"))});
    const auto moved = [&](Pt q) { return Pt{q.x + c.end.x, q.y + c.end.y}; };
    const Pt far = {2 * c.end.x, 2 * c.end.y};
    EXPECT_EQ(points(p), (std::vector<Pt>{c.end, c.end, far}));
    EXPECT_EQ(segments(p), (std::vector<Seg>{{{0, 0}, c.end},
                                             {moved({0, 0}), moved({0, -2})},
                                             {moved({0, -4}), moved({0, -5})},
                                             {c.end, far}}));
    EXPECT_EQ(figures(p, RecordedOp::Kind::Rect), (std::vector<Seg>{{moved({-1, -4}), moved({1, -2})}}));
    EXPECT_EQ(arcs(p), (std::vector<ArcU>{{{moved({0, -6}), moved({2, -4})}, moved({2, -5}), moved({0, -5})}}));
    EXPECT_EQ(box(p, 1), (Seg{moved({-3, -6}), moved({3, 0})}));
  }
}

TEST(CapsAndFlowMeter, DrawTheirArcsOnTheRightSide) {
  struct Case {
    const char* body;
    std::vector<ArcU> arcs;
  };
  const Case cases[] = {
      // The dome bulges forward; mirrored the cap sits at the far end bulging back.
      {"TYPE:ENDCAP;", {{{{1, -1}, {3, 1}}, {2, 1}, {2, -1}}}},
      {"TYPE:ENDCAP;MIRRORED:1;", {{{{3, -1}, {5, 1}}, {4, -1}, {4, 1}}}},
      {"TYPE:ENDCAP;DIR:LEFT;", {{{{-3, -1}, {-1, 1}}, {-2, -1}, {-2, 1}}}},
      {"TYPE:ENDCAP;DIR:UP;", {{{{-1, -3}, {1, -1}}, {1, -2}, {-1, -2}}}},
      // The waist narrows towards the line from both sides.
      {"TYPE:FLOWMETER;", {{{{0, -3}, {6, -1}}, {0, -2}, {6, -2}}, {{{0, 1}, {6, 3}}, {6, 2}, {0, 2}}}},
      {"TYPE:FLOWMETER;DIR:DOWN;", {{{{-3, 0}, {-1, 6}}, {-2, 6}, {-2, 0}}, {{{1, 0}, {3, 6}}, {2, 0}, {2, 6}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    TestPass p;
    p.draw({at(QString::fromLatin1(c.body))});
    EXPECT_EQ(arcs(p), c.arcs);
  }
}

// The gauge stands on a stem above the pipe (below when mirrored, beside a
// vertical run); its middle line and texts stay level. Its point is the far
// side of the gauge in a horizontal run and its top beside a vertical one.
TEST(Meter, GaugeSitsBesideThePipeWithUnitAboveAndLabelBelowItsLine) {
  TestPass m;
  m.surface.setFontSize(6);  // 80 % of the 8-point base size
  const QString unit = QStringLiteral("MPa");
  const int labelWidth = m.surface.textWidth(QStringLiteral("AB"));
  const int unitWidth = m.surface.textWidth(unit);
  const int unitHeight = m.surface.textHeight(unit);
  ASSERT_GE(labelWidth, 8);  // two grid units once rounded up to even
  ASSERT_LT(labelWidth, 24);
  const int pen = 2;
  struct Case {
    const char* body;
    std::vector<Seg> lines;  // pipe, stem, middle line
    Seg gauge;
    std::vector<Pt> points;
    Seg box;
    Pt centre;
  };
  const Case cases[] = {
      {"DIR:RIGHT;", {{{0, 0}, {6, 0}}, {{3, 0}, {3, -4}}, {{0, -7}, {6, -7}}}, {{0, -10}, {6, -4}},
       {{3, -10}, {6, 0}}, {{0, -9}, {6, 3}}, {3, -7}},
      {"DIR:RIGHT;MIRRORED:1;", {{{0, 0}, {6, 0}}, {{3, 0}, {3, 4}}, {{0, 7}, {6, 7}}}, {{0, 4}, {6, 10}},
       {{3, 10}, {6, 0}}, {{0, -3}, {6, 9}}, {3, 7}},
      {"DIR:LEFT;", {{{0, 0}, {-6, 0}}, {{-3, 0}, {-3, -4}}, {{-6, -7}, {0, -7}}}, {{-6, -10}, {0, -4}},
       {{-3, -10}, {-6, 0}}, {{-6, -9}, {0, 3}}, {-3, -7}},
      {"DIR:DOWN;", {{{0, 0}, {0, 6}}, {{0, 3}, {-4, 3}}, {{-10, 3}, {-4, 3}}}, {{-10, 0}, {-4, 6}},
       {{-7, 0}, {0, 6}}, {{-9, 0}, {3, 6}}, {-7, 3}},
      {"DIR:UP;", {{{0, 0}, {0, -6}}, {{0, -3}, {-4, -3}}, {{-10, -3}, {-4, -3}}}, {{-10, -6}, {-4, 0}},
       {{-7, -6}, {0, -6}}, {{-9, -6}, {3, 0}}, {-7, -3}},
      {"DIR:DOWN;MIRRORED:1;", {{{0, 0}, {0, 6}}, {{0, 3}, {4, 3}}, {{4, 3}, {10, 3}}}, {{4, 0}, {10, 6}},
       {{7, 0}, {0, 6}}, {{-3, 0}, {9, 6}}, {7, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    TestPass p;
    p.draw({at(QStringLiteral("TYPE:METER;TEXT:AB;UNIT:MPa;PEN:2;") + QString::fromLatin1(c.body))});
    EXPECT_EQ(segments(p), c.lines);
    EXPECT_EQ(figures(p, RecordedOp::Kind::Ellipse), std::vector<Seg>{c.gauge});
    EXPECT_EQ(points(p), c.points);
    EXPECT_EQ(box(p), c.box);

    const QPoint centre(kX + int(c.centre.x * kG), kY + int(c.centre.y * kG));
    const auto texts = p.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("AB"));
    EXPECT_EQ(units(texts[0].a), units(centre + QPoint(-8, pen)));
    EXPECT_EQ(texts[1].text, unit);
    EXPECT_EQ(units(texts[1].a), units(centre + QPoint(-unitWidth / 2, -unitHeight - pen)));
    EXPECT_LT(texts[1].a.y() + unitHeight, centre.y());  // UNIT ends above the middle line
    EXPECT_FALSE(texts[0].rotated || texts[1].rotated);
    EXPECT_EQ(p.surface.fontSize(), 8);  // back to the base size afterwards
  }
}
