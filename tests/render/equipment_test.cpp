// Points, exits and hit boxes of the equipment symbols in every direction,
// worked out by hand from the symbol tables (in screen grid units; the
// standard directions turned by hand: left (-u, v), up (v, -u), down (v, u)).
#include <gtest/gtest.h>

#include "document/catalogue.h"
#include "equipment_support.h"

using namespace equipment_test;

namespace {

// A position in grid units from the start; doubles allow half units such as 5.5 and -7.5, and at()
// multiplies by 8 and truncates, so 5.5 becomes 44 pixels.
struct P {
  double x, y;
};

// One expected drawing of a symbol: its type and direction go straight into the object line, its
// points are compared in order after conversion to pixels, and its box corners are compared after
// sorting, so either corner may be given first.
struct GeometryCase {
  const char* type;
  const char* dir;
  std::vector<P> points;  // the intermediate points, then the exit
  P boxMin, boxMax;
};

// Each grid point goes through at(), so {6, 0} becomes pixel (128, 160), six units right of the
// start at (80, 160).
std::vector<QPoint> pixels(const std::vector<P>& ps) {
  std::vector<QPoint> out;
  for (P p : ps) out.push_back(at(p.x, p.y));
  return out;
}

// "TANK01" is six grid units wide at the base font of grid unit 8, so TANK
// and EQUIPMENT below are ten units long.
const QString kSixUnitLabel = QStringLiteral("TANK01");

// Holds the round family and FILTER for each direction, then a fixed table per type, then the
// symbols that keep one layout, generated once per direction.
std::vector<GeometryCase> geometryCases() {
  std::vector<GeometryCase> cases;
  // The round family and FILTER share points, exit and box.
  for (const char* t : {"PUMP", "COOLER", "FAN", "FILTER"}) {
    // The other directions follow the turns in the header: the exit (6, 0) becomes (-6, 0) for
    // LEFT, (0, -6) for UP and (0, 6) for DOWN, and the box (0, -3)-(6, 3) becomes (-6, -3)-(0, 3)
    // for LEFT.
    cases.push_back({t, "RIGHT", {{3, -3}, {3, 3}, {6, 0}}, {0, -3}, {6, 3}});
    cases.push_back({t, "LEFT", {{-3, -3}, {-3, 3}, {-6, 0}}, {-6, -3}, {0, 3}});
    cases.push_back({t, "UP", {{-3, -3}, {3, -3}, {0, -6}}, {-3, -6}, {3, 0}});
    cases.push_back({t, "DOWN", {{-3, 3}, {3, 3}, {0, 6}}, {-3, 0}, {3, 6}});
  }
  // The TANK and EQUIPMENT rows depend on the ten-unit length that the six-unit label gives, 4 +
  // 6. The BANDFILTER and HEATPUMP rows for DOWN and UP repeat their RIGHT points and box.
  const std::vector<GeometryCase> rest = {
      {"PUMPSUMP", "RIGHT", {{4, -2}, {4, 2}, {1, -1}, {1, 2}, {1, -3}, {8, 0}}, {0, -4}, {8, 4}},
      {"PUMPSUMP", "LEFT", {{-4, -2}, {-4, 2}, {-1, -1}, {-1, 2}, {-1, -3}, {-8, 0}}, {-8, -4}, {0, 4}},
      {"PUMPSUMP", "DOWN", {{-1, 3}, {3, 3}, {0, 0}, {3, 0}, {-2, 0}, {1, 7}}, {-3, -1}, {5, 7}},
      {"PUMPSUMP", "UP", {{-1, -3}, {3, -3}, {0, 0}, {3, 0}, {-2, 0}, {1, -7}}, {-3, -7}, {5, 1}},

      {"SIEVE", "RIGHT", {{8, 0}}, {0, -1}, {8, 1}},
      {"SIEVE", "LEFT", {{-8, 0}}, {-8, -1}, {0, 1}},
      {"SIEVE", "DOWN", {{0, 8}}, {-1, 0}, {1, 8}},
      {"SIEVE", "UP", {{0, -8}}, {-1, -8}, {1, 0}},

      {"UVFILTER", "RIGHT", {{4, -3}, {4, 3}, {8, 0}}, {0, -3}, {8, 3}},
      {"UVFILTER", "LEFT", {{-4, -3}, {-4, 3}, {-8, 0}}, {-8, -3}, {0, 3}},
      {"UVFILTER", "DOWN", {{-3, 3}, {3, 3}, {0, 7}}, {-3, -1}, {3, 7}},
      {"UVFILTER", "UP", {{-3, -4}, {3, -4}, {0, -8}}, {-3, -8}, {3, 0}},

      {"BANDFILTER", "RIGHT", {{6, -4}, {7, -3}, {5, 0}}, {-1, -4}, {6, 3}},
      {"BANDFILTER", "LEFT", {{-6, -4}, {-7, -3}, {-5, 0}}, {-6, -4}, {1, 3}},
      {"BANDFILTER", "DOWN", {{6, -4}, {7, -3}, {5, 0}}, {-1, -4}, {6, 3}},
      {"BANDFILTER", "UP", {{6, -4}, {7, -3}, {5, 0}}, {-1, -4}, {6, 3}},

      {"EQUIPMENT", "RIGHT", {{5, -3}, {5, 3}, {10, 0}}, {0, -3}, {10, 3}},
      {"EQUIPMENT", "LEFT", {{-5, -3}, {-5, 3}, {-10, 0}}, {-10, -3}, {0, 3}},
      {"EQUIPMENT", "DOWN", {{-3, 5}, {3, 5}, {0, 10}}, {-3, 0}, {7, 10}},
      {"EQUIPMENT", "UP", {{-3, -5}, {3, -5}, {0, -10}}, {-3, -10}, {3, 0}},

      {"EXCHANGER", "RIGHT", {{0, -8}, {6, 0}, {6, -8}}, {0, -10}, {6, 3}},
      {"EXCHANGER", "LEFT", {{0, -8}, {-6, 0}, {-6, -8}}, {-6, -10}, {0, 3}},
      {"EXCHANGER", "DOWN", {{-4, -4}, {0, 6}, {-4, 2}}, {-4, -6}, {3, 6}},
      {"EXCHANGER", "UP", {{-4, -4}, {0, -6}, {-4, -10}}, {-4, -10}, {3, 0}},

      {"EXCHANGER2", "RIGHT", {{6, 0}, {6, -8}, {0, -8}}, {0, -10}, {6, 3}},
      {"EXCHANGER2", "LEFT", {{-6, 0}, {-6, -8}, {0, -8}}, {-6, -10}, {0, 3}},
      {"EXCHANGER2", "DOWN", {{0, 6}, {-4, 2}, {-4, -4}}, {-4, -6}, {3, 6}},
      {"EXCHANGER2", "UP", {{0, -6}, {-4, -10}, {-4, -4}}, {-4, -10}, {3, 0}},

      {"HEATPUMP", "RIGHT", {{0, -5}, {14, -5}, {14, 0}}, {0, -7}, {14, 3}},
      {"HEATPUMP", "LEFT", {{0, -5}, {-14, -5}, {-14, 0}}, {-14, -7}, {0, 3}},
      {"HEATPUMP", "DOWN", {{0, -5}, {14, -5}, {0, 0}}, {0, -7}, {14, 3}},
      {"HEATPUMP", "UP", {{0, -5}, {14, -5}, {0, 0}}, {0, -7}, {14, 3}},

      {"EL-BOILER", "RIGHT", {{0, 4}, {8, 4}, {2, 7}, {2, -4}, {8, 0}}, {0, -4}, {8, 7}},
      {"EL-BOILER", "LEFT", {{-8, 4}, {0, 4}, {-6, 7}, {-6, -4}, {-8, 0}}, {-8, -4}, {0, 7}},
      {"EL-BOILER", "DOWN", {{-4, 8}, {4, 8}, {-2, 11}, {-2, 0}, {0, 11}}, {-4, 0}, {4, 11}},
      {"EL-BOILER", "UP", {{-4, -3}, {4, -3}, {-2, 0}, {-2, -11}, {0, -11}}, {-4, -11}, {4, 0}},

      {"TUB", "RIGHT", {{3, 2}, {6, 0}}, {0, -7}, {6, 3}},
      {"TUB", "LEFT", {{-3, 2}, {-6, 0}}, {-6, -7}, {0, 3}},
      {"TUB", "UP", {{3, 2}, {0, 0}}, {0, -7}, {6, 3}},
      {"TUB", "DOWN", {{0, 9}}, {-3, 0}, {3, 10}},

      {"TANK", "RIGHT", {{0, -4}, {10, -4}, {3, 3}, {5, -8}, {10, 0}}, {0, -8}, {10, 3}},
      {"TANK", "LEFT", {{-10, -4}, {0, -4}, {-7, 3}, {-5, -8}, {-10, 0}}, {-10, -8}, {0, 3}},
      {"TANK", "DOWN", {{-5, 4}, {5, 4}, {-2, 11}, {0, 0}, {0, 11}}, {-5, 0}, {5, 11}},
      {"TANK", "UP", {{-5, -7}, {5, -7}, {-2, 0}, {0, -11}, {0, -11}}, {-5, -11}, {5, 0}},
  };
  cases.insert(cases.end(), rest.begin(), rest.end());

  // Symbols that do not turn with the run.
  for (const char* d : {"RIGHT", "LEFT", "DOWN", "UP"}) {
    // For CONE and BIOFILTER these flags pick only the x of the last point; DOWN and UP take the
    // left-hand layout of DEGASSER, AERATOR and BIOFILTER.
    const bool right = QLatin1StringView(d) == QLatin1StringView("RIGHT");
    const bool left = QLatin1StringView(d) == QLatin1StringView("LEFT");
    // The points and box stay the same in every direction; the last point (12, 10) is the bottom
    // outlet that the fish tank test below hangs a pipe from.
    cases.push_back({"FISHTANK",
                     d,
                     {{8, 9}, {16, 9}, {0, 9}, {24, 9}, {27, 8}, {-3, 8}, {27, 2}, {-3, 2}, {12, 10}},
                     {-3, 0},
                     {27, 10}});
    // Only the exit moves: x is 3 for RIGHT and -3 for every other direction.
    cases.push_back({"CONE", d, {{-2, 5}, {2, 5}, {3, 12}, {-3, 12}, {right ? 3.0 : -3.0, 11}}, {-3, 1}, {3, 13}});
    if (right) {
      cases.push_back({"DEGASSER", d, {{5.5, -7.5}, {-1, 4}, {5, 4}, {5, 8}, {-1, 8}, {5, 7}}, {-1, -3}, {5, 9}});
      cases.push_back({"AERATOR", d, {{-1, 4}, {5, 4}, {5, 8}, {-1, 8}, {5, 7}}, {-1, -3}, {5, 9}});
      cases.push_back({"BIOFILTER", d, {{3, -3}, {3, 5}, {22, -3}, {22, 5}, {20, 4}}, {0, -3}, {20, 5}});
    } else {
      cases.push_back(
          {"DEGASSER", d, {{-5.5, -7.5}, {-5, 4}, {1, 4}, {1, 8}, {-5, 8}, {-5, 7}}, {-5, -3}, {1, 9}});
      cases.push_back({"AERATOR", d, {{-5, 4}, {1, 4}, {1, 8}, {-5, 8}, {-5, 7}}, {-5, -3}, {1, 9}});
      cases.push_back({"BIOFILTER",
                       d,
                       {{-16, -3}, {-16, 5}, {3, -3}, {3, 5}, {left ? -19.0 : 0.0, 4}},
                       {-19, -3},
                       {1, 5}});
    }
    cases.push_back({"MIXER", d, {{9, 0}}, {-1, -3}, {9, 3}});
  }
  return cases;
}

}  // namespace

