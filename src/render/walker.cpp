/*
 * Runs one drawing pass over an object list. DrawDiagram resets the walker; for each object line,
 * prepareObject reads the keys into obj, filling defaults from the pen position and the carried
 * keys, and sets the surface's pen, font and brush. drawObject then hands the object to its type's
 * painter on the symbol grid, recording the line's points, hit boxes and, for the selected line,
 * its facts. A bad number in any key stops the pass with passError set; otherwise endPass draws
 * the page outline or frame through the hooks. Pixel values computed from file numbers go through
 * clampCoordinate so later sums stay within int.
 */
#include "render/walker.h"

#include <algorithm>
#include <cstdint>

#include "document/catalogue.h"
#include "framework/text_helpers.h"
#include "document/keys.h"
#include "document/number.h"
#include "document/object_line.h"
#include "render/label_text.h"
#include "render/painter_table.h"

// Given once per object when XPOS=POINT finds no set point to read.
const char* const kSetPointMissingMessage =
    "Settpunkt er ikkje laga. Det må vere før du hentar posisjonen. Sett eit nytt punkt eller x og "
    "y-koordinat for dette objektet";

namespace {

// A value kept in the object; the text is copied only when it changes, as
// carried keys mostly repeat from one object to the next.
void keepText(QString& field, QStringView value) {
  if (field != value) field = value.toString();
}

// Callers multiply in 64 bits and clamp here: XPOS=20000000 at grid unit 8 gives 160,000,000, cut
// to 100,000,000.
int clampCoordinate(std::int64_t v) {
  return int(std::clamp<std::int64_t>(v, -Walker::kCoordinateLimit, Walker::kCoordinateLimit));
}

// Whole division rounding halves to even, for font percentages.
int divideRoundHalfEven(std::int64_t n, std::int64_t d) {
  // C++ division truncates toward zero, so a negative remainder is moved up by d to get the floor
  // first: -150/100 gives q=-1, r=-50, then q=-2, r=50, and the tie stays at the even -2; 350/100
  // gives q=3, r=50 and rounds up to 4. d must be positive.
  std::int64_t q = n / d, r = n % d;
  if (r < 0) {
    r += d;
    --q;
  }
  if (2 * r > d || (2 * r == d && (q & 1))) ++q;
  return int(q);
}

}  // namespace

int scaledGridUnit(int g, int s) {
  std::int64_t r = g;
  // Small units grow by half the scale, larger ones by more: g=3, s=4 gives 5; g=8, s=4 gives 12;
  // g=12, s=4 gives 18. A unit outside 1..32 is left as it is, and s/2 truncates toward zero.
  if (g >= 1 && g <= 5) r = g + s / 2;
  else if (g >= 6 && g <= 10) r = std::int64_t(g) + s;
  else if (g >= 11 && g <= 13) r = std::int64_t(g) + s + s / 2;
  else if (g >= 14 && g <= 19) r = g + 2 * std::int64_t(s);
  else if (g >= 20 && g <= 28) r = g + 3 * std::int64_t(s);
  else if (g >= 29 && g <= 32) r = g + 4 * std::int64_t(s);
  // A grid unit below one pixel would fold the symbol onto its start point
  // and divide text widths by zero; one beyond 1000 only costs time.
  return int(std::clamp<std::int64_t>(r, 1, 1000));
}

Walker::Walker() = default;

// Constructed on first call and kept for the program's life.
Walker& theWalker() {
  static Walker walker;
  return walker;
}

int hitLineAt(const Walker& walker, QPoint p, int lineCount) {
  // Keeps the lowest line index whose box contains p; boxes for lines at or beyond lineCount, or
  // not below the best found so far, are skipped before the containment test.
  int found = -1;
  for (const RecordedHitBox& b : walker.passHitBoxes()) {
    if (b.line >= lineCount || (found >= 0 && b.line >= found)) continue;
    if (p.x() >= b.box.min.x() && p.x() <= b.box.max.x() && p.y() >= b.box.min.y() && p.y() <= b.box.max.y())
      found = b.line;
  }
  return found;
}

