/*
 * Runs one drawing pass of the lines on a recording surface and turns what the walker recorded
 * into findings. passFindings lends the walker through ScopedPass, draws, then readPassLines reads
 * each line's fields again along with the carried colour. The checks then read the walker's pass
 * error and messages, the points and hit boxes it recorded per line. The open-end check runs only
 * when the pass reached the end, and the findings are stable-sorted by line.
 */
#include "render/pass_findings.h"

#include <QHash>
#include <algorithm>

#include "document/catalogue.h"
#include "document/number.h"
#include "document/object_fields.h"
#include "render/page_outline.h"
#include "render/pass_scope.h"
#include "render/recording_surface.h"
#include "render/walker.h"

namespace {

// The paper table gives sheets at this print scale.
constexpr int kPaperTableScale = 32;

// A sheet of paper index 0..4; any other index is taken as A4, the paper of
// a document that names none.
int sheetIndex(int paperIndex) { return paperGridSize(paperIndex) ? paperIndex : 0; }
// Index 0 gives "A4" and 4 gives "A0", for example index 2 gives "A2"; an index outside 0..4 goes
// through sheetIndex to 0, so it also gives "A4".
QString paperName(int paperIndex) { return QStringLiteral("A%1").arg(4 - sheetIndex(paperIndex)); }

// Symbols that close a pipe run or show where it goes on.
bool isEndSymbol(int type) {
  // Built once, on the first call; a keyword with no type gives a negative number, which the type
  // >= 0 test keeps from matching.
  static const std::vector<int> types = [] {
    std::vector<int> t;
    for (const char16_t* keyword : {u"ARROW", u"ARROW-R", u"TEXTARROW", u"ENDCAP", u"BLINDFLANGE", u"THREADEDCAP",
                                    u"DRAIN", u"INLETPIPE", u"FAUCET", u"DOUBLEFAUCET"})
      t.push_back(typeNumberOf(QStringView(keyword)));
    return t;
  }();
  return type >= 0 && std::find(types.begin(), types.end(), type) != types.end();
}

bool isPipe(int type) { return type == ObjectType::Pipe || type == ObjectType::IsoPipe; }

Finding error(int line, const QString& message) { return {line, Severity::Error, message}; }

// What the pass saw of each line: the fields of object lines and whether
// the pass drew them.
struct PassLines {
  std::vector<ObjectFields> fields;
  std::vector<bool> whitePipe;  // a PIPE drawn in WHITE only moves the pen
  int reached = 0;              // lines below this one were walked