TEST(EquipmentGeometry, PointsExitAndBoxInEveryDirection) {
  {
    TestPass probe;
    // This first checks the font that the TANK and EQUIPMENT rows assume; otherwise every row for
    // those types would fail at once. The width in units rounds an odd count up to even, so 44
    // pixels gives 5, then 6. The scope drops the probe before the cases run.
    ASSERT_EQ(textWidth(probe, kSixUnitLabel) / 8 + textWidth(probe, kSixUnitLabel) / 8 % 2, 6);
  }
  for (const GeometryCase& c : geometryCases()) {
    const std::string name = std::string(c.type) + " " + c.dir;
    TestPass p;
    // Each case draws one object at kStart with the six-unit label, so symbols whose size follows
    // the label match the table.
    p.draw({obj(QStringLiteral("TYPE:%1;DIR:%2;TEXT:%3;").arg(c.type, c.dir, kSixUnitLabel) + kStart)});
    // Comparing the dumped strings puts the whole point list in the failure message rather than
    // only the first differing point.
    EXPECT_EQ(str(p.points()), str(pixels(c.points))) << name;
    const HitBox box = p.box(0);
    EXPECT_EQ(corners(box.min, box.max), corners(at(c.boxMin.x, c.boxMin.y), at(c.boxMax.x, c.boxMax.y))) << name;
    // The hit box carries the type number that typeNumberOf assigns to the name.
    EXPECT_EQ(box.type, typeNumberOf(QString::fromLatin1(c.type))) << name;
    // The catalogue's point count holds for every symbol but the downward
    // TUB, which records only its exit.
    const bool downTub = name == "TUB DOWN";
    // Checking the row's length against the catalogue catches a table row with a missing or extra
    // point.
    const int expectedCount = downTub ? 1 : catalogueEntry(typeNumberOf(QString::fromLatin1(c.type))).points;
    EXPECT_EQ(int(c.points.size()), expectedCount) << name;
  }
}