LinePointFigures Walker::linePoints(int line) const {
  // Lines outside the last pass give zero figures rather than failing.
  if (line < 0 || line >= int(linePoints_.size())) return {};
  return linePoints_[std::size_t(line)];
}

QPoint Walker::point(int n) const {
  // An unknown point number gives the origin, so POS with such a number measures from (0,0).
  if (n < 0 || n >= int(points_.size())) return {0, 0};
  return points_[std::size_t(n)];
}

void Walker::setPenPosition(QPoint p) { pen_ = {clampCoordinate(p.x()), clampCoordinate(p.y())}; }

bool Walker::inBlockMarking() const {
  // A block whose first line equals its last marks nothing; both ends are inclusive.
  return ctx.blockFirst >= 0 && ctx.blockFirst < ctx.blockLast && ctx.blockFirst <= lineIndex_ &&
         lineIndex_ <= ctx.blockLast;
}

void Walker::addPoint(QPoint p) {
  // Slots from earlier passes are overwritten rather than cleared, so points_ may hold more
  // entries than pointCount_; only the first pointCount_ belong to this pass.
  if (pointCount_ < int(points_.size())) points_[std::size_t(pointCount_)] = p;
  else points_.push_back(p);
  ++pointCount_;
}

void Walker::recordHitBox(QPoint a, QPoint b) {
  // Corners are normalised so min is the top-left corner whatever order the painter passed them
  // in.
  HitBox box{{std::min(a.x(), b.x()), std::min(a.y(), b.y())},
             {std::max(a.x(), b.x()), std::max(a.y(), b.y())},
             obj.typeNumber};
  // hitBoxes_ is indexed by line, keeps only the last box a line records, and keeps its entries
  // from earlier passes; passHitBoxes_ keeps every box of this pass in order.
  if (lineIndex_ >= int(hitBoxes_.size())) hitBoxes_.resize(std::size_t(lineIndex_) + 1);
  hitBoxes_[std::size_t(lineIndex_)] = box;
  passHitBoxes_.push_back({lineIndex_, box});
}

int Walker::baseFontSize() const {
  // On paper the base size follows the grid unit and font scale: unit 32 with scale 12 gives
  // 32/6+0 = 5, and never below 1. On screen it is the grid unit itself.
  if (ctx.printing) return std::max(1, ctx.gridUnit / 6 + ctx.print.fontScale - 12);
  return ctx.gridUnit;
}

int Walker::fontPercent(int percent) const {
  // With base 8, 80 percent is 640/100 = 6.4, rounded to 6. Only while printing is the result held
  // at 1 or more; on screen a small base can give 0.
  const int size = divideRoundHalfEven(std::int64_t(baseFontSize()) * percent, 100);
  return ctx.printing ? std::max(1, size) : size;
}

// The print origin is taken at the pass's own grid unit, so a symbol drawn
// with a SCALE step moves with its start point.
int Walker::originShiftX() const {
  // An originX of 10 at a pass grid unit of 8 shifts each wrapped drawing call 80 pixels left
  // while printing.
  return ctx.printing ? clampCoordinate(std::int64_t(ctx.print.originX) * passGridUnit_) : 0;
}
int Walker::originShiftY() const {
  return ctx.printing ? clampCoordinate(std::int64_t(ctx.print.originY) * passGridUnit_) : 0;
}

void Walker::moveTo(int x, int y) { surface().moveTo(x - originShiftX(), y - originShiftY()); }
void Walker::lineTo(int x, int y) { surface().lineTo(x - originShiftX(), y - originShiftY()); }

void Walker::rectangle(int x1, int y1, int x2, int y2) {
  const int sx = originShiftX(), sy = originShiftY();
  surface().rectangle(x1 - sx, y1 - sy, x2 - sx, y2 - sy);
}

