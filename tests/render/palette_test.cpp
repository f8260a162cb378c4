#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <map>
#include <set>

#include "document/catalogue.h"
#include "render/palette.h"
#include "support/walk_fixture.h"

namespace {

// What the walker offers a sample's painter.
struct SampleCall {
  int slot;
  int type;
  QString text;
  QPoint start;
  QPoint pen;
  QPoint step;
  int grid;
  TColor penColor;
  int penWidth;
};

std::vector<SampleCall> layOutPalette(TestPass& p) {
  std::vector<SampleCall> calls;
  drawPalette(p.walker, [&](Walker& w) {
    calls.push_back({w.lineIndex(), w.obj.typeNumber, w.obj.rawText, w.start(), w.penPosition(), w.step(),
                     w.gridUnit(), w.surface().penColor(), w.surface().penWidth()});
  });
  return calls;
}

// A palette pass through the walker's palette mode with the real painters.
TestPass& drawRealPalette(TestPass& p) {
  installPalette(p.walker);
  p.surface.clear();
  p.walker.DrawDiagram(p.list, true);
  return p;
}

QRect boxRect(const HitBox& b) { return QRect(b.min, b.max); }

}  // namespace

TEST(Palette, SamplesStandInTwoColumnsAtGridUnitSix) {
  TestPass p;
  const std::vector<SampleCall> calls = layOutPalette(p);
  ASSERT_EQ(calls.size(), 66u);

  std::set<int> types;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].slot, int(i) + 1);
    EXPECT_EQ(calls[i].pen, calls[i].start) << "slot " << calls[i].slot;
    EXPECT_EQ(calls[i].penColor, rgbColor(0x80, 0x80, 0x80));
    EXPECT_EQ(calls[i].penWidth, 2);
    types.insert(calls[i].type);
  }
  // One sample of every type except DOUBLEFAUCET.
  EXPECT_EQ(types.size(), 66u);
  EXPECT_EQ(types.count(ObjectType::DoubleFaucet), 0u);

  // Start ((c + 1) * 6, r * 6), r growing by step + 2 before every sample and
  // starting again at slot 39.
  struct Expected {
    int slot;
    const char* keyword;
    QPoint start;
    int grid;
    const char* text;
  };
  const Expected expected[] = {
      {1, "VALVE-M", {18, 60}, 6, "SC01"},
      {16, "AIRVENT", {36, 996}, 6, "ML01"},
      {28, "TEXTARROW", {12, 1812}, 6, "SIDE 2"},
      {36, "FISHTANK", {24, 2394}, 4, "Fiskekar"},
      {37, "TEXTLINE", {24, 2478}, 6, "Ei tekstlinje."},
      {38, "TEXTFRAME", {24, 2538}, 6, "#|1. Linje|2.Linje"},
      {39, "PIPE", {84, 60}, 6, "KR01"},
      {45, "DRAIN", {102, 420}, 6, "KR01"},
      {61, "DEGASSER", {90, 1554}, 6, "VVX1"},
      {66, "MIXER", {78, 1986}, 6, "MIXER"},
  };
  for (const Expected& e : expected) {
    const SampleCall& c = calls[std::size_t(e.slot - 1)];
    SCOPED_TRACE(e.slot);
    EXPECT_EQ(c.type, typeNumberOf(QString::fromLatin1(e.keyword)));
    EXPECT_EQ(c.start, e.start);
    EXPECT_EQ(c.grid, e.grid);
    EXPECT_EQ(c.text, QString::fromUtf8(e.text));
  }
  // The second column's pipe is six grid units long.
  EXPECT_EQ(calls[37].step, QPoint(0, 0));
  EXPECT_EQ(calls[38].step, QPoint(36, 0));
  EXPECT_EQ(p.walker.gridUnit(), 8);
}