TEST(EquipmentGeometry, ABranchStartsFromThePumpsFirstPoint) {
  TestPass p;
  // POS:1 on the third object starts the branch from the pump's first point rather than from the
  // pump's exit.
  p.draw({obj("TYPE:PIPE;LEN:4;" + kStart), obj("TYPE:PUMP;"), obj("TYPE:PIPE;POS:1;DIR:UP;LEN:3;")});
  // The pump starts at the pipe's end (4, 0); its first point is the top of
  // the casing, (7, -3), and the branch runs up from there.
  EXPECT_EQ(p.points()[1], at(7, -3));
  const std::vector<Segment> segs = p.segments();
  ASSERT_FALSE(segs.empty());
  // The branch is the last segment drawn: three units up from (7, -3) to (7, -6).
  EXPECT_EQ(str({segs.back()}), str({Segment(at(7, -3), at(7, -6))}));
  EXPECT_EQ(p.points().back(), at(7, -6));
}

TEST(EquipmentGeometry, TankIsAsLongAsItsLabel) {
  struct Case {
    QString label;
    int units;  // w
  };
  // The empty label gives a width of 0, so the tank is only 4 units long.
  for (const Case& c : {Case{kSixUnitLabel, 6}, Case{QStringLiteral("TK01"), 4}, Case{QString(), 0}}) {
    TestPass p;
    p.draw({obj("TYPE:TANK;TEXT:" + c.label + ";" + kStart)});
    const int width = textWidth(p, c.label);
    // This uses the same rounding to an even unit count as the probe: "TK01" must come out at 4.
    ASSERT_EQ(width / 8 + width / 8 % 2, c.units) << c.label.toStdString();
    // With "TANK01", len is 10, so the box runs (0, -8)-(10, 3) and the top point sits at (5, -8);
    // with no label, len is 4 and the top is at (2, -8).
    const double len = 4 + c.units;
    const auto rr = p.ops(RecordedOp::Kind::RoundRect);
    ASSERT_EQ(rr.size(), 1u);
    EXPECT_EQ(corners(rr[0]), corners(at(0, -8), at(len, 3))) << c.label.toStdString();
    // The op's c value stays 32 by 24 pixels, four by three grid units, whatever the label length.
    EXPECT_EQ(rr[0].c, QPoint(32, 24));
    // Left side, right side, bottom, top; then the exit on the right side.
    EXPECT_EQ(str(p.points()),
              str({at(0, -4), at(len, -4), at(3, 3), at(len / 2, -8), at(len, 0)}))
        << c.label.toStdString();
  }
}