void Walker::ellipse(int x1, int y1, int x2, int y2) {
  const int sx = originShiftX(), sy = originShiftY();
  surface().ellipse(x1 - sx, y1 - sy, x2 - sx, y2 - sy);
}

void Walker::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
  const int sx = originShiftX(), sy = originShiftY();
  surface().roundRect(x1 - sx, y1 - sy, x2 - sx, y2 - sy, w, h);
}

void Walker::arc(int x1, int y1, int x2, int y2, int sx0, int sy0, int ex, int ey) {
  const int sx = originShiftX(), sy = originShiftY();
  // The arc's start and end points are shifted along with its box so the arc stays on the same
  // ellipse; the start parameter is sx0 because sx holds the shift.
  surface().arc(x1 - sx, y1 - sy, x2 - sx, y2 - sy, sx0 - sx, sy0 - sy, ex - sx, ey - sy);
}

// Text frames fill their background before the text; the fill moves with
// the text so that printed frames stay behind their words.
void Walker::fillRect(int x1, int y1, int x2, int y2) {
  const int sx = originShiftX(), sy = originShiftY();
  surface().fillRect(x1 - sx, y1 - sy, x2 - sx, y2 - sy);
}

void Walker::textOut(int x, int y, const QString& text) {
  surface().textOut(x - originShiftX(), y - originShiftY(), text);
}

void Walker::rotatedTextOut(int x, int y, const QString& text) {
  surface().rotatedTextOut(x - originShiftX(), y - originShiftY(), text);
}

void Walker::message(const QString& text) {
  // passMessages_ and passMessageLines_ grow together, so index i of one matches index i of the
  // other.
  passMessages_.append(text);
  passMessageLines_.push_back(lineIndex_);
}

TColor Walker::colorOf(const QString& name, ColorMemo& memo) {
  // The name lookup runs only when the memo is empty or the name differs from the last one.
  if (!memo.valid || memo.name != name) memo = {name, ColorByName(name), true};
  return memo.value;
}

void Walker::resetForPass() {
  // Only the count is reset; addPoint reuses the point slots.
  pointCount_ = 0;
  obj.pen = 1;
  obj.penStyle = PenStyle::Solid;
  // A fresh walker may have no surface yet, hence the check.
  if (ctx.surface) ctx.surface->setPenStyle(PenStyle::Solid);
  obj.dir.clear();
  obj.direction = Direction::Right;
  obj.color = QStringLiteral("BLACK");
  obj.whiteSpace = 0;
  // The other carried keys start empty too, so that every pass draws the
  // same picture whatever the previous pass ended with.
  obj.len = 0;
  obj.unit.clear();
  obj.system.clear();
  obj.dia.clear();
  obj.sdr.clear();
  obj.dn.clear();
  obj.flow.clear();
  obj.dept.clear();
  pen_ = {0, 0};
  step_ = {0, 0};
  lineIndex_ = 0;
  setPoints_.clear();
}

