/*
 * Draws the frame and title block that close a printed page. drawPageFrame sets the pen, brush and
 * font, then draws the frame and the block's outline. It then calls the logo, field-row, free-text
 * and stamp helpers in turn. Each helper changes size and boldness on the shared surface and
 * places text through Block. installPageFrame stores a hook that asks the provider for fresh
 * inputs on every call, or uses default inputs when the provider is empty.
 */
#include "render/title_block.h"

#include <QFileInfo>

#include "framework/date_text.h"
#include "render/walker.h"

const char* const kPrintInitials = "NNN";

namespace {

constexpr int kFramePen = 10;
constexpr int kLinePen = 4;  // also the gap between a line and the text below it

// Positions in the block are counted in grid units back from the frame's
// right edge R and bottom edge B.
struct Block {
  Surface& s;
  int z, right, bottom;

  // With z = 8 and right = 1000, x(48) is 1000 - 384 = 616.
  int x(int units) const { return right - units * z; }
  int y(int units) const { return bottom - units * z; }
  void line(int x1, int y1, int x2, int y2) {
    s.moveTo(x1, y1);
    s.lineTo(x2, y2);
  }
};

struct Caption {
  int column;
  const char* text;
};

constexpr Caption kCaptions[] = {{100, "Teikningsnummer:"}, {77, "Teikna av:"},   {70, "Dato:"},
                                 {60, "Godkjent av:"},      {50, "Godkjent dato:"}, {40, "Revisjon:"},
                                 {30, "Revidert av:"},      {20, "Revidert dato:"}};

// Columns of the vertical separators in the field row. Column 50's line is drawn on its own just
// before them, and column 100 is the block's left edge.
constexpr int kColumnLines[] = {77, 70, 60, 40, 30, 20, 10};

struct FieldValue {
  int column;
  QString TitleFields::*value;
  bool bold;
};

// The consultant's date (CONSDATE) has no field in the block.
constexpr FieldValue kValues[] = {{100, &TitleFields::no, true},     {77, &TitleFields::cons, false},
                                  {70, &TitleFields::date, false},   {60, &TitleFields::approved, false},
                                  {50, &TitleFields::approvedDate, false}, {40, &TitleFields::rev, true},
                                  {30, &TitleFields::revBy, false},  {20, &TitleFields::revDate, false}};

void drawLogoField(Block& b, const TitleBlockInputs& in) {
  // The company name is written in the logo's place when the logo is switched off or its file does
  // not exist.
  if (in.useLogo && QFileInfo::exists(in.logoPath)) {
    // Stretched into the field whatever its proportions.
    b.s.stretchDraw(b.x(48), b.y(29), b.x(48) + 46 * b.z, b.y(29) + 11 * b.z, in.logoPath);
  } else {
    b.s.textOut(b.x(48), b.y(29), in.companyName);
  }
}

void drawFieldRow(Walker& walker, Block& b, const TitleFields& fields) {
  b.line(b.x(100), b.y(17), b.right, b.y(17));
  b.line(b.x(50), b.y(17), b.x(50), b.y(13));
  b.s.setFontSize(walker.fontPercent(55));
  for (const Caption& c : kCaptions)
    b.s.textOut(b.x(c.column - 1), b.y(17) + kLinePen, QString::fromUtf8(c.text));
  for (int column : kColumnLines) b.line(b.x(column), b.y(17), b.x(column), b.y(13));

  // The caption height is measured at the caption size, before the font grows. Values therefore
  // sit one caption line plus one line gap below the row's top line.
  const int captionHeight = b.s.textHeight(QStringLiteral("|"));
  b.s.setFontSize(walker.fontPercent(80));
  bool bold = false;
  for (const FieldValue& v : kValues) {
    // The weight changes only when a field's boldness differs from the previous one. With this
    // table, the first and sixth values switch bold on and the values after them switch it off.
    if (v.bold != bold) b.s.setFontBold(bold = v.bold);
    b.s.textOut(b.x(v.column - 1), b.y(17) + captionHeight + kLinePen, fields.*v.value);
  }
  if (bold) b.s.setFontBold(false);
}

void drawFreeTexts(Walker& walker, Block& b, const TitleFields& fields) {
  b.s.setFontSize(walker.fontPercent(120));
  b.line(b.x(100), b.y(13), b.right, b.y(13));
  b.s.setFontBold(true);
  // The second text goes this first-line height below y(11), measured at the larger bold size.
  const int firstHeight = b.s.textHeight(QStringLiteral("|")) + kLinePen;
  b.s.textOut(b.x(98), b.y(12), fields.text1);
  b.s.setFontSize(walker.fontPercent(110));
  b.s.textOut(b.x(98), b.y(11) + firstHeight, fields.text2);
  b.s.setFontBold(false);
}

void drawStamp(Walker& walker, Block& b, const TitleBlockInputs& in) {
  b.s.setFontSize(walker.fontPercent(50));
  const int h = b.s.textHeight(QStringLiteral("|"));
  // The stamp's line sits one text height plus five line gaps above the bottom edge, and its text
  // one gap below that line.
  b.line(b.x(100), b.bottom - h - 5 * kLinePen, b.right, b.bottom - h - 5 * kLinePen);
  const QDateTime when = in.stampTime.isValid() ? in.stampTime : QDateTime::currentDateTime();
  b.s.textOut(b.x(98), b.bottom - h - 4 * kLinePen, printStampText(when, in.fileName));
}

}  // namespace