  // A line counts as drawn only if the pass reached it and it has a keyword.
  bool drawn(int line) const { return line < reached && fields[std::size_t(line)].keyword.has_value(); }
};

PassLines readPassLines(const QStringList& lines, const Walker& walker) {
  PassLines out;
  out.fields.reserve(std::size_t(lines.size()));
  out.whitePipe.assign(std::size_t(lines.size()), false);
  // When the pass stopped with an error, reached is the error line, so that line and every line
  // after it count as not walked.
  out.reached = walker.passError().isEmpty() ? int(lines.size()) : walker.passErrorLine();
  CarriedKeys carried;
  for (int i = 0; i < lines.size(); ++i) {
    out.fields.push_back(readObjectFields(lines[i]));
    const ObjectFields& f = out.fields.back();
    // Lines with no type neither carry keys nor mark a white pipe.
    if (f.type < 0) continue;
    // The line's keys are applied before the test, so a PIPE's own COLOR wins, and otherwise the
    // colour carried from earlier object lines decides.
    carried.apply(f);
    out.whitePipe[std::size_t(i)] = f.type == ObjectType::Pipe && carried.value(ObjectKey::Color) == u"WHITE";
  }
  return out;
}

void passReport(const Walker& walker, std::vector<Finding>& out) {
  if (!walker.passError().isEmpty())
    out.push_back(error(walker.passErrorLine(), QStringLiteral("Teiknepasset stoppar her: ") + walker.passError()));
  // Message i belongs to line passMessageLines()[i]; the two lists are read in step.
  for (qsizetype i = 0; i < walker.passMessages().size(); ++i)
    out.push_back(error(walker.passMessageLines()[std::size_t(i)], walker.passMessages()[i]));
}

// POS p reads point p of the table as the pass has filled it so far.
void pointReferences(const Walker& walker, const PassLines& pass, std::vector<Finding>& out) {
  for (int line = 0; line < pass.reached; ++line) {
    const ObjectFields& f = pass.fields[std::size_t(line)];
    // An imported object with a non-empty XREF is left out of this check.
    if (f.type < 0 || (f.value(u"IMPORTED") == u"1" && !f.value(u"XREF").value_or(QString()).isEmpty())) continue;
    // The number of points recorded before this object, so valid POS numbers are 0 to recorded -
    // 1; with 5 recorded, POS 5 gives the message naming points 0 to 4.
    const int recorded = walker.linePoints(line).first;
    for (const auto& [key, value] : f.keys) {
      if (key != u"POS") continue;
      // Only the first comma-separated part of POS is the point number; a part that is not a whole
      // number is ignored.
      const auto p = parseWholeNumber(value.section(u',', 0, 0).trimmed());
      if (!p) continue;
      if (*p < 0)
        out.push_back(error(line, QStringLiteral("POS viser til punkt %1, men punktnummer kan ikkje vere negative").arg(*p)));
      else if (*p >= recorded)
        out.push_back(error(line, recorded == 0
                                      ? QStringLiteral("POS viser til punkt %1, men ingen punkt er registrerte før "
                                                       "dette objektet").arg(*p)
                                      : QStringLiteral("POS viser til punkt %1, men berre punkt 0 til %2 er "
                                                       "registrerte før dette objektet").arg(*p).arg(recorded - 1)));
    }
  }
}

void outsideSheet(const Walker& walker, const PrintSettingsLine& print, std::vector<Finding>& out) {
  const QSize sheet = sheetPixels(print.paperSize, print.printScale, kCheckGridUnit);
  std::vector<bool> outside;
  for (const RecordedHitBox& b : walker.passHitBoxes()) {
    // A box inside [0, width] x [0, height], edges included, is on the sheet.
    if (b.box.min.x() >= 0 && b.box.min.y() >= 0 && b.box.max.x() <= sheet.width() && b.box.max.y() <= sheet.height())
      continue;
    // One flag per line, grown on demand, so a line with several boxes off the sheet gives a
    // single finding.
    if (b.line >= int(outside.size())) outside.resize(std::size_t(b.line) + 1, false);
    outside[std::size_t(b.line)] = true;
  }
  const QString where = QStringLiteral("Objektet går utanfor arket: %1, utskriftsskala %2")
                            .arg(paperName(print.paperSize))
                            .arg(print.printScale);
  for (int line = 0; line < int(outside.size()); ++line)
    if (outside[std::size_t(line)]) out.push_back(error(line, where));
}

// Where the drawn objects are, for finding what a pipe end meets: each
// object's start, its recorded points and its hit boxes, every one grown by
// the distance that still counts as meeting. The index is a grid of square
// cells; a box is filed in every cell it covers, except a box over very many
// cells (a pipe of absurd length), which is kept in a short list that every
// query reads.
class ObjectPlaces {
 public:
  explicit ObjectPlaces(int reach) : reach_(reach) {}

  void addPoint(QPoint p, int line) { addBox(p, p, line); }