void Walker::DrawDiagram(const ObjectListSource& list, bool paletteMode) {
  // A nested call made while a pass runs returns at once without touching any result.
  if (busy_) return;
  busy_ = true;
  passError_.clear();
  passErrorLine_ = -1;
  passMessages_.clear();
  passMessageLines_.clear();
  passHitBoxes_.clear();
  // The grid unit at the start of the pass is kept for the print origin and to restore the unit if
  // the pass stops early.
  passGridUnit_ = ctx.gridUnit;
  // A palette sample is never the list's selected line, even when a slot
  // number equals it.
  selectedLine_ = paletteMode ? -1 : list.selectedLine();
  selected_ = SelectedObject{};
  resetForPass();

  if (paletteMode) {
    // Palette mode draws only what the palette hook draws: no lines are read, endPass does not
    // run, and the published point count stays from the last full pass.
    if (hooks.palette) hooks.palette(*this);
    busy_ = false;
    return;
  }

  lineCount_ = list.lineCount();
  // Lines that are not object lines keep zero figures.
  linePoints_.assign(std::size_t(lineCount_), LinePointFigures{});
  for (lineIndex_ = 0; lineIndex_ < lineCount_; ++lineIndex_) {
    // Reported before every line, object line or not.
    if (hooks.lineReached) hooks.lineReached(lineIndex_);
    const QString line = list.line(lineIndex_);
    if (!isObjectLine(line)) continue;
    const int firstPoint = pointCount_;
    const bool drawn = drawObject(list, line);
    // Stored before the result is checked, so the line a pass stopped on still has its figures.
    linePoints_[std::size_t(lineIndex_)] = {firstPoint, pointCount_ - firstPoint, lineStart_};
    if (!drawn) {
      // A bad number ends the pass; the next pass starts afresh.
      ctx.gridUnit = passGridUnit_;
      // Points up to the failure are published, but endPass is skipped: there is no outline, page
      // frame or reset, so obj keeps the failing line's keys.
      published_ = pointCount_;
      busy_ = false;
      return;
    }
  }
  published_ = pointCount_;
  endPass();
}

void Walker::endPass() {
  // On a canvas showing the paper, the outline hook draws and the walker is left as the pass
  // ended, without a reset.
  if (ctx.print.showPaper && !surface().isPrinter()) {
    if (hooks.printAreaOutline) hooks.printAreaOutline(*this);
    busy_ = false;
    return;
  }
  // The reset comes before the page frame so the frame is drawn with the default pen, colour and
  // direction rather than the last object's.
  resetForPass();
  if (ctx.printing && ctx.print.showTitle && hooks.pageFrame) hooks.pageFrame(*this);
  busy_ = false;
}

bool Walker::drawObject(const ObjectListSource& list, const QString& line) {
  const int firstPoint = pointCount_;
  // Set first so that a line without a known type still reports where the pen stood.
  lineStart_ = pen_;
  const auto keyword = objectTypeKeyword(line);
  // A line without a keyword records no point and counts as drawn.
  if (!keyword) return true;
  const int t = typeNumberOf(*keyword);
  // An unknown type skips preparation and painting but still records the pen position as its
  // point, without beginning an object line on the surface.
  if (t >= 0) {
    if (!prepareObject(list, line)) return false;
    lineStart_ = start();
    surface().beginObjectLine(lineIndex_, t, obj.text);
    surface().setFontColor(obj.colorValue);
    surface().setFontSize(baseFontSize());
    obj.typeNumber = t;
    // rawText keeps the TEXT key as read; text is replaced by the label built for the current text
    // mode.
    obj.rawText = obj.text;
    obj.text = labelText(ctx.textMode, obj, ctx.gridUnit);
    const int savedGrid = ctx.gridUnit;
    if (obj.scale != 0) {
      // SCALE swaps in a larger grid unit and rebuilds the grid around the same start for the
      // painter only, e.g. 8 becomes 12 for SCALE 4; both are restored below.
      ctx.gridUnit = scaledGridUnit(savedGrid, obj.scale);
      grid.build(obj.startX, obj.startY, ctx.gridUnit);
    }
    painterOf(obj.typeNumber)(*this);
    // The selected object's last point is its exit, the next point recorded;
    // counted this way it also holds for a TUB drawn downwards, which records
    // one point fewer than its catalogue entry.
    if (isSelectedLine()) selected_.lastPoint = pointCount_;
    if (obj.scale != 0) {
      ctx.gridUnit = savedGrid;
      grid.build(obj.startX, obj.startY, ctx.gridUnit);
    }
    if (!obj.xref.isEmpty()) {
      // The pen's end position and the direction are stored in the cross-reference table, where an
      // imported object naming this reference reads them back.
      tXrefRecord& r = xrefs_.current();
      r.XPos = pen_.x();
      r.YPos = pen_.y();
      r.Dir = obj.dir;
    }
  }
  // The pen position after painting is the object's exit point.
  addPoint(pen_);
  // Marks only this line's points, counting from the first one recorded before painting.
  if (ctx.showPos) markPoints(firstPoint);
  if (t >= 0) surface().endObjectLine();
  return true;
}

