// Valve symbols drawn on a recording surface and compared with positions
// worked out by hand from the symbol rules: the drawing of every member in
// every direction, plain and mirrored, its points, box, exit and label, and
// the pen and brush changes that outlast a symbol.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "support/walk_fixture.h"

namespace {

constexpr int g = 8;     // grid unit of the test passes
constexpr int kPen = 2;  // PEN of the drawn valves, so that pen terms show
constexpr int kBaseFont = 8;
// Grid position 50 times the unit 8 gives 400 pixels on both axes.
const QPoint kStart(400, 400);  // XPOS:50;YPOS:50
// Label written by every drawn valve; textsSaying picks it out from the motor letter and other
// texts.
const QString kLabel = QStringLiteral("SM01");

enum class Dir { Right, Left, Up, Down };
// The order in which every table row is tried.
constexpr Dir kDirs[] = {Dir::Right, Dir::Left, Dir::Up, Dir::Down};

// The names match the DIR values written into the object line.
const char* dirName(Dir d) {
  switch (d) {
    case Dir::Right: return "RIGHT";
    case Dir::Left: return "LEFT";
    case Dir::Up: return "UP";
    case Dir::Down: return "DOWN";
  }
  // Reached only for a value outside the enum; the empty name would then leave DIR without a
  // direction.
  return "";
}

// Up and down are the runs whose labels are written rotated and whose boxes some rows give in
// screen units.
bool upright(Dir d) { return d == Dir::Up || d == Dir::Down; }

// Which MIRRORED values a row describes; Both when the flag changes nothing.
enum class Mirror { Plain, Mirrored, Both };

// Both yields the plain and the mirrored pass, so one row checks that the flag changes nothing.
std::vector<bool> flags(Mirror m) {
  if (m == Mirror::Both) return {false, true};
  return {m == Mirror::Mirrored};
}

// A point in grid units: u along the travel, v across it, both from the start.
struct UV {
  double u, v;
};
// Two opposite corners in any order; normalised puts them in order before they are compared.
struct Box {
  UV a, b;
};
using Polyline = std::vector<UV>;

// The standard orientation written out: u along the travel, v across it;
// v > 0 lies below the line for right and left and to the right of it for
// up and down.
QPointF placeF(Dir d, UV p) {
  // Scaling to pixels comes first, then the turn, e.g. the exit (6,0) going up becomes (400, 400 −
  // 48) = (400,352).
  const double u = p.u * g, v = p.v * g;
  switch (d) {
    case Dir::Right: return kStart + QPointF(u, v);
    case Dir::Left: return kStart + QPointF(-u, v);
    case Dir::Up: return kStart + QPointF(v, -u);
    case Dir::Down: return kStart + QPointF(v, u);
  }
  return {};
}

// Rounds to the nearest pixel; the tables' half units times 8 are whole pixels, so rounding only
// matters for irrational points.
QPoint place(Dir d, UV p) { return placeF(d, p).toPoint(); }

// Screen grid units: x to the right, y downward, from the start.
QPoint screen(UV p) { return kStart + QPoint(int(p.u * g), int(p.v * g)); }

// String forms make a failing comparison print readable coordinates.
std::string str(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }
std::string str(QPoint a, QPoint b) { return str(a) + "-" + str(b); }
// Sorts each axis so a box compares equal whichever corner was drawn first, e.g.
// (416,376),(384,392) becomes (384,376)-(416,392).
std::string normalised(QPoint a, QPoint b) {
  return str({std::min(a.x(), b.x()), std::min(a.y(), b.y())}, {std::max(a.x(), b.x()), std::max(a.y(), b.y())});
}

// The three arg calls fill %1–%2, then %3, then %4–%6, e.g.
// "TYPE:VALVE;DIR:RIGHT;XPOS:50;YPOS:50;PEN:2;TEXT:SM01;" with "MIRRORED:1;" added when mirrored.
void drawValve(TestPass& p, const QString& type, Dir d, bool mirrored, const QString& extra = {}) {
  p.draw({obj(QStringLiteral("TYPE:%1;DIR:%2;XPOS:50;YPOS:50;PEN:%3;TEXT:%4;%5%6")
                  .arg(type, QString::fromLatin1(dirName(d)))
                  .arg(kPen)
                  .arg(kLabel, mirrored ? QStringLiteral("MIRRORED:1;") : QString(), extra))});
}

std::string caseName(const char* type, Dir d, bool mirrored) {
  return std::string(type) + " " + dirName(d) + (mirrored ? " mirrored" : "");
}

// Segments keep their drawing order and direction, so the tables must list lines in the same order
// and from the same end.
std::vector<std::string> drawnLines(const TestPass& p) {
  std::vector<std::string> out;
  for (const Segment& s : p.segments()) out.push_back(str(s.first, s.second));
  return out;
}

// Only ops of the given kind are kept, each reduced to its ordered box.
std::vector<std::string> drawnShapes(const TestPass& p, RecordedOp::Kind kind) {
  std::vector<std::string> out;
  for (const RecordedOp& op : p.ops(kind)) out.push_back(normalised(op.a, op.b));
  return out;
}

// One polyline traces both triangles: centre, top left, bottom left, top right, bottom right and
// back to the centre, five segments over a body six units long and four across.
const Polyline kBowTie = {{3, 0}, {0, -2}, {0, 2}, {6, -2}, {6, 2}, {3, 0}};
// Half the bow tie: four units long and two across.
const Polyline kShortBody = {{2, 0}, {0, -1}, {0, 1}, {4, -1}, {4, 1}, {2, 0}};

// Each polyline stands for its consecutive segments; rectangles and ellipses are given by their
// boxes.
struct DrawingCase {
  const char* type;
  Mirror mirror;
  std::vector<Polyline> lines;
  std::vector<Box> rects;
  std::vector<Box> ellipses;
};

// With v < 0 above the line when going right, the plain rows put the wheel or motor above the body
// and the mirrored rows put it below. A Both row is checked unchanged for both flags.
const std::vector<DrawingCase> kDrawingCases = {
    {"VALVE", Mirror::Plain, {kBowTie, {{3, 0}, {3, -3}}, {{2, -3}, {4, -3}}}, {}, {}},
    {"VALVE", Mirror::Mirrored, {kBowTie, {{3, 0}, {3, 3}}, {{2, 3}, {4, 3}}}, {}, {}},
    {"VALVE-NR", Mirror::Both, {{{0, 2}, {0, -2}, {6, 2}, {6, -2}}}, {}, {{{-0.5, -2.5}, {0.5, -1.5}}}},
    {"VALVE-M", Mirror::Plain, {kBowTie, {{3, 0}, {3, -2}}}, {}, {{{1, -6}, {5, -2}}}},
    {"VALVE-M", Mirror::Mirrored, {kBowTie, {{3, 0}, {3, 2}}}, {}, {{{1, 2}, {5, 6}}}},
    {"VALVE-H", Mirror::Plain, {kBowTie, {{3, 0}, {3, -3}}, {{2, -3}, {4, -3}}}, {{{2, -4}, {4, -2}}}, {}},
    {"VALVE-H", Mirror::Mirrored, {kBowTie, {{3, 0}, {3, 3}}, {{2, 3}, {4, 3}}}, {{{2, 2}, {4, 4}}}, {}},
    {"VALVE-3W", Mirror::Plain, {kBowTie, {{3, 0}, {1, -3}, {5, -3}, {3, 0}}}, {}, {}},
    {"VALVE-3W", Mirror::Mirrored, {kBowTie, {{3, 0}, {1, 3}, {5, 3}, {3, 0}}}, {}, {}},
    {"VALVE-3WM", Mirror::Plain, {kBowTie, {{3, 0}, {1, -3}, {5, -3}, {3, 0}}, {{3, 0}, {3, 2}}}, {},
     {{{1, 2}, {5, 6}}}},
    {"VALVE-3WM", Mirror::Mirrored, {kBowTie, {{3, 0}, {1, 3}, {5, 3}, {3, 0}}, {{3, 0}, {3, -2}}}, {},
     {{{1, -6}, {5, -2}}}},
    {"GLOBEVALVE", Mirror::Plain, {kBowTie, {{3, 0}, {3, -3}}, {{2, -3}, {4, -3}}}, {}, {{{2, -1}, {4, 1}}}},
    {"GLOBEVALVE", Mirror::Mirrored, {kBowTie, {{3, 0}, {3, 3}}, {{2, 3}, {4, 3}}}, {}, {{{2, -1}, {4, 1}}}},
    {"GATEVALVE", Mirror::Plain, {kBowTie, {{3, -2}, {3, 2}}, {{3, 0}, {3, -3}}, {{2, -3}, {4, -3}}}, {}, {}},
    {"GATEVALVE", Mirror::Mirrored, {kBowTie, {{3, -2}, {3, 2}}, {{3, 0}, {3, 3}}, {{2, 3}, {4, 3}}}, {}, {}},
    {"BUTTERFLYVALVE", Mirror::Plain, {kBowTie, {{0, 2}, {6, -2}}, {{3, 0}, {3, -3}}, {{2, -3}, {4, -3}}}, {}, {}},
    {"BUTTERFLYVALVE", Mirror::Mirrored, {kBowTie, {{0, 2}, {6, -2}}, {{3, 0}, {3, 3}}, {{2, 3}, {4, 3}}}, {}, {}},
    {"CONTROLVALVE", Mirror::Plain, {kBowTie, {{3, 0}, {3, -3}}, {{1, -3}, {5, -3}}}, {}, {}},
    {"CONTROLVALVE", Mirror::Mirrored, {kBowTie, {{3, 0}, {3, 3}}, {{1, 3}, {5, 3}}}, {}, {}},
    {"REDUCINGVALVE", Mirror::Both,
     {kBowTie, {{3, 0}, {3, -2}}, {{2, -2}, {4, -2}}, {{3, -4}, {7, -4}, {7, 0}, {6, 0}}, {{3, -3}, {3, -4}}}, {}, {}},
    {"SAFETYVALVE", Mirror::Both,
     {{{3, 0}, {0, 2}, {0, -2}, {3, 0}, {5, 3}, {1, 3}, {3, 0}},
      {{3, 0}, {3, -4}},
      {{2, -4}, {4, -4}},
      {{2, -3}, {4, -3}},
      {{2, -2}, {4, -2}}},
     {}, {}},
    {"PINCHVALVE", Mirror::Plain,
     {kBowTie, {{1, -2}, {3, -1}, {5, -2}}, {{1, 2}, {3, 1}, {5, 2}}, {{3, -1}, {3, -3}}, {{2, -3}, {4, -3}}},
     {{{2, -4}, {4, -2}}}, {}},
    {"PINCHVALVE", Mirror::Mirrored,
     {kBowTie, {{1, -2}, {3, -1}, {5, -2}}, {{1, 2}, {3, 1}, {5, 2}}, {{3, 1}, {3, 3}}, {{2, 3}, {4, 3}}},
     {{{2, 2}, {4, 4}}}, {}},
    {"BALLVALVE", Mirror::Both, {kShortBody, {{2, -1}, {2, -2}}, {{1, -2}, {3, -2}}}, {}, {{{1, -1}, {3, 1}}}},
    {"FAUCET", Mirror::Both, {kShortBody, {{2, 0}, {2, -2}}, {{1, -2}, {3, -2}}}, {}, {}},
    {"DOUBLEFAUCET", Mirror::Both, {kShortBody, {{2, 0}, {2, -2}}, {{1, -2}, {3, -2}}}, {}, {}},
};

// The expected drawing is worked out for each direction by placing the same table row, so one row
// covers four directions.
TEST(ValveSymbols, DrawEveryMemberInEveryDirection) {
  for (const DrawingCase& c : kDrawingCases)
    for (bool mirrored : flags(c.mirror))
      for (Dir d : kDirs) {
        std::vector<std::string> lines, rects, ellipses;
        for (const Polyline& pl : c.lines)
          for (std::size_t i = 1; i < pl.size(); ++i) lines.push_back(str(place(d, pl[i - 1]), place(d, pl[i])));
        for (const Box& b : c.rects) rects.push_back(normalised(place(d, b.a), place(d, b.b)));
        for (const Box& b : c.ellipses) ellipses.push_back(normalised(place(d, b.a), place(d, b.b)));

        // A fresh pass for every case keeps recorded ops from earlier cases out of the comparison.
        TestPass p(g);
        drawValve(p, QString::fromLatin1(c.type), d, mirrored);
        const std::string name = caseName(c.type, d, mirrored);
        // Lines, rectangles and ellipses are compared as ordered lists, so an extra, missing or
        // reordered shape fails.
        EXPECT_EQ(drawnLines(p), lines) << name;
        EXPECT_EQ(drawnShapes(p, RecordedOp::Kind::Rect), rects) << name;
        EXPECT_EQ(drawnShapes(p, RecordedOp::Kind::Ellipse), ellipses) << name;
      }
}

// An arc is checked by its box and by the piece of the ellipse it covers:
// the middle of its counter-clockwise sweep and the sweep's size.
struct ArcCase {
  const char* type;
  Mirror mirror;
  Box box;
  // The arc's middle point in grid units; it lies on the far side of its box from the body, e.g.
  // CONTROLVALVE's (3,−4) is the top of the box (1,−4)-(5,−2).
  UV middle;
  double sweep;  // degrees
};

// FAUCET's box (2,0)-(6,4) has centre (4,2) and radius 2, so the middle of its quarter sweep lies
// at 45°: (4 + √2, 2 − √2).
const ArcCase kArcCases[] = {
    {"CONTROLVALVE", Mirror::Plain, {{1, -4}, {5, -2}}, {3, -4}, 180},
    {"CONTROLVALVE", Mirror::Mirrored, {{1, 2}, {5, 4}}, {3, 4}, 180},
    {"REDUCINGVALVE", Mirror::Both, {{2, -3}, {4, -1}}, {3, -3}, 180},
    {"FAUCET", Mirror::Both, {{2, 0}, {6, 4}}, {4 + std::numbers::sqrt2, 2 - std::numbers::sqrt2}, 90},
    {"DOUBLEFAUCET", Mirror::Both, {{2, 0}, {6, 4}}, {4 + std::numbers::sqrt2, 2 - std::numbers::sqrt2}, 90},
};

// The y difference is taken upward because screen y grows downward, so angles run
// counter-clockwise as seen, e.g. a ray straight above the centre gives 90.
double rayAngle(QPointF centre, QPoint ray) {
  return std::atan2(centre.y() - ray.y(), ray.x() - centre.x()) * 180 / std::numbers::pi;
}

TEST(ValveSymbols, ArcsBulgeAwayFromTheBodyInEveryDirection) {
  for (const ArcCase& c : kArcCases)
    for (bool mirrored : flags(c.mirror))
      for (Dir d : kDirs) {
        TestPass p(g);
        drawValve(p, QString::fromLatin1(c.type), d, mirrored);
        const std::string name = caseName(c.type, d, mirrored);
        const auto arcs = p.ops(RecordedOp::Kind::Arc);
        ASSERT_EQ(arcs.size(), 1u) << name;
        const RecordedOp& arc = arcs[0];
        EXPECT_EQ(normalised(arc.a, arc.b), normalised(place(d, c.box.a), place(d, c.box.b))) << name;

        // The centre and radii come from the recorded box, not the table, so the sweep check does
        // not depend on the box check.
        const QPointF centre = QPointF(arc.a + arc.b) / 2;
        const double rx = std::abs(arc.b.x() - arc.a.x()) / 2.0, ry = std::abs(arc.b.y() - arc.a.y()) / 2.0;
        const double start = rayAngle(centre, arc.c);
        // The sweep is moved into (0, 360], so equal start and end rays count as a whole turn
        // rather than nothing.
        double sweep = rayAngle(centre, arc.d) - start;
        while (sweep <= 0) sweep += 360;
        // The start angle plus half the sweep, in radians, is the middle of the counter-clockwise
        // sweep.
        const double mid = (start + sweep / 2) * std::numbers::pi / 180;
        // The point on the ellipse at that angle, with y negated for the screen.
        const QPointF onArc = centre + QPointF(rx * std::cos(mid), -ry * std::sin(mid));
        const QPointF expected = placeF(d, c.middle);
        // Half a degree of sweep and a pixel and a half of position absorb the rounding of the
        // recorded whole-pixel points.
        EXPECT_NEAR(sweep, c.sweep, 0.5) << name;
        EXPECT_NEAR(onArc.x(), expected.x(), 1.5) << name;
        EXPECT_NEAR(onArc.y(), expected.y(), 1.5) << name;
      }
}

// points are the positions the pass records for the object, in order; exit is expected as the last
// recorded point, and box as the object's hit box.
struct PlaceCase {
  const char* type;
  Mirror mirror;
  bool uprightToo;  // false: the row is for right and left only
  std::vector<UV> points;
  Box box;
  UV exit;
};

// The exit is where the run goes on: six units on for most members, seven for REDUCINGVALVE, four
// for BALLVALVE, and across the line for SAFETYVALVE (3,3) and the faucets (6,2).
const PlaceCase kPlaceCases[] = {
    {"VALVE", Mirror::Both, true, {}, {{0, -3}, {6, 3}}, {6, 0}},
    {"VALVE-NR", Mirror::Both, true, {}, {{0, -3}, {6, 3}}, {6, 0}},
    {"VALVE-M", Mirror::Plain, false, {{3, -6}}, {{0, -6}, {6, 3}}, {6, 0}},
    {"VALVE-M", Mirror::Mirrored, false, {{3, 6}}, {{0, 6}, {6, -3}}, {6, 0}},
    {"VALVE-H", Mirror::Plain, false, {{3, -4}}, {{0, -4}, {6, 3}}, {6, 0}},
    {"VALVE-H", Mirror::Mirrored, false, {{3, 4}}, {{0, 4}, {6, -3}}, {6, 0}},
    {"VALVE-3W", Mirror::Plain, true, {{3, -3}, {3, 0}}, {{0, -3}, {6, 3}}, {6, 0}},
    {"VALVE-3W", Mirror::Mirrored, true, {{3, 3}, {3, 0}}, {{0, -3}, {6, 3}}, {6, 0}},
    // The motor's foot, the centre, the motor's top, the third port.
    {"VALVE-3WM", Mirror::Plain, false, {{3, 2}, {3, 0}, {3, 6}, {3, -3}}, {{0, -3}, {6, 3}}, {6, 0}},
    {"VALVE-3WM", Mirror::Mirrored, false, {{3, -2}, {3, 0}, {3, -6}, {3, 3}}, {{0, -3}, {6, 3}}, {6, 0}},
    {"GLOBEVALVE", Mirror::Both, true, {}, {{0, -3}, {6, 3}}, {6, 0}},
    {"GATEVALVE", Mirror::Both, true, {}, {{0, -3}, {6, 3}}, {6, 0}},
    {"BUTTERFLYVALVE", Mirror::Both, true, {}, {{0, -3}, {6, 3}}, {6, 0}},
    {"CONTROLVALVE", Mirror::Plain, true, {{3, -4}}, {{0, -4}, {6, 3}}, {6, 0}},
    {"CONTROLVALVE", Mirror::Mirrored, true, {{3, 4}}, {{0, 4}, {6, -3}}, {6, 0}},
    {"REDUCINGVALVE", Mirror::Both, true, {{3, -4}, {3, -4}}, {{0, -4}, {6, 3}}, {7, 0}},
    {"SAFETYVALVE", Mirror::Both, true, {}, {{0, -4}, {6, 3}}, {3, 3}},
    {"PINCHVALVE", Mirror::Plain, false, {{3, -4}}, {{0, -4}, {6, 3}}, {6, 0}},
    {"PINCHVALVE", Mirror::Mirrored, false, {{3, 4}}, {{0, 4}, {6, -3}}, {6, 0}},
    {"BALLVALVE", Mirror::Both, true, {}, {{-1, -3}, {5, 3}}, {4, 0}},
    {"FAUCET", Mirror::Both, true, {}, {{-1, -3}, {6, 3}}, {6, 2}},
    {"DOUBLEFAUCET", Mirror::Both, true, {}, {{-1, -3}, {6, 3}}, {6, 2}},
};

// Members whose box for up and down is not the turned box: given in screen
// grid units.
struct ScreenPlaceCase {
  const char* type;
  Dir dir;
  bool mirrored;
  std::vector<UV> points;
  Box box;
  UV exit;
};

// Going down, VALVE-M's turned box would be (−6,0)-(3,6); the row expects (−6,−1)-(3,6), one unit
// further up, while its point (−6,3) is the turned one.
const ScreenPlaceCase kScreenPlaceCases[] = {
    {"VALVE-M", Dir::Down, false, {{-6, 3}}, {{-6, -1}, {3, 6}}, {0, 6}},
    {"VALVE-M", Dir::Up, false, {{-6, -3}}, {{-6, 1}, {3, -6}}, {0, -6}},
    {"VALVE-M", Dir::Down, true, {{6, 3}}, {{6, -1}, {-3, 6}}, {0, 6}},
    {"VALVE-M", Dir::Up, true, {{6, -3}}, {{6, 1}, {-3, -6}}, {0, -6}},
    {"VALVE-H", Dir::Down, false, {{-4, 3}}, {{-4, -1}, {3, 6}}, {0, 6}},
    {"VALVE-H", Dir::Up, false, {{-4, -3}}, {{-4, 1}, {3, -6}}, {0, -6}},
    {"VALVE-H", Dir::Down, true, {{4, 3}}, {{4, -1}, {-3, 6}}, {0, 6}},
    {"VALVE-H", Dir::Up, true, {{4, -3}}, {{4, 1}, {-3, -6}}, {0, -6}},
    {"PINCHVALVE", Dir::Down, false, {{-4, 3}}, {{-4, -1}, {3, 6}}, {0, 6}},
    {"PINCHVALVE", Dir::Up, true, {{4, -3}}, {{4, 1}, {-3, -6}}, {0, -6}},
    // The motor's point of a vertical three-way motor valve keeps its fixed screen offsets.
    {"VALVE-3WM", Dir::Down, false, {{2, 3}, {0, 3}, {3, 6}, {-3, 3}}, {{-3, 0}, {3, 6}}, {0, 6}},
    {"VALVE-3WM", Dir::Up, false, {{2, -3}, {0, -3}, {3, 0}, {-3, -3}}, {{-3, 0}, {3, -6}}, {0, -6}},
    {"VALVE-3WM", Dir::Down, true, {{-2, 3}, {0, 3}, {-3, 0}, {3, 3}}, {{-3, 0}, {3, 6}}, {0, 6}},
    {"VALVE-3WM", Dir::Up, true, {{-2, -3}, {0, -3}, {-3, -6}, {3, -3}}, {{-3, 0}, {3, -6}}, {0, -6}},
};

// The exit is appended to the expected points because the pass records it last; the box is the
// first hit box's min and max.
void expectPlaces(const TestPass& p, const std::vector<QPoint>& points, QPoint boxA, QPoint boxB, QPoint exit,
                  const std::string& name) {
  std::vector<std::string> expected;
  for (QPoint q : points) expected.push_back(str(q));
  expected.push_back(str(exit));
  std::vector<std::string> recorded;
  for (QPoint q : p.points()) recorded.push_back(str(q));
  EXPECT_EQ(recorded, expected) << name;
  EXPECT_EQ(str(p.box(0).min, p.box(0).max), normalised(boxA, boxB)) << name;
}

TEST(ValveSymbols, PointsBoxesAndExitsOfEveryMember) {
  for (const PlaceCase& c : kPlaceCases)
    for (bool mirrored : flags(c.mirror))
      for (Dir d : kDirs) {
        // Rows for right and left only are skipped for up and down; their upright cases are in
        // kScreenPlaceCases.
        if (upright(d) && !c.uprightToo) continue;
        TestPass p(g);
        drawValve(p, QString::fromLatin1(c.type), d, mirrored);
        std::vector<QPoint> points;
        for (UV q : c.points) points.push_back(place(d, q));
        expectPlaces(p, points, place(d, c.box.a), place(d, c.box.b), place(d, c.exit),
                     caseName(c.type, d, mirrored));
      }
  // Each screen row is one direction and flag, with no turn applied to its values.
  for (const ScreenPlaceCase& c : kScreenPlaceCases) {
    TestPass p(g);
    drawValve(p, QString::fromLatin1(c.type), c.dir, c.mirrored);
    std::vector<QPoint> points;
    for (UV q : c.points) points.push_back(screen(q));
    expectPlaces(p, points, screen(c.box.a), screen(c.box.b), screen(c.exit), caseName(c.type, c.dir, c.mirrored));
  }
}

// Measures the expected label placements use.
struct Measures {
  // w is rounded up to an even number of units so that w/2 is whole, e.g. a width of 27 px gives 3
  // units and then 4.
  int pen, ht, w;  // PEN px, label height px, label width in grid units (even)
};

// Centred: the anchor is the middle of the text's leading edge. TopLeft: the anchor is the
// recorded point itself.
enum class Placement { Centred, TopLeft };

struct LabelCase {
  std::vector<const char*> types;
  Dir dir;
  Mirror mirror;
  Placement placement;
  // Added to kStart to give the anchor in pixels.
  std::function<QPoint(const Measures&)> anchor;  // pixels from the start
};

// These members share one label rule, so one row checks each of them.
const std::vector<const char*> kBesideBody = {"VALVE",          "VALVE-NR",     "VALVE-M",       "VALVE-H",
                                              "VALVE-3W",       "GLOBEVALVE",   "GATEVALVE",     "BUTTERFLYVALVE",
                                              "CONTROLVALVE",   "REDUCINGVALVE", "PINCHVALVE"};
const std::vector<const char*> kFaucets = {"FAUCET", "DOUBLEFAUCET"};

// The formulas use C for a centred anchor and T for a top-left one, in grid units plus the pixel
// terms named.
const std::vector<LabelCase> kLabelCases = {
    // C(3, 2 + PEN px) below the body; mirrored C(3, -3 - Ht px) above it.
    {kBesideBody, Dir::Right, Mirror::Plain, Placement::Centred,
     [](const Measures& m) { return QPoint(3 * g, 2 * g + m.pen); }},
    {kBesideBody, Dir::Left, Mirror::Plain, Placement::Centred,
     [](const Measures& m) { return QPoint(-3 * g, 2 * g + m.pen); }},
    {kBesideBody, Dir::Up, Mirror::Plain, Placement::Centred,
     [](const Measures& m) { return QPoint(2 * g + m.pen, -3 * g); }},
    {kBesideBody, Dir::Down, Mirror::Plain, Placement::Centred,
     [](const Measures& m) { return QPoint(2 * g + m.pen, 3 * g); }},
    {kBesideBody, Dir::Right, Mirror::Mirrored, Placement::Centred,
     [](const Measures& m) { return QPoint(3 * g, -3 * g - m.ht); }},
    {kBesideBody, Dir::Left, Mirror::Mirrored, Placement::Centred,
     [](const Measures& m) { return QPoint(-3 * g, -3 * g - m.ht); }},
    {kBesideBody, Dir::Up, Mirror::Mirrored, Placement::Centred,
     [](const Measures& m) { return QPoint(-3 * g - m.ht, -3 * g); }},
    {kBesideBody, Dir::Down, Mirror::Mirrored, Placement::Centred,
     [](const Measures& m) { return QPoint(-3 * g - m.ht, 3 * g); }},
    // C(3, -6 - Ht - PEN px) beyond the third port, mirrored C(3, 6 + PEN px); upright runs put
    // it at the side, x = -7 - Ht - PEN px (mirrored 5 + Ht + PEN px).
    {{"VALVE-3WM"}, Dir::Right, Mirror::Plain, Placement::Centred,
     [](const Measures& m) { return QPoint(3 * g, -6 * g - m.ht - m.pen); }},
    {{"VALVE-3WM"}, Dir::Left, Mirror::Plain, Placement::Centred,
     [](const Measures& m) { return QPoint(-3 * g, -6 * g - m.ht - m.pen); }},
    {{"VALVE-3WM"}, Dir::Up, Mirror::Plain, Placement::Centred,
     [](const Measures& m) { return QPoint(-7 * g - m.ht - m.pen, -3 * g); }},
    {{"VALVE-3WM"}, Dir::Down, Mirror::Plain, Placement::Centred,
     [](const Measures& m) { return QPoint(-7 * g - m.ht - m.pen, 3 * g); }},
    {{"VALVE-3WM"}, Dir::Right, Mirror::Mirrored, Placement::Centred,
     [](const Measures& m) { return QPoint(3 * g, 6 * g + m.pen); }},
    {{"VALVE-3WM"}, Dir::Left, Mirror::Mirrored, Placement::Centred,
     [](const Measures& m) { return QPoint(-3 * g, 6 * g + m.pen); }},
    {{"VALVE-3WM"}, Dir::Up, Mirror::Mirrored, Placement::Centred,
     [](const Measures& m) { return QPoint(5 * g + m.ht + m.pen, -3 * g); }},
    {{"VALVE-3WM"}, Dir::Down, Mirror::Mirrored, Placement::Centred,
     [](const Measures& m) { return QPoint(5 * g + m.ht + m.pen, 3 * g); }},
    // C(2, 1 + PEN px); down and up C(1, 2) and C(1, -2) in screen grid units.
    {{"BALLVALVE"}, Dir::Right, Mirror::Both, Placement::Centred,
     [](const Measures& m) { return QPoint(2 * g, g + m.pen); }},
    {{"BALLVALVE"}, Dir::Left, Mirror::Both, Placement::Centred,
     [](const Measures& m) { return QPoint(-2 * g, g + m.pen); }},
    {{"BALLVALVE"}, Dir::Up, Mirror::Both, Placement::Centred,
     [](const Measures&) { return QPoint(g, -2 * g); }},
    {{"BALLVALVE"}, Dir::Down, Mirror::Both, Placement::Centred,
     [](const Measures&) { return QPoint(g, 2 * g); }},
    // Text that stays horizontal: T(2 - w/2, 1 + PEN px), centred on the same place when going
    // left; down and up T(2, 2 - Ht/2 px) and T(2, -2 - Ht/2 px) in screen grid units.
    {kFaucets, Dir::Right, Mirror::Both, Placement::TopLeft,
     [](const Measures& m) { return QPoint((2 - m.w / 2) * g, g + m.pen); }},
    {kFaucets, Dir::Left, Mirror::Both, Placement::TopLeft,
     [](const Measures& m) { return QPoint((-2 - m.w / 2) * g, g + m.pen); }},
    {kFaucets, Dir::Up, Mirror::Both, Placement::TopLeft,
     [](const Measures& m) { return QPoint(2 * g, -2 * g - m.ht / 2); }},
    {kFaucets, Dir::Down, Mirror::Both, Placement::TopLeft,
     [](const Measures& m) { return QPoint(2 * g, 2 * g - m.ht / 2); }},
};

// Filters by content, so only the label counts and not the motor's "M".
std::vector<RecordedOp> textsSaying(const TestPass& p, const QString& text) {
  std::vector<RecordedOp> out;
  for (const RecordedOp& op : p.texts())
    if (op.text == text) out.push_back(op);
  return out;
}

TEST(ValveSymbols, LabelsOfEveryMember) {
  for (const LabelCase& c : kLabelCases)
    for (const char* type : c.types)
      for (bool mirrored : flags(c.mirror)) {
        TestPass p(g);
        drawValve(p, QString::fromLatin1(type), c.dir, mirrored);
        const std::string name = caseName(type, c.dir, mirrored);
        // The font is set to the base size before measuring, because the pass may have left a
        // different size in force, such as the motor letter's.
        p.surface.setFontSize(kBaseFont);
        const int width = p.surface.textWidth(kLabel);
        // The width is truncated to whole units, then rounded up to even, e.g. 35 px gives 4 units
        // and stays 4.
        const int units = width / g;
        const Measures m{kPen, p.surface.textHeight(kLabel), units % 2 == 0 ? units : units + 1};
        const QPoint anchor = kStart + c.anchor(m);
        QPoint expected = anchor;
        bool rotated = false;
        // A centred label going up or down is expected to be rotated, with its recorded point half
        // its width below the anchor; a horizontal one is moved half its width to the left.
        if (c.placement == Placement::Centred) {
          rotated = upright(c.dir);
          expected = rotated ? anchor + QPoint(0, width / 2) : anchor - QPoint(width / 2, 0);
        }
        const auto labels = textsSaying(p, kLabel);
        // Exactly one label per valve is expected.
        ASSERT_EQ(labels.size(), 1u) << name;
        EXPECT_EQ(str(labels[0].a), str(expected)) << name;
        EXPECT_EQ(labels[0].rotated, rotated) << name;
      }
}

TEST(ValveSymbols, SafetyValveWritesNoLabel) {
  for (Dir d : kDirs) {
    TestPass p(g);
    drawValve(p, QStringLiteral("SAFETYVALVE"), d, false);
    // drawValve still passes TEXT:SM01, so this shows the member writes no text at all.
    EXPECT_TRUE(p.texts().empty()) << dirName(d);
  }
}

// The state of pen, brush and font in force at every drawing call.
struct DrawnWith {
  RecordedOp op;
  int penWidth;
  BrushStyle brushStyle;
  TColor brushColor;
  int fontSize;
};

// Replays the state changes in order, starting from a pen of 1, a solid white brush and font 0;
// every other op except moveTo is recorded with the state then in force.
std::vector<DrawnWith> drawnWith(const TestPass& p) {
  std::vector<DrawnWith> out;
  int pen = 1, font = 0;
  BrushStyle style = BrushStyle::Solid;
  TColor brush = kWhite;
  for (const RecordedOp& op : p.surface.ops()) {
    switch (op.kind) {
      case RecordedOp::Kind::Pen: pen = op.width; break;
      case RecordedOp::Kind::Brush:
        style = BrushStyle(op.style);
        brush = op.color;
        break;
      case RecordedOp::Kind::Font: font = op.width; break;
      case RecordedOp::Kind::MoveTo: break;
      // Lines, shapes, arcs and texts all fall here.
      default: out.push_back({op, pen, style, brush, font});
    }
  }
  return out;
}

std::vector<DrawnWith> drawnOfKind(const TestPass& p, RecordedOp::Kind kind) {
  std::vector<DrawnWith> out;
  for (const DrawnWith& d : drawnWith(p))
    if (d.op.kind == kind) out.push_back(d);
  return out;
}

// Thick strokes are two pixels wider than the pen; every other line keeps
// the object's pen, also when mirrored.
TEST(ValveSymbols, ThickStrokesAreTwoPixelsWider) {
  struct Case {
    const char* type;
    std::vector<int> widths;  // of the lines in drawing order
  };
  // n is the object's pen and t the thick stroke two pixels wider.
  const int n = kPen, t = kPen + 2;
  const Case cases[] = {
      {"VALVE-NR", {n, t, n}},
      {"GATEVALVE", {n, n, n, n, n, t, n, n}},
      {"BUTTERFLYVALVE", {n, n, n, n, n, t, n, n}},
  };
  for (const Case& c : cases)
    for (bool mirrored : {false, true}) {
      TestPass p(g);
      // Only the down direction is drawn; mirroring must not move the thick stroke to another
      // line.
      drawValve(p, QString::fromLatin1(c.type), Dir::Down, mirrored);
      std::vector<int> widths;
      for (const DrawnWith& d : drawnOfKind(p, RecordedOp::Kind::Line)) widths.push_back(d.penWidth);
      EXPECT_EQ(widths, c.widths) << caseName(c.type, Dir::Down, mirrored);
    }
}

// The dots of the check and globe valves are filled in their own colour;
// the brush then takes the paper colour, not the object's background.
TEST(ValveSymbols, DotsAreFilledAndTheBrushReturnsToThePaperColour) {
  // An unnamed colour for the paper, so it cannot be confused with a named colour or with the
  // yellow background.
  const TColor paper = rgbColor(1, 2, 3);
  const struct {
    const char* type;
    TColor fill;
  } cases[] = {{"VALVE-NR", kSilver}, {"GLOBEVALVE", kBlack}};
  for (const auto& c : cases) {
    TestPass p(g);
    p.walker.ctx.paperColor = paper;
    // The object sets a yellow background, which must be neither the dot's fill nor the brush left
    // afterwards.
    p.draw({obj(QStringLiteral("TYPE:%1;XPOS:50;YPOS:50;BACKGROUND:YELLOW;").arg(QString::fromLatin1(c.type)))});
    const auto dots = drawnOfKind(p, RecordedOp::Kind::Ellipse);
    ASSERT_EQ(dots.size(), 1u) << c.type;
    EXPECT_EQ(dots[0].brushColor, c.fill) << c.type;
    EXPECT_EQ(dots[0].brushStyle, BrushStyle::Solid) << c.type;
    // The brush left in force after the whole pass.
    EXPECT_EQ(p.surface.brushColor(), paper) << c.type;
  }
}

// The ball valve fills its ball and then clears the brush for the rest of
// itself; the dots and motors of the valves after it are filled again.
TEST(ValveSymbols, BallValveClearsTheBrushForItselfOnly) {
  TestPass p(g);
  // The later objects give no position, so each follows from the one before it.
  p.draw({obj("TYPE:GLOBEVALVE;XPOS:10;YPOS:10;"), obj("TYPE:BALLVALVE;"), obj("TYPE:GLOBEVALVE;"),
          obj("TYPE:VALVE-M;"), obj("TYPE:VALVE-H;")});
  std::vector<BrushStyle> styles;
  for (const DrawnWith& d : drawnWith(p))
    if (d.op.kind == RecordedOp::Kind::Ellipse || d.op.kind == RecordedOp::Kind::Rect) styles.push_back(d.brushStyle);
  // One filled shape per member is expected, each solid: the globe dot, the ball, the globe dot,
  // the VALVE-M motor circle and the VALVE-H box.
  const std::vector<BrushStyle> expected = {BrushStyle::Solid, BrushStyle::Solid, BrushStyle::Solid, BrushStyle::Solid,
                                            BrushStyle::Solid};
  EXPECT_EQ(styles, expected);
}

// The "M" of a motor stays upright and centred in the motor circle, three
// points larger than the label, which is written at the base size again.
TEST(ValveSymbols, MotorLetterIsUprightAndCentredInEveryDirection) {
  const struct {
    const char* type;
    UV centre;
  } members[] = {{"VALVE-M", {3, -4}}, {"VALVE-3WM", {3, 4}}};
  // A separate pass is used only to measure "M" at three points above the base size.
  TestPass measure(g);
  measure.surface.setFontSize(kBaseFont + 3);
  const int mw = measure.surface.textWidth(QStringLiteral("M"));
  const int mh = measure.surface.textHeight(QStringLiteral("M"));
  for (const auto& c : members)
    for (bool mirrored : {false, true})
      for (Dir d : kDirs) {
        TestPass p(g);
        drawValve(p, QString::fromLatin1(c.type), d, mirrored);
        const std::string name = caseName(c.type, d, mirrored);
        // Mirroring negates v, so the motor circle's centre moves to the other side of the line.
        const UV centre = mirrored ? UV{c.centre.u, -c.centre.v} : c.centre;
        int letters = 0;
        for (const DrawnWith& t : drawnOfKind(p, RecordedOp::Kind::Text)) {
          if (t.op.text == QLatin1StringView("M")) {
            ++letters;
            // The letter is not rotated, so in every direction its top left is the circle's centre
            // minus half the letter's width and height.
            EXPECT_EQ(str(t.op.a), str(place(d, centre) - QPoint(mw / 2, mh / 2))) << name;
            EXPECT_FALSE(t.op.rotated) << name;
            EXPECT_EQ(t.fontSize, kBaseFont + 3) << name;
          } else {
            // Any other text, here the label, must be written at the base size.
            EXPECT_EQ(t.fontSize, kBaseFont) << name;
          }
        }
        EXPECT_EQ(letters, 1) << name;
      }
}

// Hand-worked pixel positions of whole runs at grid unit 8.
TEST(ValveSymbols, ValveDrawnUpwardsFromTheSpecimenPoint) {
  TestPass p(g);
  p.draw({obj("TYPE:VALVE;DIR:UP;XPOS:50;YPOS:50;")});
  const std::vector<Segment> lines = p.segments();
  ASSERT_EQ(lines.size(), 7u);
  // The bar (2,−3)-(4,−3) turned upward becomes (−24,−16) and (−24,−32) from the start: (376,384)
  // to (376,368).
  EXPECT_EQ(str(lines[6].first, lines[6].second), str({376, 384}, {376, 368}));  // the hand wheel
  // The exit (6,0) going up lies 48 px above the start.
  EXPECT_EQ(str(p.points().back()), str({400, 352}));
}

TEST(ValveSymbols, MirroredValveGoingLeftHasItsWheelBelowAndItsLabelAbove) {
  TestPass p(g);
  p.draw({obj("TYPE:VALVE;DIR:LEFT;XPOS:50;YPOS:50;MIRRORED:1;TEXT:SM01;")});
  const std::vector<Segment> lines = p.segments();
  ASSERT_EQ(lines.size(), 7u);
  // Mirrored going left, the bar (2,3)-(4,3) becomes (−16,24) and (−32,24) from the start:
  // (384,424) to (368,424), below the line.
  EXPECT_EQ(str(lines[6].first, lines[6].second), str({384, 424}, {368, 424}));
  p.surface.setFontSize(kBaseFont);
  const int ht = p.surface.textHeight(kLabel);
  const auto labels = textsSaying(p, kLabel);
  ASSERT_EQ(labels.size(), 1u);
  // The label's top is three units and one label height above the start, clearing the line on the
  // side opposite the wheel.
  EXPECT_EQ(labels[0].a.y(), 400 - 24 - ht);
}

// With SCALE the label is written at the scaled base size and measured in
// that size, so that a mirrored label still clears the wheel and a faucet's
// text stays centred under its spindle.
TEST(ValveSymbols, LabelsAreMeasuredInTheScaledSize) {
  const int scaled = 12;  // grid unit 8 with SCALE 4
  struct Case {
    const char* type;
    std::function<QPoint(int width, int ht, int w)> topLeft;
  };
  const Case cases[] = {
      {"VALVE", [](int width, int ht, int) { return QPoint(400 + 3 * scaled - width / 2, 400 - 3 * scaled - ht); }},
      {"FAUCET", [](int, int, int w) { return QPoint(400 + (2 - w / 2) * scaled, 400 + scaled + 1); }},
  };
  for (const Case& c : cases) {
    TestPass p(g);
    p.draw({obj(QStringLiteral("TYPE:%1;XPOS:50;YPOS:50;MIRRORED:1;SCALE:4;TEXT:SM01;").arg(c.type))});
    // Measured at the scaled size, since the label is expected to be written in that size.
    p.surface.setFontSize(scaled);
    const int width = p.surface.textWidth(kLabel);
    // The width is expressed in scaled units, so w follows the scaled grid.
    const int units = width / scaled;
    const QPoint expected = c.topLeft(width, p.surface.textHeight(kLabel), units % 2 == 0 ? units : units + 1);
    const auto labels = textsSaying(p, kLabel);
    ASSERT_EQ(labels.size(), 1u) << c.type;
    EXPECT_EQ(str(labels[0].a), str(expected)) << c.type;
  }
}

TEST(ValveSymbols, RunsGoOnWhereTheValveHandsThePenOn) {
  struct Case {
    const char* name;
    QStringList lines;
    Segment secondPipe;
  };
  const Case cases[] = {
      // The body ends at x 160; the next pipe starts one grid unit further on.
      {"reducing valve to the right",
       {obj("TYPE:PIPE;LEN:4;DIR:RIGHT;XPOS:10;YPOS:20;"), obj("TYPE:REDUCINGVALVE;"), obj("TYPE:PIPE;")},
       {{168, 160}, {200, 160}}},
      {"reducing valve upwards",
       {obj("TYPE:PIPE;LEN:4;DIR:UP;XPOS:10;YPOS:20;"), obj("TYPE:REDUCINGVALVE;"), obj("TYPE:PIPE;")},
       {{80, 72}, {80, 40}}},
      // The outlet lies three grid units across the line; the run keeps its direction.
      {"safety valve to the right",
       {obj("TYPE:PIPE;LEN:4;DIR:RIGHT;XPOS:10;YPOS:20;"), obj("TYPE:SAFETYVALVE;"), obj("TYPE:PIPE;")},
       {{136, 184}, {168, 184}}},
      {"safety valve downwards",
       {obj("TYPE:PIPE;LEN:4;DIR:DOWN;XPOS:10;YPOS:20;"), obj("TYPE:SAFETYVALVE;"), obj("TYPE:PIPE;")},
       {{104, 216}, {104, 248}}},
      {"faucet to the left",
       {obj("TYPE:PIPE;LEN:4;DIR:LEFT;XPOS:10;YPOS:20;"), obj("TYPE:FAUCET;"), obj("TYPE:PIPE;")},
       {{0, 176}, {-32, 176}}},
      {"ball valve upwards",
       {obj("TYPE:PIPE;LEN:4;DIR:UP;XPOS:10;YPOS:20;"), obj("TYPE:BALLVALVE;"), obj("TYPE:PIPE;")},
       {{80, 96}, {80, 64}}},
  };
  for (const Case& c : cases) {
    TestPass p(g);
    p.draw(c.lines);
    const std::vector<Segment> lines = p.segments();
    ASSERT_FALSE(lines.empty()) << c.name;
    // The last segment is the pipe after the valve: e.g. for the safety valve going right, the
    // first pipe ends at (112,160), the outlet three units on and three across gives (136,184),
    // and the next pipe runs four units to (168,184).
    EXPECT_EQ(str(lines.back().first, lines.back().second), str(c.secondPipe.first, c.secondPipe.second)) << c.name;
  }
}

}  // namespace