  void addBox(QPoint min, QPoint max, int line) {
    // Every place is grown by reach on all four sides before it is filed.
    const Place place{min - QPoint(reach_, reach_), max + QPoint(reach_, reach_), line};
    const int x0 = cell(place.min.x()), x1 = cell(place.max.x()), y0 = cell(place.min.y()), y1 = cell(place.max.y());
    // The cell count is taken in 64 bits; with 128-pixel cells a box 300 cells long exceeds 256
    // and goes to the large list.
    if (qint64(x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerBox) {
      large_.push_back(place);
      return;
    }
    for (int cx = x0; cx <= x1; ++cx)
      for (int cy = y0; cy <= y1; ++cy) cells_[key(cx, cy)].push_back(place);
  }

  // Only p's own cell needs reading, because every place not in the large list is filed in each
  // cell it covers.
  bool meetsOtherThan(QPoint p, int line) const {
    const auto hits = [&](const Place& place) {
      return place.line != line && p.x() >= place.min.x() && p.x() <= place.max.x() && p.y() >= place.min.y() &&
             p.y() <= place.max.y();
    };
    const auto it = cells_.constFind(key(cell(p.x()), cell(p.y())));
    if (it != cells_.constEnd() && std::any_of(it->begin(), it->end(), hits)) return true;
    return std::any_of(large_.begin(), large_.end(), hits);
  }

 private:
  struct Place {
    QPoint min, max;
    int line;
  };
  // 16 grid units, 128 pixels at the check's grid unit of 8.
  static constexpr int kCell = 16 * kCheckGridUnit;
  static constexpr qint64 kMaxCellsPerBox = 256;

  // Rounds toward minus infinity: v = -1 and v = -128 give cell -1, v = -129 gives -2; plain
  // division would put -1..-127 in cell 0 with 0..127.
  static int cell(int v) { return v >= 0 ? v / kCell : -((-v - 1) / kCell) - 1; }
  // cx fills the high 32 bits and cy the low ones, both as unsigned, so negative cells get
  // distinct keys.
  static quint64 key(int cx, int cy) { return (quint64(quint32(cx)) << 32) | quint32(cy); }

  int reach_;
  QHash<quint64, std::vector<Place>> cells_;
  std::vector<Place> large_;
};

// Pixels as grid units for the message, for example 20 pixels gives "2.5".
QString gridText(int pixels) { return QString::number(double(pixels) / kCheckGridUnit); }

void openPipeEnds(const Walker& walker, const PassLines& pass, std::vector<Finding>& out) {
  // Half a grid unit, 4 pixels: points that close still meet.
  ObjectPlaces places(kCheckGridUnit / 2);
  for (int line = 0; line < pass.reached; ++line) {
    if (!pass.drawn(line)) continue;
    const LinePointFigures figures = walker.linePoints(line);
    places.addPoint(figures.start, line);
    // Points first to first + count - 1 of the walker's table belong to this line.
    for (int n = figures.first; n < figures.first + figures.count; ++n) places.addPoint(walker.point(n), line);
  }
  for (const RecordedHitBox& b : walker.passHitBoxes()) places.addBox(b.box.min, b.box.max, b.line);
  const auto warn = [&](int line, QPoint p) {
    out.push_back({line, Severity::Warning,
                   QStringLiteral("Røyrenden i (%1, %2) er ikkje kopla til noko").arg(gridText(p.x()), gridText(p.y()))});
  };
  // Walking upward keeps nextObject at the first drawn line below the current one; after is taken
  // before the update, so for a pipe it is the next drawn object, or reached when there is none.
  int nextObject = pass.reached;
  for (int line = pass.reached - 1; line >= 0; --line) {
    const int after = nextObject;
    if (pass.drawn(line)) nextObject = line;
    const ObjectFields& f = pass.fields[std::size_t(line)];
    // A white pipe only moves the pen, so its ends are not checked.
    if (!isPipe(f.type) || pass.whitePipe[std::size_t(line)]) continue;
    const LinePointFigures figures = walker.linePoints(line);
    if (!places.meetsOtherThan(figures.start, line)) warn(line, figures.start);
    const QPoint end = walker.point(figures.first + figures.count - 1);
    // An end followed at once by an end symbol counts as closed whether or not it meets anything.
    const bool closed = after < pass.reached && isEndSymbol(pass.fields[std::size_t(after)].type);
    if (!closed && !places.meetsOtherThan(end, line)) warn(line, end);
  }
}

}  // namespace

QSize sheetPixels(int paperIndex, int printScale, int gridUnit) {
  const PaperGridSize paper = *paperGridSize(sheetIndex(paperIndex));
  // A print scale of zero or below is taken as 1, so the division never divides by zero.
  const qint64 scale = std::max(1, printScale);
  // Products are taken in 64 bits; at print scale 32 the sheet is paper.width grid units wide, and
  // scale 64 halves it.
  return {int(qint64(paper.width) * gridUnit * kPaperTableScale / scale),
          int(qint64(paper.height) * gridUnit * kPaperTableScale / scale)};
}

std::vector<Finding> passFindings(Walker& walker, const QStringList& lines, const PrintSettingsLine& print) {
  RecordingSurface recorder;
  {
    ScopedPass pass(walker, recorder);
    pass.ctx().gridUnit = kCheckGridUnit;
    pass.ctx().printing = false;
    pass.ctx().print.showPaper = false;
    walker.DrawDiagram(LineList(lines), false);
  }
  const PassLines pass = readPassLines(lines, walker);
  std::vector<Finding> out;
  passReport(walker, out);
  pointReferences(walker, pass, out);
  outsideSheet(walker, print, out);
  // The open-end check needs a complete pass; after a stop the points of later lines were never
  // recorded.
  if (walker.passError().isEmpty()) openPipeEnds(walker, pass, out);
  // Stable, so findings on one line keep the order of the checks above.
  std::stable_sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
  return out;
}