void Walker::markPoints(int firstPoint) {
  surface().setFontSize(fontPercent(80));
  for (int n = firstPoint; n < pointCount_; ++n) {
    const QPoint p = points_[std::size_t(n)];
    // Each point gets an 8-pixel circle and its number at 80 percent of the base font; with showXY
    // the label adds grid coordinates by whole division, e.g. pixel 100 at unit 8 shows 12.
    ellipse(p.x() - 4, p.y() - 4, p.x() + 4, p.y() + 4);
    QString label = QString::number(n);
    if (ctx.showXY)
      label += QStringLiteral(" %1,%2").arg(p.x() / ctx.gridUnit).arg(p.y() / ctx.gridUnit);
    textOut(p.x() + 5, p.y(), label);
  }
  // Restored so the pass's later text uses the base size.
  surface().setFontSize(baseFontSize());
}

bool Walker::readNumber(QStringView value, int& out) {
  const auto n = parseWholeNumber(value);
  if (!n) {
    // The message and line are kept for the caller; returning false ends the object and, through
    // drawObject, the pass.
    passError_ = conversionErrorMessage(value.toString());
    passErrorLine_ = lineIndex_;
    return false;
  }
  out = *n;
  return true;
}

bool Walker::prepareObject(const ObjectListSource& list, const QString& line) {
  obj.clearObjectKeys();

  KeyTokenReader reader(line);
  QStringView key, value;
  // Keys apply in the order written; the first bad number abandons the object.
  while (reader.next(key, value))
    if (!applyKey(key, value)) return false;

  // An imported object with a cross reference continues from where the referenced object ended:
  // pen and direction come from the table, and the start is zeroed so the defaults below take the
  // pen.
  if (!obj.xref.isEmpty() && obj.imported) {
    const tXrefRecord& r = xrefs_.entryFor(obj.xref);
    pen_ = {r.XPos, r.YPos};
    obj.dir = r.Dir;
    obj.startX = obj.startY = 0;
  }
  // Zero means unset, so an explicit XPOS=0 also starts at the pen's x.
  if (obj.startX == 0) obj.startX = pen_.x();
  if (obj.startY == 0) obj.startY = pen_.y();
  if (obj.color.isEmpty()) obj.color = QStringLiteral("BLACK");
  if (obj.background.isEmpty()) obj.background = QStringLiteral("WHITE");
  // The default length is 25 grid units, 200 pixels at unit 8.
  if (obj.len == 0) obj.len = clampCoordinate(std::int64_t(25) * ctx.gridUnit);
  obj.colorValue = colorOf(obj.color, colorMemo_);
  // Black is the ink of the paper in use: white ink on a dark canvas.
  if (obj.colorValue == kBlack) obj.colorValue = ctx.inkColor;
  // setDirection needs the final length, and setSurfaceForObject reads the direction it sets, so
  // this order is required.
  setDirection();
  if (obj.pen == 0) obj.pen = 1;
  grid.build(obj.startX, obj.startY, ctx.gridUnit);
  setSurfaceForObject(list);
  return true;
}

void Walker::setDirection() {
  step_ = {0, 0};
  // An empty direction means RIGHT; an unknown word leaves the step at zero and the direction as
  // carried from the previous object.
  if (obj.dir.isEmpty()) obj.dir = QStringLiteral("RIGHT");
  if (obj.dir == QStringView(u"RIGHT")) {
    obj.direction = Direction::Right;
    step_ = {obj.len, 0};
  } else if (obj.dir == QStringView(u"LEFT")) {
    obj.direction = Direction::Left;
    step_ = {-obj.len, 0};
  } else if (obj.dir == QStringView(u"UP")) {
    obj.direction = Direction::Up;
    step_ = {0, -obj.len};
  } else if (obj.dir == QStringView(u"DOWN")) {
    obj.direction = Direction::Down;
    step_ = {0, obj.len};
  }
}