TEST(EquipmentGeometry, FishTankHandsOnAtItsBottomOutletInEveryDirection) {
  for (const char* d : {"RIGHT", "LEFT", "DOWN", "UP"}) {
    TestPass p;
    p.draw({obj(QStringLiteral("TYPE:PIPE;LEN:4;DIR:%1;").arg(d) + kStart),
            obj(QStringLiteral("TYPE:FISHTANK;DIR:%1;").arg(d)), obj("TYPE:PIPE;LEN:2;DIR:DOWN;")});
    // Point 0 is the first pipe's end, where the tank starts; the tank's nine points follow, at
    // indices 1 to 9, and the last pipe's end is at index 10, which makes 11.
    const QPoint tankStart = p.points()[0];
    // The outlet sits 12 units right of and 10 units below the tank's start in every direction,
    // because the tank does not turn.
    const QPoint outlet = tankStart + QPoint(12 * 8, 10 * 8);
    ASSERT_EQ(p.points().size(), 11u) << d;
    EXPECT_EQ(p.points()[9], outlet) << d;
    // The two-unit downward pipe ends 16 pixels below the outlet.
    EXPECT_EQ(p.points()[10], outlet + QPoint(0, 16)) << d;
    const HitBox box = p.box(1);
    // The box (-3, 0)-(27, 10) in grid units is (-24, 0)-(216, 80) in pixels from the tank's
    // start.
    EXPECT_EQ(corners(box.min, box.max), corners(tankStart + QPoint(-24, 0), tankStart + QPoint(216, 80))) << d;
  }
}
