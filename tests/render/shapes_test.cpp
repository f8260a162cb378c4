/*
 * Tests the geometry of the sized shapes, text lines, text arrows and text frames: figure
 * rectangles, label positions and rotation, recorded points, and hit boxes. Each test draws one or
 * a few objects from (80, 160). The helpers below measure text on the test's own recording
 * surface, so the expected pixels follow from the same font metrics the walker uses. Widths are
 * worked in 8-pixel grid units, and expectTwoUnitLabel pins the "AB" width that many of the
 * expected numbers rely on.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>

#include "support/walk_fixture.h"

// Every object starts at XPOS:10;YPOS:20, pixel (80, 160) at grid unit 8, so
// one grid unit is 8 pixels and the labels use the 8-point base font.
namespace {

// The pixel start of every object placed with at().
constexpr int kX = 80, kY = 160;

// Gives the object the common start by appending XPOS/YPOS to its body.
QString at(const QString& body) { return obj(body + QStringLiteral("XPOS:10;YPOS:20;")); }

// Sets the font size before measuring, because the metrics depend on the current size. The surface
// is left at that size afterwards.
int textWidth(TestPass& p, const QString& text, int size = 8) {
  p.surface.setFontSize(size);
  return p.surface.textWidth(text);
}

// Uses the height of "X" as one text line's height.
int textHeight(TestPass& p, int size = 8) {
  p.surface.setFontSize(size);
  return p.surface.textHeight(QStringLiteral("X"));
}

// Orders the two corners so the result is the same whichever corner the op recorded first. Left
// and upward figures can record their corners in reverse.
QRect rectOf(const RecordedOp& op) {
  return QRect(QPoint(std::min(op.a.x(), op.b.x()), std::min(op.a.y(), op.b.y())),
               QPoint(std::max(op.a.x(), op.b.x()), std::max(op.a.y(), op.b.y())));
}

// Collects every recorded op of one kind as a rectangle, in drawing order.
std::vector<QRect> figures(const TestPass& p, RecordedOp::Kind kind) {
  std::vector<QRect> out;
  for (const RecordedOp& op : p.ops(kind)) out.push_back(rectOf(op));
  return out;
}

QRect boxRect(const HitBox& b) { return QRect(b.min, b.max); }

// "AB" is between one and three grid units wide at 8 points, so its width in
// grid units, rounded up to even, is 2.
void expectTwoUnitLabel(TestPass& p) {
  // These are gtest ASSERTs inside a void helper, so a failure returns only from the helper. The
  // calling test then fails on its own position checks.
  const int tw = textWidth(p, QStringLiteral("AB"));
  ASSERT_GE(tw, 8);
  ASSERT_LT(tw, 24);
}

}  // namespace

// With the figure 48 px wide, going right puts the square at x 80..128 and y 160±24. Its points
// are the bottom middle, the top middle, then the exit at the far side's middle. Going down or up,
// the square is centred on x 80 instead. SQUARE and CIRCLE share one geometry, and each hit box
// equals its figure.
TEST(SizedShapes, SquareWithATwoUnitLabelIsSixUnitsWideInEveryDirection) {
  // s = 4 + 2 = 6 grid units = 48 pixels.
  struct Case {
    const char* dir;
    QRect square;
    QPoint first, second, exit;
  };
  const Case cases[] = {
      {"RIGHT", QRect(QPoint(80, 136), QPoint(128, 184)), {104, 184}, {104, 136}, {128, 160}},
      {"LEFT", QRect(QPoint(32, 136), QPoint(80, 184)), {56, 184}, {56, 136}, {32, 160}},
      {"DOWN", QRect(QPoint(56, 160), QPoint(104, 208)), {80, 208}, {80, 160}, {80, 208}},
      {"UP", QRect(QPoint(56, 112), QPoint(104, 160)), {80, 160}, {80, 112}, {80, 112}},
  };
  for (const Case& c : cases) {
    for (const char* type : {"SQUARE", "CIRCLE"}) {
      SCOPED_TRACE(std::string(type) + " " + c.dir);
      TestPass p;
      expectTwoUnitLabel(p);
      p.draw({at(QStringLiteral("TYPE:%1;DIR:%2;TEXT:AB;").arg(QLatin1StringView(type), QLatin1StringView(c.dir)))});
      // SQUARE is recorded as a rectangle and CIRCLE as an ellipse over the same corners.
      const auto kind = std::string(type) == "SQUARE" ? RecordedOp::Kind::Rect : RecordedOp::Kind::Ellipse;
      ASSERT_EQ(figures(p, kind).size(), 1u);
      EXPECT_EQ(figures(p, kind)[0], c.square);
      EXPECT_EQ(p.points(), (std::vector<QPoint>{c.first, c.second, c.exit}));
      EXPECT_EQ(boxRect(p.box(0)), c.square);
    }
  }
}

// Going right, the label is centred on the square's centre (104, 160). Going down, the centre
// along the travel is 24 px ahead (y 184). The label is rotated, so its anchor sits half its width
// below that centre.
TEST(SizedShapes, SquareLabelIsCentredAndTurnsWithVerticalTravel) {
  TestPass p;
  const int tw = textWidth(p, QStringLiteral("AB"));
  const int ht = textHeight(p);
  expectTwoUnitLabel(p);

  p.draw({at(QStringLiteral("TYPE:SQUARE;TEXT:AB;"))});
  ASSERT_EQ(p.texts().size(), 1u);
  EXPECT_FALSE(p.texts()[0].rotated);
  EXPECT_EQ(p.texts()[0].a, QPoint(104 - tw / 2, 160 - ht / 2));

  // Down: C(-2 + Ht/2 px, s/2) in screen units, written rotated and centred on y.
  p.draw({at(QStringLiteral("TYPE:SQUARE;DIR:DOWN;TEXT:AB;"))});
  ASSERT_EQ(p.texts().size(), 1u);
  EXPECT_TRUE(p.texts()[0].rotated);
  EXPECT_EQ(p.texts()[0].a, QPoint(80 - 16 + ht / 2, 184 + tw / 2));
}

TEST(SizedShapes, RektangelIsAFlatBoxWithTheSquaresPointsToTheRight) {
  TestPass p;
  const int ht = textHeight(p);
  expectTwoUnitLabel(p);
  // Rounds the text height down to whole grid units: a 10 px height becomes 8.
  const int hg = ht / 8 * 8;  // label height in whole grid units, in pixels
  p.draw({at(QStringLiteral("TYPE:REKTANGEL;TEXT:AB;"))});
  // (0, -g - Hg/2 px)-(2 + w, g + Hg/2 px) with w = 2.
  ASSERT_EQ(figures(p, RecordedOp::Kind::Rect).size(), 1u);
  // The drawn frame is only 4 units (32 px) long, yet the points and hit box are the same as the
  // six-unit square's.
  EXPECT_EQ(figures(p, RecordedOp::Kind::Rect)[0], QRect(QPoint(80, 152 - hg / 2), QPoint(112, 168 + hg / 2)));
  EXPECT_EQ(p.points(), (std::vector<QPoint>{{104, 184}, {104, 136}, {128, 160}}));
  EXPECT_EQ(boxRect(p.box(0)), QRect(QPoint(80, 136), QPoint(128, 184)));
}

// Left and up are not mirror images of right and down. Going left, the exit is at x 48 and the box
// starts there, reaching 16 px behind the start. Going up, the exit sits 8 px to the right, at
// (88, 120).
TEST(SizedShapes, RektangelExitsAndBoxesPerDirection) {
  // w = 2: the exits and boxes existing drawings were laid out with.
  struct Case {
    const char* dir;
    QPoint exit;
    QRect box;
  };
  const Case cases[] = {
      {"RIGHT", {128, 160}, QRect(QPoint(80, 136), QPoint(128, 184))},
      {"LEFT", {48, 160}, QRect(QPoint(48, 136), QPoint(96, 184))},
      {"DOWN", {80, 208}, QRect(QPoint(56, 160), QPoint(104, 208))},
      {"UP", {88, 120}, QRect(QPoint(64, 120), QPoint(112, 168))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    TestPass p;
    expectTwoUnitLabel(p);
    p.draw({at(QStringLiteral("TYPE:REKTANGEL;DIR:%1;TEXT:AB;").arg(QLatin1StringView(c.dir)))});
    EXPECT_EQ(p.points().back(), c.exit);
    EXPECT_EQ(boxRect(p.box(0)), c.box);
  }
}

// For a one-letter, a medium and a long text in every direction, the label stays unrotated and the
// drawn rectangle grows so the text fits inside it.
TEST(SizedShapes, RektangelLabelStaysInsideForAnyLengthAndDirection) {
  for (const char* text : {"A", "Basseng 3", "Ein lang tekst med mange ord"}) {
    for (const char* dir : {"RIGHT", "LEFT", "DOWN", "UP"}) {
      SCOPED_TRACE(std::string(text) + " " + dir);
      TestPass p;
      const int tw = textWidth(p, QString::fromUtf8(text));
      const int ht = textHeight(p);
      p.draw({at(QStringLiteral("TYPE:REKTANGEL;DIR:%1;TEXT:%2;").arg(QLatin1StringView(dir), QString::fromUtf8(text)))});
      ASSERT_EQ(p.texts().size(), 1u);
      const RecordedOp t = p.texts()[0];
      EXPECT_FALSE(t.rotated);
      const QRect frame = figures(p, RecordedOp::Kind::Rect).at(0);
      EXPECT_TRUE(frame.contains(QRect(t.a, QSize(tw, ht)))) << frame.x() << "," << frame.y() << " " << frame.width()
                                                             << "x" << frame.height() << " text at " << t.a.x()
                                                             << "," << t.a.y();
    }
  }
}

// With "AB" the ellipse covers the same 48 px square as the sized square. The label starts 16 px
// in (x 96) and is not centred by its width. Going right there is a single exit point, and going
// down the label stays unrotated while the box equals the figure.
TEST(SizedShapes, EllipseGrowsWithItsLabelButKeepsItsBox) {
  TestPass p;
  const int ht = textHeight(p);
  expectTwoUnitLabel(p);
  p.draw({at(QStringLiteral("TYPE:ELLIPSE;TEXT:AB;"))});
  EXPECT_EQ(figures(p, RecordedOp::Kind::Ellipse).at(0), QRect(QPoint(80, 136), QPoint(128, 184)));
  ASSERT_EQ(p.texts().size(), 1u);
  EXPECT_EQ(p.texts()[0].a, QPoint(96, 160 - ht / 2));
  EXPECT_EQ(p.points(), (std::vector<QPoint>{{128, 160}}));

  p.draw({at(QStringLiteral("TYPE:ELLIPSE;DIR:DOWN;TEXT:AB;"))});
  EXPECT_EQ(figures(p, RecordedOp::Kind::Ellipse).at(0), QRect(QPoint(56, 160), QPoint(104, 208)));
  EXPECT_FALSE(p.texts().at(0).rotated);
  EXPECT_EQ(p.points(), (std::vector<QPoint>{{80, 208}}));
  EXPECT_EQ(boxRect(p.box(0)), QRect(QPoint(56, 160), QPoint(104, 208)));
}

// The diamond's size does not depend on its label; its half-diagonals are 24 px. Going right, the
// segments run start, top, right tip, bottom and back to the start. The points are top, bottom and
// tip, and the label's top is at the bottom corner (y 184).
TEST(SizedShapes, DiamondHasFixedSizeAndItsLabelBesideItWhenVertical) {
  TestPass p;
  p.draw({at(QStringLiteral("TYPE:DIAMOND;TEXT:D1;"))});
  const std::vector<Segment> right{{{80, 160}, {104, 136}}, {{104, 136}, {128, 160}}, {{128, 160}, {104, 184}},
                                   {{104, 184}, {80, 160}}};
  EXPECT_EQ(p.segments(), right);
  EXPECT_EQ(p.points(), (std::vector<QPoint>{{104, 136}, {104, 184}, {128, 160}}));
  EXPECT_EQ(p.texts().at(0).a.y(), 184);

  // Going up the diamond turns, and the label sits at (-3, -3) screen units.
  const int tw = textWidth(p, QStringLiteral("D1"));
  p.draw({at(QStringLiteral("TYPE:DIAMOND;DIR:UP;TEXT:D1;"))});
  // Going up, the points are the left corner, the right corner and the tip 48 px above the start.
  EXPECT_EQ(p.points(), (std::vector<QPoint>{{56, 136}, {104, 136}, {80, 112}}));
  EXPECT_TRUE(p.texts().at(0).rotated);
  EXPECT_EQ(p.texts().at(0).a, QPoint(56, 136 + tw / 2));
  EXPECT_EQ(boxRect(p.box(0)), QRect(QPoint(56, 112), QPoint(104, 160)));
}

// Only the first text line has XPOS/YPOS. The next two start where the one before ended, which is
// one line (text height plus twice PEN) lower. Each text is drawn 1 px right and 1 px down from
// its start. The middle line's box is as wide as its text and ht + 1 tall.
TEST(TextLine, ThreeLinesStackIntoAParagraph) {
  TestPass p;
  const int ht = textHeight(p);
  const int tw = textWidth(p, QStringLiteral("Andre"));
  p.draw({at(QStringLiteral("TYPE:TEXTLINE;DIR:RIGHT;TEXT:Fyrste;")), obj(QStringLiteral("TYPE:TEXTLINE;TEXT:Andre;")),
          obj(QStringLiteral("TYPE:TEXTLINE;TEXT:Tredje;"))});
  const int line = ht + 2;  // one text line plus twice PEN
  ASSERT_EQ(p.texts().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p.texts()[std::size_t(i)].a, QPoint(kX + 1, kY + 1 + i * line)) << i;
    EXPECT_FALSE(p.texts()[std::size_t(i)].rotated);
  }
  EXPECT_EQ(p.points(), (std::vector<QPoint>{{kX, kY + line}, {kX, kY + 2 * line}, {kX, kY + 3 * line}}));
  EXPECT_EQ(boxRect(p.box(1)), QRect(QPoint(kX, kY + line), QPoint(kX + tw, kY + line + ht + 1)));
}

// With PEN 3 the text is pushed 3 px from the start, on the side that depends on the direction.
// DOWN and UP are rotated. The exit is ht + 6 below the start in every direction. The same
// TestPass is reused for each direction.
TEST(TextLine, PlacementPerDirectionAndAquaWhenSelected) {
  TestPass p;
  const int ht = textHeight(p);
  const int tw = textWidth(p, QStringLiteral("Merk"));
  struct Case {
    const char* dir;
    QPoint text;
    bool rotated;
  };
  const Case cases[] = {
      {"RIGHT", {kX + 3, kY + 3}, false},
      {"LEFT", {kX - tw - 3, kY - ht - 3}, false},
      {"DOWN", {kX - 3, kY + 3}, true},
      {"UP", {kX + ht + 6, kY - tw - 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    p.draw({at(QStringLiteral("TYPE:TEXTLINE;PEN:3;DIR:%1;TEXT:Merk;").arg(QLatin1StringView(c.dir)))});
    ASSERT_EQ(p.texts().size(), 1u);
    EXPECT_EQ(p.texts()[0].a, c.text);
    EXPECT_EQ(p.texts()[0].rotated, c.rotated);
    EXPECT_EQ(p.points(), (std::vector<QPoint>{{kX, kY + ht + 6}}));
  }

  // Selected: the text is aqua, and the colour is the object's again after it.
  p.draw({at(QStringLiteral("TYPE:TEXTLINE;COLOR:RED;TEXT:Merk;"))}, 0);
  TColor colorAtText = 0;
  for (const RecordedOp& op : p.surface.ops()) {
    if (op.kind == RecordedOp::Kind::Text) break;
    if (op.kind == RecordedOp::Kind::Font) colorAtText = op.color;
  }
  EXPECT_EQ(colorAtText, kAqua);
  // The last font op puts the object's RED back after the aqua selection colour.
  EXPECT_EQ(p.ops(RecordedOp::Kind::Font).back().color, ColorByName(u"RED"));
}

// The arrow runs from the start to a tip that is 12 units ahead for "REKTANGEL" and 7 for "AB".
// The tip is the only recorded point. Both hit boxes recorded for the line equal the start-to-tip
// span, 24 px (3 units) above and below the shaft.
TEST(TextArrow, LengthFollowsTheWidthRuleAndTheBoxIsRecordedTwice) {
  TestPass p;
  // "REKTANGEL" is seven to nine grid units wide at 8 points: w = 8, a whole
  // multiple of the 8-pixel grid unit, so c = 8 and the arrow is 12 units long.
  // "AB" gives w = 2, c = 3 and 7 units.
  const int wide = textWidth(p, QStringLiteral("REKTANGEL"));
  ASSERT_GE(wide, 56);
  ASSERT_LT(wide, 72);
  expectTwoUnitLabel(p);
  struct Case {
    const char* text;
    int units;
  };
  for (const Case& c : {Case{"REKTANGEL", 12}, Case{"AB", 7}}) {
    SCOPED_TRACE(c.text);
    p.draw({at(QStringLiteral("TYPE:TEXTARROW;TEXT:%1;").arg(QLatin1StringView(c.text)))});
    const int tip = kX + 8 * c.units;
    EXPECT_EQ(p.points(), (std::vector<QPoint>{{tip, kY}}));
    int boxes = 0;
    for (const RecordedHitBox& b : p.walker.passHitBoxes()) {
      EXPECT_EQ(boxRect(b.box), QRect(QPoint(kX, kY - 24), QPoint(tip, kY + 24)));
      ++boxes;
    }
    EXPECT_EQ(boxes, 2);
    // The head's point is the tip; the shaft's back edge closes the figure.
    bool headAtTip = false;
    for (const Segment& s : p.segments()) headAtTip |= s.second == QPoint(tip, kY);
    EXPECT_TRUE(headAtTip);
  }
}

// Text mode 4 changes other objects' labels, but the arrow still writes its raw TEXT. With c = 3
// the label is centred 20 px ahead of the start.
TEST(TextArrow, ShowsTheRawTextWhateverTheTextMode) {
  TestPass p;
  p.walker.ctx.textMode = 4;  // object type names
  const int tw = textWidth(p, QStringLiteral("AB"));
  const int ht = textHeight(p);
  p.draw({at(QStringLiteral("TYPE:TEXTARROW;TEXT:AB;"))});
  ASSERT_EQ(p.texts().size(), 1u);
  EXPECT_EQ(p.texts()[0].text, QStringLiteral("AB"));
  // c = 3: centred at 1 + c/2 = 2.5 units, 20 pixels ahead.
  EXPECT_EQ(p.texts()[0].a, QPoint(kX + 20 - tw / 2, kY - ht / 2));
}

// Going down, the box is 32 px wide around x 80 and 56 px (7 units) long. Going up, the box also
// reaches 16 px behind the start (y 176), and the tip is at y 104.
TEST(TextArrow, VerticalAndLeftBoxes) {
  TestPass p;
  expectTwoUnitLabel(p);
  const int ht = textHeight(p);
  // c = 3 for "AB".
  p.draw({at(QStringLiteral("TYPE:TEXTARROW;DIR:DOWN;TEXT:AB;"))});
  EXPECT_EQ(boxRect(p.box(0)), QRect(QPoint(64, 160), QPoint(96, 216)));
  EXPECT_EQ(p.points(), (std::vector<QPoint>{{80, 216}}));
  EXPECT_TRUE(p.texts().at(0).rotated);
  EXPECT_EQ(p.texts().at(0).a.x(), 80 - ht / 2);

  p.draw({at(QStringLiteral("TYPE:TEXTARROW;DIR:UP;TEXT:AB;"))});
  EXPECT_EQ(boxRect(p.box(0)), QRect(QPoint(64, 104), QPoint(96, 176)));
  EXPECT_EQ(p.points(), (std::vector<QPoint>{{80, 104}}));

  // Left records (-c-4, -3)-(-c-2, 3) and then (-c-2, -3)-(2, 3); the second stays.
  p.draw({at(QStringLiteral("TYPE:TEXTARROW;DIR:LEFT;TEXT:AB;"))});
  EXPECT_EQ(boxRect(p.box(0)), QRect(QPoint(24, 136), QPoint(40, 184)));
  EXPECT_EQ(boxRect(p.walker.hitBoxes().at(0)), QRect(QPoint(40, 136), QPoint(96, 184)));
  EXPECT_EQ(p.points(), (std::vector<QPoint>{{24, 160}}));
  EXPECT_FALSE(p.texts().at(0).rotated);
}

// The "#|" marker splits the text into lines and frames the block. The frame is the widest line
// ("cdef") plus 32 px wide and 8·(1 + b) px tall, where b = 3h/8 + 1 for three lines. Lines start
// 8 px in and 4 px down, one text height apart. The exit is at the frame's top right.
TEST(TextFrame, FramedBlockIsAsWideAsItsWidestLinePlusFourUnits) {
  TestPass p;
  const int h = textHeight(p);
  const int cdef = textWidth(p, QStringLiteral("cdef"));
  ASSERT_GT(cdef, textWidth(p, QStringLiteral("ab")));
  ASSERT_LT(textWidth(p, QStringLiteral("g")), 16);  // the last line counts as at most 2 units
  ASSERT_GT(cdef, 16);
  p.draw({at(QStringLiteral("TYPE:TEXTFRAME;TEXT:#|ab|cdef|g;"))});

  const int b = 3 * h / 8 + 1;
  const QRect block(QPoint(kX, kY), QPoint(kX + cdef + 32, kY + 8 * (1 + b)));
  ASSERT_EQ(figures(p, RecordedOp::Kind::Rect).size(), 1u);
  EXPECT_EQ(figures(p, RecordedOp::Kind::Rect)[0], block);
  EXPECT_TRUE(p.ops(RecordedOp::Kind::FillRect).empty());
  const QStringList lines{QStringLiteral("ab"), QStringLiteral("cdef"), QStringLiteral("g")};
  ASSERT_EQ(p.texts().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p.texts()[std::size_t(i)].text, lines[i]);
    EXPECT_EQ(p.texts()[std::size_t(i)].a, QPoint(kX + 8, kY + 4 + i * h));
  }
  EXPECT_EQ(p.points(), (std::vector<QPoint>{{kX + cdef + 32, kY}}));
  EXPECT_EQ(boxRect(p.box(0)), block);
}

// Without the leading "#", the same three lines are filled with the BACKGROUND brush instead of
// framed. The height is written as 2 + 3h/8 units, which equals 1 + b above.
TEST(TextFrame, WithoutMarkerTheBlockIsFilledNotFramed) {
  TestPass p;
  const int h = textHeight(p);
  const int cdef = textWidth(p, QStringLiteral("cdef"));
  p.draw({at(QStringLiteral("TYPE:TEXTFRAME;BACKGROUND:YELLOW;TEXT:ab|cdef|g;"))});
  EXPECT_TRUE(p.ops(RecordedOp::Kind::Rect).empty());
  ASSERT_EQ(p.ops(RecordedOp::Kind::FillRect).size(), 1u);
  EXPECT_EQ(rectOf(p.ops(RecordedOp::Kind::FillRect)[0]),
            QRect(QPoint(kX, kY), QPoint(kX + cdef + 32, kY + 8 * (2 + 3 * h / 8))));
  TColor brushAtFill = 0;
  for (const RecordedOp& op : p.surface.ops()) {
    if (op.kind == RecordedOp::Kind::FillRect) break;
    if (op.kind == RecordedOp::Kind::Brush) brushAtFill = op.color;
  }
  EXPECT_EQ(brushAtFill, ColorByName(u"YELLOW"));
  EXPECT_EQ(p.texts().size(), 3u);
}

TEST(TextFrame, WidthRuleForTheLastLineOfASplitText) {
  // The last line of a text with "|" counts in whole grid units (rounded up
  // to even); a single line counts exactly.
  TestPass p;
  const QString line = QStringLiteral("Ein lang tekst");
  const int tw = textWidth(p, line);
  const int units = tw / 8 + (tw / 8) % 2;
  ASSERT_NE(units * 8, tw);  // the rule makes a difference for this text
  struct Case {
    QString text;
    int width;
  };
  for (const Case& c : {Case{QStringLiteral("#|") + line, tw}, Case{QStringLiteral("#|x|") + line, units * 8}}) {
    SCOPED_TRACE(c.text.toStdString());
    p.draw({at(QStringLiteral("TYPE:TEXTFRAME;TEXT:%1;").arg(c.text))});
    EXPECT_EQ(p.points(), (std::vector<QPoint>{{kX + c.width + 32, kY}}));
  }
}

// MIRRORED puts the block above the start, ending at y 160, but the exit is still at the start
// height. TEXTFONTSIZE 150 scales the 8-point base to 12 points. The one-line height gives b = h/8
// + 1. The text sits 8 px in and 4 px below the block's top.
TEST(TextFrame, MirroredLiesAboveAndFontSizeFollowsTextFontSize) {
  TestPass p;
  const int h = textHeight(p, 12);  // 150 % of the 8-point base
  const int w = textWidth(p, QStringLiteral("Stor tekst"), 12);
  p.draw({at(QStringLiteral("TYPE:TEXTFRAME;MIRRORED:1;TEXTFONTSIZE:150;TEXT:#|Stor tekst;"))});
  const int b = h / 8 + 1;
  const QRect block(QPoint(kX, kY - 8 * (1 + b)), QPoint(kX + w + 32, kY));
  EXPECT_EQ(figures(p, RecordedOp::Kind::Rect).at(0), block);
  EXPECT_EQ(p.texts().at(0).a, QPoint(kX + 8, kY - 8 * (1 + b) + 4));
  EXPECT_EQ(p.points(), (std::vector<QPoint>{{kX + w + 32, kY}}));
  const auto fonts = p.ops(RecordedOp::Kind::Font);
  // The font ops are recorded with the point size in their width field.
  EXPECT_EQ(fonts.back().width, 8);  // the base size again after the block
  bool large = false;
  for (const RecordedOp& f : fonts) large |= f.width == 12;
  EXPECT_TRUE(large);
}