bool Walker::applyPosition(QStringView value) {
  // POS is a point number optionally followed by x and y offsets in grid units: "3,2,-1" at unit 8
  // starts 16 pixels right of and 8 above point 3. Parts past the third are ignored.
  const QList<QStringView> parts = value.split(u',');
  int p = 0, dx = 0, dy = 0;
  if (!readNumber(parts[0].trimmed(), p)) return false;
  if (parts.size() > 1 && !readNumber(parts[1].trimmed(), dx)) return false;
  if (parts.size() > 2 && !readNumber(parts[2].trimmed(), dy)) return false;
  const QPoint base = point(p);
  obj.startX = clampCoordinate(base.x() + std::int64_t(dx) * ctx.gridUnit);
  obj.startY = clampCoordinate(base.y() + std::int64_t(dy) * ctx.gridUnit);
  return true;
}

bool Walker::applyKey(QStringView key, QStringView value) {
  const ObjectKey k = objectKeyByName(key);
  int n = 0;
  // Numeric keys are parsed once here; a failure stops the object.
  if (objectKeyInfo(k).number && !readNumber(value, n)) return false;
  const std::int64_t g = ctx.gridUnit;
  switch (k) {
    case ObjectKey::XPos:
    case ObjectKey::YPos: {
      const bool isX = k == ObjectKey::XPos;
      int& target = isX ? obj.startX : obj.startY;
      // POINT takes the coordinate from the set-point stack; a missing X gives the message once
      // per object, a missing Y stays silent, and either becomes 0, which prepareObject treats as
      // unset.
      if (value == QStringView(u"POINT")) {
        const auto read = isX ? setPoints_.readX() : setPoints_.readY();
        if (!read && isX) message(QString::fromUtf8(kSetPointMissingMessage));
        target = read.value_or(0);
      } else {
        // A literal position is parsed here because the key also accepts the word POINT.
        if (!readNumber(value, n)) return false;
        // g is 64-bit, so n*g cannot overflow before the clamp.
        target = clampCoordinate(n * g);
      }
      break;
    }
    case ObjectKey::Pos: return applyPosition(value);
    case ObjectKey::Len: obj.len = clampCoordinate(n * g); break;
    case ObjectKey::Pen:
      // While printing the width is multiplied by the pen scale, e.g. 3 at scale 2 gives 6; both
      // cases are held within ±1000.
      obj.pen = ctx.printing ? int(std::clamp<std::int64_t>(std::int64_t(n) * ctx.print.penScale, -1000, 1000))
                             : std::clamp(n, -1000, 1000);
      break;
    case ObjectKey::Line: {
      PenStyle style;
      // An unknown style word leaves the pen style as it was.
      if (value == QStringView(u"SOLID")) style = PenStyle::Solid;
      else if (value == QStringView(u"DASH")) style = PenStyle::Dash;
      else if (value == QStringView(u"DOT")) style = PenStyle::Dot;
      else if (value == QStringView(u"DASHDOT")) style = PenStyle::DashDot;
      else break;
      surface().setPenStyle(style);
      // The object's style is read back from the surface, so it holds whatever the surface kept.
      obj.penStyle = surface().penStyle();
      break;
    }
    case ObjectKey::Dir: keepText(obj.dir, value); break;
    case ObjectKey::Color: keepText(obj.color, value); break;
    case ObjectKey::Background: keepText(obj.background, value); break;
    case ObjectKey::BrushColor: keepText(obj.brushColor, value); break;
    case ObjectKey::Text: keepText(obj.text, value); break;
    case ObjectKey::Remark: keepText(obj.remark, value); break;
    case ObjectKey::TextFontSize: obj.textFontSize = n; break;
    case ObjectKey::TextPosL: obj.textPosL = n; break;
    // A gap wider than a page is no gap; the bound keeps the band's pen
    // width computation within range.
    case ObjectKey::WhiteSpace: obj.whiteSpace = std::clamp(n, -1000, 1000); break;
    case ObjectKey::Scale: obj.scale = n; break;
    // Only the exact text 1 turns these flags on.
    case ObjectKey::Mirrored: obj.mirrored = value == QStringView(u"1"); break;
    case ObjectKey::Imported: obj.imported = value == QStringView(u"1"); break;
    case ObjectKey::Xref:
      keepText(obj.xref, value);
      // Registers the name in the cross-reference table.
      xrefs_.findOrAdd(obj.xref);
      break;
    case ObjectKey::Unit: keepText(obj.unit, value); break;
    case ObjectKey::System: keepText(obj.system, value); break;
    case ObjectKey::PipeNo: keepText(obj.pipeNo, value); break;
    case ObjectKey::Dia: keepText(obj.dia, value); break;
    case ObjectKey::Sdr: keepText(obj.sdr, value); break;
    case ObjectKey::Dn: keepText(obj.dn, value); break;
    case ObjectKey::Flow: keepText(obj.flow, value); break;
    case ObjectKey::Length: keepText(obj.length, value); break;
    case ObjectKey::Dept: keepText(obj.dept, value); break;
    case ObjectKey::Layer: keepText(obj.layer, value); break;
    default: break;  // keys the renderer does not use
  }
  return true;
}