TEST(Palette, HitBoxesCarryTheSlotsTypes) {
  TestPass p;
  drawRealPalette(p);
  ASSERT_FALSE(p.walker.passHitBoxes().empty());
  for (const RecordedHitBox& b : p.walker.passHitBoxes()) {
    ASSERT_GE(b.line, 1);
    ASSERT_LE(b.line, 66);
    EXPECT_EQ(b.box.type, typeNumberOf(QString::fromLatin1(paletteSlots()[std::size_t(b.line - 1)].keyword)))
        << "slot " << b.line;
  }
  // Samples whose painters are drawn here, checked by hand.
  EXPECT_EQ(boxRect(p.box(39)), QRect(QPoint(84, 55), QPoint(120, 65)));  // PIPE, 36 pixels
  EXPECT_EQ(p.box(39).type, ObjectType::Pipe);
  EXPECT_EQ(boxRect(p.box(55)), QRect(QPoint(96, 1014), QPoint(108, 1026)));  // POINT at (102, 1020)
  EXPECT_EQ(p.box(55).type, ObjectType::Point);
  bool pipeLine = false;
  for (const Segment& s : p.segments()) pipeLine |= s == Segment({84, 60}, {120, 60});
  EXPECT_TRUE(pipeLine);
  EXPECT_EQ(p.walker.gridUnit(), 8);
}

TEST(Palette, SlotBoxOfSample28LiesAroundTheTextArrow) {
  TestPass p;
  drawRealPalette(p);
  int recorded = 0;
  for (const RecordedHitBox& b : p.walker.passHitBoxes()) recorded += b.line == 28;
  EXPECT_EQ(recorded, 2);
  const HitBox box = p.walker.hitBoxes().at(28);
  EXPECT_EQ(box.type, typeNumberOf(u"TEXTARROW"));
  // From the start (12, 1812), three grid units above and below the shaft.
  EXPECT_EQ(box.min, QPoint(12, 1794));
  EXPECT_EQ(box.max.y(), 1830);
  const QRect area(box.min, box.max);

  // The arrow's text is the first "SIDE 2"; the diamond after it has the same label.
  const auto texts = p.texts();
  const auto text = std::find_if(texts.begin(), texts.end(),
                                 [](const RecordedOp& t) { return t.text == QLatin1StringView("SIDE 2"); });
  ASSERT_NE(text, texts.end());
  p.surface.setFontSize(6);
  EXPECT_TRUE(area.contains(QRect(text->a, QSize(p.surface.textWidth(text->text), p.surface.textHeight(text->text)))));
  // The arrow's head ends at the box's far side, on the shaft's line.
  bool tip = false;
  for (const Segment& s : p.segments()) tip |= s.second == QPoint(box.max.x(), 1812);
  EXPECT_TRUE(tip);
}

TEST(Palette, LooksTheSameWhateverTheDiagramLeftBehind) {
  // The diagram ends with a mirrored text frame with a shifted label, its
  // line selected and inside the marked block; none of it reaches the samples.
  TestPass p;
  p.walker.ctx.blockFirst = 30;
  p.walker.ctx.blockLast = 40;
  QStringList lines;
  for (int i = 0; i < 38; ++i) lines << QStringLiteral("# kommentar");
  lines << obj(QStringLiteral("TYPE:TEXTFRAME;MIRRORED:1;TEXTPOS-L:7;TEXTFONTSIZE:300;XPOS:5;YPOS:5;TEXT:#|x;"));
  p.draw(lines, 38);
  drawRealPalette(p);

  // Slot 38, the framed two-line sample, lies below its start as unmirrored,
  // in the 6-point base font: b = 2h / 6 + 1 grid units.
  p.surface.setFontSize(6);
  const int h = p.surface.textHeight(QStringLiteral("X"));
  const HitBox frame = p.walker.hitBoxes().at(38);
  EXPECT_EQ(frame.min, QPoint(24, 2538));
  EXPECT_EQ(frame.max.y(), 2538 + 6 * (2 + 2 * h / 6));
  // Nothing is drawn in the selection's aqua or the block's blue.
  TColor pen = 0, font = 0;
  for (const RecordedOp& op : p.surface.ops()) {
    using K = RecordedOp::Kind;
    if (op.kind == K::Pen) pen = op.color;
    else if (op.kind == K::Font) font = op.color;
    else if (op.kind == K::Text) EXPECT_NE(font, kAqua) << op.text.toStdString();
    else if (op.kind != K::Brush && op.kind != K::MoveTo) {
      EXPECT_NE(pen, kAqua);
      EXPECT_NE(pen, kBlue);
    }
  }
  EXPECT_EQ(p.walker.ctx.blockFirst, 30);
  EXPECT_EQ(p.walker.ctx.blockLast, 40);
}