QString printStampText(const QDateTime& when, const QString& fileName) {
  return QStringLiteral("Utskrift: [") + QLatin1StringView(kPrintInitials) + QStringLiteral("] ") +
         localeDateTimeText(when) + QStringLiteral("  -  ") + fileName;
}

void drawPageFrame(Walker& walker, const TitleBlockInputs& in) {
  Surface& s = walker.surface();
  const DrawingContext& ctx = walker.ctx;
  s.setBrushColor(ctx.paperColor);
  // The last symbol may have left the brush clear (FILTER, SIEVE); the block
  // must cover whatever of the drawing runs under it.
  s.setBrushStyle(BrushStyle::Solid);
  s.setFontColor(ctx.inkColor);
  s.setPenColor(ctx.inkColor);
  s.setFontSize(walker.baseFontSize());
  s.setPenStyle(PenStyle::Solid);

  // The margin is in grid units: a margin of 5 at z = 8 puts the block's right edge 40 pixels
  // inside the page width.
  const int z = ctx.gridUnit;
  const int margin = ctx.print.margin * z;
  Block b{s, z, s.pageWidth() - margin, s.pageHeight() - margin};

  // The block's outline has the frame's width also when there is no frame.
  s.setPenWidth(kFramePen);
  if (ctx.print.printFrame) {
    b.line(margin, margin, b.right, margin);
    s.lineTo(b.right, b.bottom);
    s.lineTo(margin, b.bottom);
    s.lineTo(margin, margin);
  }
  // The block spans 100 x 30 units, up and to the left from the corner at (right, bottom).
  s.rectangle(b.x(100), b.y(30), b.right, b.bottom);
  s.setPenWidth(kLinePen);

  drawLogoField(b, in);
  b.line(b.x(50), b.y(30), b.x(50), b.y(17));
  s.setFontSize(walker.fontPercent(150));
  s.setFontBold(true);
  s.textOut(b.x(95), b.y(27), in.fields.title);
  s.setFontBold(false);

  drawFieldRow(walker, b, in.fields);
  drawFreeTexts(walker, b, in.fields);
  drawStamp(walker, b, in);
  // The base size is restored so that drawing after the frame starts from it.
  s.setFontSize(walker.baseFontSize());
}

void installPageFrame(Walker& walker, TitleBlockProvider provider) {
  walker.hooks.pageFrame = [provider = std::move(provider)](Walker& w) {
    drawPageFrame(w, provider ? provider() : TitleBlockInputs{});
  };
}
