/*
 * Runs the print pass onto a recording A4 page and checks the recorded calls: where the objects,
 * frame and title block land, the font and pen sizes, the logo or company name, the colours on
 * paper, and that the canvas walker is unchanged afterwards. PrintRun holds a walker that draws on
 * its own canvas surface, plus the page surface, print settings and title-block inputs. run()
 * prints onto the page. drawn() then replays the page's calls, so that each drawing call carries
 * the pen, brush and font in force when it was made. text(), first() and segments() search that
 * list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <optional>

#include "output/print_pass.h"
#include "render/recording_surface.h"
#include "support/walk_fixture.h"

namespace {

// An A4 page at 600 dpi, as a PDF writer reports it.
constexpr int kPageWidth = 7017, kPageHeight = 4958;

// A recorded drawing call with the pen, brush and font in force when it was made.
struct DrawnOp {
  // Each field starts as a call of its own kind, so a drawing made before any pen, brush or font
  // call still has one of each, holding the values RecordedOp gives a bare call of that kind.
  RecordedOp op{RecordedOp::Kind::MoveTo};
  RecordedOp pen{RecordedOp::Kind::Pen}, brush{RecordedOp::Kind::Brush}, font{RecordedOp::Kind::Font};
};

// MoveTo only moves the position, and pen, brush and font only change state. None of these is a
// drawing, so none of them appears in drawn().
bool isDrawing(RecordedOp::Kind k) {
  using K = RecordedOp::Kind;
  return k != K::Pen && k != K::Brush && k != K::Font && k != K::MoveTo;
}

struct PrintRun {
  Walker walker;
  RecordingSurface canvas;
  // The page to print on. Its sizes are the constants above, and 600 is the resolution that all
  // expected numbers in these tests are worked out at.
  RecordingSurface page{kPageWidth, kPageHeight, true, 600};
  PrintSettings settings;
  TitleBlockInputs inputs;

  // The walker draws on the canvas, so WalkerComesBackAsItWas can check that the surface is the
  // canvas again after a pass. Margin 2 and origin (10, 5) are the settings behind the numbers in
  // ObjectsShiftedFrameAndBlockInPageCoordinates.
  PrintRun() {
    walker.ctx.surface = &canvas;
    settings.margin = 2;
    settings.originX = 10;
    settings.originY = 5;
    inputs.fields.title = QStringLiteral("Pumpestasjon");
    inputs.fields.no = QStringLiteral("A-100");
    inputs.fields.cons = QStringLiteral("KN");
    inputs.fields.rev = QStringLiteral("3");
    inputs.fields.text1 = QStringLiteral("Inntak");
    inputs.fields.text2 = QStringLiteral("Trykkauke");
    inputs.companyName = QStringLiteral("Vassverket AS");
    inputs.fileName = QStringLiteral("anlegg.tubx");
  }

  PrintRun& run(const QStringList& lines) {
    // The inputs are copied into the callback at this point, so a pass sees the inputs as they
    // were when run() was called.
    const TitleBlockInputs values = inputs;
    runPrintPass(walker, LineList(lines), page, settings, [values] { return values; });
    return *this;
  }

  // Walks the page's calls in order, keeping the latest pen, brush and font. Each drawing call is
  // pushed with a snapshot of that state, so later calls cannot change what an earlier one
  // reports.
  std::vector<DrawnOp> drawn() const {
    std::vector<DrawnOp> out;
    DrawnOp state;
    for (const RecordedOp& op : page.ops()) {
      if (op.kind == RecordedOp::Kind::Pen) state.pen = op;
      else if (op.kind == RecordedOp::Kind::Brush) state.brush = op;
      else if (op.kind == RecordedOp::Kind::Font) state.font = op;
      else if (isDrawing(op.kind)) {
        state.op = op;
        out.push_back(state);
      }
    }
    return out;
  }

  // Returns the first text call whose string matches exactly, or nothing if there is none.
  std::optional<DrawnOp> text(const QString& s) const {
    for (const DrawnOp& d : drawn())
      if (d.op.kind == RecordedOp::Kind::Text && d.op.text == s) return d;
    return std::nullopt;
  }

  // Returns the first drawing of this kind that starts exactly at `a`. Tests use it to find the
  // frame, the block and the column lines by their corners.
  std::optional<DrawnOp> first(RecordedOp::Kind kind, QPoint a) const {
    for (const DrawnOp& d : drawn())
      if (d.op.kind == kind && d.op.a == a) return d;
    return std::nullopt;
  }

  // Keeps the drawing order. The first test relies on this: the pipe comes first, then the four
  // sides of the frame.
  std::vector<Segment> segments() const {
    std::vector<Segment> out;
    for (const DrawnOp& d : drawn())
      if (d.op.kind == RecordedOp::Kind::Line) out.emplace_back(d.op.a, d.op.b);
    return out;
  }
};

// With origin (10, 5) and scale 32 this pipe starts at page (0, 0), and its length 4 ends at x = 4
// * 32 = 128. Its pen of 3 times the pen scale 2 gives width 6.
const QString kPipe = obj("TYPE:PIPE;XPOS:10;YPOS:5;LEN:4;PEN:3;TEXT:KR01;");

// Measures on a throwaway surface at the page's resolution, so the expected positions follow the
// surface's own text heights and are not fixed numbers.
int textHeightAt600(int points, bool bold = false) {
  RecordingSurface probe(0, 0, false, 600);
  probe.setFontSize(points);
  probe.setFontBold(bold);
  return probe.textHeight(QStringLiteral("|"));
}

}  // namespace

// A4 at print scale 32, font scale 12, pen scale 2, margin 2, print origin
// (10, 5): z = 32, R = 7017 - 64 = 6953, B = 4958 - 64 = 4894.
TEST(PrintPage, ObjectsShiftedFrameAndBlockInPageCoordinates) {
  PrintRun p;
  p.run({kPipe});
  const std::vector<Segment> lines = p.segments();
  // One pipe line plus the frame's four sides.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], Segment(QPoint(0, 0), QPoint(128, 0)));
  EXPECT_EQ(p.drawn()[0].pen.width, 6);

  // The frame is drawn clockwise from the top-left corner at the margin, 2 * 32 = 64.
  const std::vector<Segment> frame(lines.begin() + 1, lines.begin() + 5);
  const std::vector<Segment> expectedFrame = {{{64, 64}, {6953, 64}},
                                              {{6953, 64}, {6953, 4894}},
                                              {{6953, 4894}, {64, 4894}},
                                              {{64, 4894}, {64, 64}}};
  EXPECT_EQ(frame, expectedFrame);
  EXPECT_EQ(p.first(RecordedOp::Kind::Line, {64, 64})->pen.width, 10);

  // The block spans 100 by 30 units up from the frame's bottom-right corner: 6953 - 100 * 32 =
  // 3753 and 4894 - 30 * 32 = 3934.
  const auto block = p.first(RecordedOp::Kind::Rect, {3753, 3934});
  ASSERT_TRUE(block);
  EXPECT_EQ(block->op.b, QPoint(6953, 4894));
  EXPECT_EQ(block->brush.color, kWhite);
  EXPECT_EQ(block->brush.style, int(BrushStyle::Solid));
  EXPECT_EQ(block->pen.width, 10);

  // A column rule 77 units left of the right edge (6953 - 2464 = 4489). It runs from 17 units
  // above the bottom edge (4350) down to 13 units above it (4478).
  const auto column = p.first(RecordedOp::Kind::Line, {4489, 4350});
  ASSERT_TRUE(column);
  EXPECT_EQ(column->op.b, QPoint(4489, 4478));
  EXPECT_EQ(column->pen.width, 4);
}

TEST(PrintPage, TitleBlockTextsAndSizes) {
  PrintRun p;
  p.run({kPipe});
  // Base 5 pt; 150 % = 7.5 -> 8, 55 % -> 3, 80 % -> 4, 120 % -> 6, 110 % = 5.5 -> 6, 50 % = 2.5 -> 2.
  struct Expected {
    QString text;
    QPoint at;
    int size;
    bool bold;
  };
  // Caption and value rows are spaced by measured text heights. The second free text sits one bold
  // 6 pt height plus 4 below the first.
  const int captionH = textHeightAt600(3);
  const int text1H = textHeightAt600(6, true) + 4;
  const int stampH = textHeightAt600(2);
  // Positions count in units of 32 from the block's edges. For example, 5417 = 6953 - 48 * 32,
  // 3913 = 3753 + 5 * 32 and 6345 = 6953 - 19 * 32.
  const Expected expected[] = {
      {"KR01", {}, 5, false},  // placed by the label rules; only its size matters here
      {"Vassverket AS", {5417, 3966}, 5, false},
      {"Pumpestasjon", {3913, 4030}, 8, true},
      {"Teikningsnummer:", {3785, 4354}, 3, false},
      {"Revidert dato:", {6345, 4354}, 3, false},
      {"A-100", {3785, 4354 + captionH}, 4, true},
      {"KN", {6953 - 76 * 32, 4354 + captionH}, 4, false},
      {"3", {6953 - 39 * 32, 4354 + captionH}, 4, true},
      {"Inntak", {6953 - 98 * 32, 4894 - 12 * 32}, 6, true},
      {"Trykkauke", {6953 - 98 * 32, 4894 - 11 * 32 + text1H}, 6, true},
  };
  for (const Expected& e : expected) {
    const auto d = p.text(e.text);
    ASSERT_TRUE(d) << e.text.toStdString();
    if (e.text != QLatin1StringView("KR01")) {
      EXPECT_EQ(d->op.a, e.at) << e.text.toStdString();
    }
    EXPECT_EQ(d->font.width, e.size) << e.text.toStdString();
    EXPECT_EQ(d->font.bold, e.bold) << e.text.toStdString();
    EXPECT_EQ(d->font.color, kBlack) << e.text.toStdString();
  }
  // The stamp's line and text sit above the bottom edge by the stamp's height.
  const auto stampLine = p.first(RecordedOp::Kind::Line, {3753, 4894 - stampH - 20});
  ASSERT_TRUE(stampLine);
  EXPECT_EQ(stampLine->op.b, QPoint(6953, 4894 - stampH - 20));
  // The stamp is the last drawing on the page, 64 to the right of the block's left edge.
  const DrawnOp stamp = p.drawn().back();
  EXPECT_EQ(stamp.op.a, QPoint(3817, 4894 - stampH - 16));
  EXPECT_TRUE(stamp.op.text.startsWith(QStringLiteral("Utskrift: [NNN] ")));
  EXPECT_TRUE(stamp.op.text.endsWith(QStringLiteral("  -  anlegg.tubx")));
  EXPECT_EQ(stamp.font.width, 2);
  // The page ends with a font call back at the base size of 5.
  EXPECT_EQ(p.page.ops().back().kind, RecordedOp::Kind::Font);
  EXPECT_EQ(p.page.ops().back().width, 5);
}

// With the title off there is no block, no picture and no frame, and only the pipe's line is left.
// The pipe's label is the last drawing.
TEST(PrintPage, ShowTitleOffEndsWithTheObjects) {
  PrintRun p;
  p.settings.showTitle = false;
  p.run({kPipe});
  for (const DrawnOp& d : p.drawn()) {
    EXPECT_NE(d.op.kind, RecordedOp::Kind::Rect);
    EXPECT_NE(d.op.kind, RecordedOp::Kind::Picture);
  }
  ASSERT_EQ(p.segments().size(), 1u);
  EXPECT_EQ(p.drawn().back().op.text, QStringLiteral("KR01"));
}

// Turning the frame off removes only the four sides; the block keeps its pen of 10.
TEST(PrintPage, WithoutFrameTheBlockStays) {
  PrintRun p;
  p.settings.printFrame = false;
  p.run({kPipe});
  EXPECT_FALSE(p.first(RecordedOp::Kind::Line, {64, 64}));
  const auto block = p.first(RecordedOp::Kind::Rect, {3753, 3934});
  ASSERT_TRUE(block);
  EXPECT_EQ(block->pen.width, 10);
}

// Only a logo file that exists, with the logo switched on, gives a picture. A missing file or the
// logo switched off gives the company name in its place.
TEST(PrintPage, LogoWhenItIsThereElseCompanyName) {
  QTemporaryDir dir;
  const QString logo = dir.filePath(QStringLiteral("logo.jpg"));
  QImage picture(40, 10, QImage::Format_RGB32);
  picture.fill(Qt::darkBlue);
  ASSERT_TRUE(picture.save(logo, "JPG"));

  struct Case {
    bool useLogo;
    QString path;
    bool picture;
  };
  const Case cases[] = {{true, logo, true}, {true, dir.filePath(QStringLiteral("borte.jpg")), false}, {false, logo, false}};
  for (const Case& c : cases) {
    PrintRun p;
    p.inputs.useLogo = c.useLogo;
    p.inputs.logoPath = c.path;
    p.run({kPipe});
    const auto pictureOp = p.first(RecordedOp::Kind::Picture, {5417, 3966});
    EXPECT_EQ(bool(pictureOp), c.picture) << c.path.toStdString();
    if (pictureOp) {
      // The picture fills the top-right cell, from (5417, 3966) to 64 inside the right edge (6889)
      // and 32 above the column rules (4318).
      EXPECT_EQ(pictureOp->op.b, QPoint(6889, 4318));
      EXPECT_EQ(pictureOp->op.text, logo);
    }
    EXPECT_EQ(bool(p.text(QStringLiteral("Vassverket AS"))), !c.picture);
  }
}

// The block must hide what runs under it, and paper is white: a FILTER
// leaves the brush clear, and a dark canvas has black paper and white ink.
TEST(PrintPage, BlockCoversTheDrawingInBlackOnWhite) {
  // With origins at 0, this pipe runs from x = 3200 to 6400 at y = 4320, so it passes under the
  // block.
  const QString underBlock = obj("TYPE:PIPE;XPOS:100;YPOS:135;LEN:100;WHITESPACE:1;");
  const QString filterLast = obj("TYPE:FILTER;XPOS:20;YPOS:20;");
  PrintRun p;
  p.settings.originX = p.settings.originY = 0;
  p.walker.ctx.paperColor = kBlack;
  p.walker.ctx.inkColor = kWhite;
  // The FILTER comes last, so its clear brush is the one in force when the block is drawn.
  p.run({underBlock, filterLast});

  const auto block = p.first(RecordedOp::Kind::Rect, {3753, 3934});
  ASSERT_TRUE(block);
  EXPECT_EQ(block->brush.color, kWhite);
  EXPECT_EQ(block->brush.style, int(BrushStyle::Solid));
  EXPECT_EQ(block->pen.color, kBlack);
  EXPECT_EQ(p.first(RecordedOp::Kind::Line, {64, 64})->pen.color, kBlack);
  EXPECT_EQ(p.text(QStringLiteral("Pumpestasjon"))->font.color, kBlack);
  // The pipe's gap is paper too.
  bool whiteGap = false;
  for (const DrawnOp& d : p.drawn())
    if (d.op.kind == RecordedOp::Kind::Line && d.pen.width > 6 && d.pen.color == kWhite) whiteGap = true;
  EXPECT_TRUE(whiteGap);
  // The canvas keeps its dark colours.
  EXPECT_EQ(p.walker.ctx.paperColor, kBlack);
  EXPECT_EQ(p.walker.ctx.inkColor, kWhite);
}

// Base size = print scale / 6 + font scale - 12, in integer division. For example, 32 / 6 + 12 -
// 12 = 5 and 128 / 6 + 0 = 21.
TEST(PrintRules, FontSizesNeverBelowOnePointAndPensTimesThePenScale) {
  struct Case {
    int printScale, fontScale, base;
  };
  // Base size: print scale / 6 + font scale - 12; 4 / 6 + 1 - 12 = -11 prints at 1 pt.
  const Case cases[] = {{32, 12, 5}, {128, 12, 21}, {32, 24, 17}, {4, 1, 1}};
  for (const Case& c : cases) {
    PrintRun p;
    p.settings.printScale = c.printScale;
    p.settings.fontScale = c.fontScale;
    p.run({kPipe});
    EXPECT_EQ(p.text(QStringLiteral("KR01"))->font.width, c.base) << c.printScale << "/" << c.fontScale;
    EXPECT_EQ(p.page.ops().back().width, c.base);
    for (const RecordedOp& op : p.page.ops()) {
      if (op.kind == RecordedOp::Kind::Font) {
        EXPECT_GE(op.width, 1) << c.printScale << "/" << c.fontScale;
      }
    }
  }
  // On the screen the pipe keeps its own pen of 3, so the pen scale applies only when printing.
  TestPass screen;
  screen.draw({kPipe});
  EXPECT_EQ(screen.ops(RecordedOp::Kind::Pen).back().width, 3);
}

// Whatever way a print pass ends, the canvas's walker is as it was.
TEST(PrintPass, WalkerComesBackAsItWas) {
  // Each way of ending checks the same walker fields against these non-default values and the
  // canvas surface.
  PrintRun p;
  p.walker.ctx.gridUnit = 13;
  p.walker.ctx.paperColor = kBlack;
  p.walker.ctx.inkColor = kWhite;
  const auto unchanged = [&](const char* how) {
    EXPECT_EQ(p.walker.ctx.surface, &p.canvas) << how;
    EXPECT_FALSE(p.walker.ctx.printing) << how;
    EXPECT_EQ(p.walker.ctx.gridUnit, 13) << how;
    EXPECT_EQ(p.walker.ctx.paperColor, kBlack) << how;
    EXPECT_EQ(p.walker.ctx.inkColor, kWhite) << how;
    EXPECT_EQ(p.walker.ctx.print.originX, 0) << how;
    EXPECT_FALSE(p.walker.hooks.pageFrame) << how;
  };

  QImage nothing;  // a device no painter can begin on
  QString error;
  // Fails before any drawing and must report why through `error`.
  EXPECT_FALSE(printOnDevice(p.walker, LineList({kPipe}), nothing, p.settings, {}, error));
  EXPECT_FALSE(error.isEmpty());
  unchanged("painter could not begin");

  // The second line's length is not a number, so the pass stops with that message.
  p.run({kPipe, obj("TYPE:PIPE;LEN:4x;")});
  EXPECT_EQ(p.walker.passError(), QStringLiteral("'4x' is not a valid integer value"));
  // A pass stopped by a bad number draws no frame.
  EXPECT_FALSE(p.first(RecordedOp::Kind::Rect, {3753, 3934}));
  unchanged("bad number");

  // The same PrintRun runs again. The block counts as found because this clean pass draws it,
  // since the earlier pass drew none.
  p.run({kPipe});
  EXPECT_TRUE(p.first(RecordedOp::Kind::Rect, {3753, 3934}));
  unchanged("whole page");
}