void Walker::applyObjectPen() {
  Surface& s = surface();
  // The cases are tried in order: an unticked line is dimmed even when selected, and selection
  // wins over block marking.
  if (!obj.drawnNormally) {
    s.setPenColor(kDimmed);
    s.setPenWidth(obj.pen);
    s.setPenStyle(obj.penStyle);
  } else if (isSelectedLine()) {
    s.setPenColor(kAqua);
    s.setPenWidth(obj.pen);
    s.setPenStyle(obj.penStyle);
  } else if (inBlockMarking()) {
    s.setPenWidth(1);
    s.setPenStyle(PenStyle::Dot);
    s.setPenColor(kBlue);
  } else {
    s.setPenColor(obj.colorValue);
    s.setPenWidth(obj.pen);
    s.setPenStyle(obj.penStyle);
  }
}

// The selected object's facts are recorded whether or not its line is
// ticked: picks on a dimmed object measure from where it is drawn.
void Walker::setSurfaceForObject(const ObjectListSource& list) {
  obj.drawnNormally = list.isChecked(lineIndex_);
  if (isSelectedLine()) {
    selected_.line = lineIndex_;
    // firstPoint is the count before painting, so it numbers the object's first point.
    selected_.firstPoint = pointCount_;
    selected_.x = obj.startX;
    selected_.y = obj.startY;
    selected_.direction = obj.direction;
    // The info line gives the start in grid units by whole division.
    selected_.info = QStringLiteral("Punkt: %1  X: %2  Y: %3  Linje:%4")
                         .arg(pointCount_)
                         .arg(obj.startX / ctx.gridUnit)
                         .arg(obj.startY / ctx.gridUnit)
                         .arg(lineIndex_);
  }
  applyObjectPen();
  surface().setFontColor(obj.colorValue);
  // The background has its own memo, so alternating COLOR and BACKGROUND names do not force a
  // lookup each time.
  surface().setBrushColor(colorOf(obj.background, backgroundMemo_));
  // Every object starts with a solid brush: a symbol that clears it for its
  // own outlines must not take the background from the labels and dots of
  // the objects after it.
  if (surface().brushStyle() != BrushStyle::Solid) surface().setBrushStyle(BrushStyle::Solid);
}
