/*
 * Builds the lines that editing actions add to a diagram: fixed templates, a generated symbol
 * legend, and stubs (short side branches). The stubs are inserted at the selection, and the POS
 * references after them are renumbered. Template texts pass through objectLineFromText, while stub
 * lines are built complete. insertStub needs the LinePoints from a drawing pass of the current
 * lines to know where point numbering stands at the insertion. The file also holds direction-code
 * arithmetic and palette hit-testing.
 */
#include "editing/templates.h"

#include <algorithm>
#include <cstddef>

#include "document/catalogue.h"
#include "document/object_line.h"
#include "editing/list_operations.h"

QString objectLineFromText(const QString& text) {
  // Texts starting with "//", ">" or "<" are kept as written. Any other text is wrapped, so
  // "TYPE:VALVE;" becomes "OBJECT BEGIN;TYPE:VALVE;OBJECT END;".
  if (text.startsWith(QLatin1StringView("//")) || text.startsWith(u'>') || text.startsWith(u'<')) return text;
  return QStringLiteral("OBJECT BEGIN;") + text + QStringLiteral("OBJECT END;");
}

namespace {

// The group lines differ on purpose from one template to the next ("> Pumpe;"
// closed by "<;", "> Inntak" without ";", "> PRIMÆRSIDE" closed by "<"):
// diagrams made with them carry these texts.
const char* const kPumpLineStart[] = {
    "> Pumpe;",
    "TYPE:PIPE;LEN:3;",
    "TYPE:VALVE;",
    "TYPE:PIPE;LEN:16;",
    "TYPE:METER;UNIT:MPa;",
};

const char* const kIntakeStart[] = {
    "> Inntak",
    "TYPE:SIEVE;",
    "TYPE:PIPE;LEN:20;",
    "TYPE:FLANGE;",
    "TYPE:PIPE;LEN:5;",
    "TYPE:FLANGE;",
    "TYPE:VALVE-M;",
    "TYPE:METER;UNIT:MPa;",
};

// Both plant lines end in the same pump with its pressure gauges, the
// outlet with a check valve and a drain branch with a ball valve.
const char* const kPumpWithBranch[] = {
    "TYPE:FLANGE;",
    "TYPE:PUMP;",
    "TYPE:FLANGE;",
    "TYPE:METER;UNIT:MPa;",
    "TYPE:POINT;",
    "TYPE:PIPE;LEN:10;",
    "TYPE:VALVE-NR;",
    "TYPE:PIPE;LEN:6;",
    "TYPE:VALVE;",
    "TYPE:PIPE;LEN:6;",
    "TYPE:PIPE;LEN:5;DIR:DOWN;PEN:1;XPOS:POINT;YPOS:POINT;",
    "TYPE:BALLVALVE;",
    "<;",
};

const char* const kExchangerPrimary[] = {
    "> PRIMÆRSIDE",
    "TYPE:METER;COLOR:BLUE;",
    "TYPE:PIPE;LEN:5;",
    "TYPE:METER;UNIT:MPa;",
    "TYPE:POINT;",
    "TYPE:PIPE;LEN:4;DIR:DOWN;COLOR:MAROON;",
    "TYPE:BALLVALVE;",
    "TYPE:PIPE;LEN:4;DIR:RIGHT;COLOR:BLUE;XPOS:POINT;YPOS:POINT;",
    "TYPE:FLANGE;",
    "TYPE:ARROW;",
    "TYPE:EXCHANGER;COLOR:BLACK;SCALE:4;",
    "TYPE:ARROW;COLOR:RED;",
    "TYPE:FLANGE;",
    "TYPE:POINT;",
    "TYPE:PIPE;LEN:4;DIR:UP;COLOR:MAROON;",
    "TYPE:BALLVALVE;",
    "TYPE:PIPE;LEN:4;DIR:RIGHT;COLOR:RED;XPOS:POINT;YPOS:POINT;",
    "TYPE:METER;UNIT:°C;",
    "TYPE:PIPE;LEN:5;",
    "TYPE:METER;UNIT:MPa;",
    "<",
};

// Decodes as UTF-8 so that texts such as "PRIMÆRSIDE" and "°C" keep their letters.
template <std::size_t N>
QStringList textsOf(const char* const (&texts)[N]) {
  QStringList out;
  for (const char* text : texts) out.append(QString::fromUtf8(text));
  return out;
}

QStringList legendTexts() {
  QStringList out{QStringLiteral("// Symbolforklaring")};
  for (int i = 0; i < kTypeCount; ++i) {
    // Rows are 15 apart from 10: type 0 at YPOS 10, type 2 at 40. The symbol sits at XPOS 20 and
    // its name at XPOS 40.
    const QString y = QString::number(15 * i + 10);
    out.append(QStringLiteral("TYPE:") + keywordOf(i) + QStringLiteral(";DIR:RIGHT;XPOS:20;YPOS:") + y + u';');
    out.append(QStringLiteral("TYPE:EQUIPMENT;TEXT:") + displayNameOf(i) +
               QStringLiteral(";COLOR:BLUE;BACKGROUND:YELLOW;DIR:RIGHT;XPOS:40;YPOS:") + y + u';');
  }
  return out;
}

}  // namespace

QString templateCaption(DiagramTemplate which) {
  switch (which) {
    case DiagramTemplate::PumpLine: return QStringLiteral("Pumpelinje");
    case DiagramTemplate::IntakeWithPump: return QStringLiteral("Inntak med pumpe");
    case DiagramTemplate::ExchangerPrimary: return QStringLiteral("Veksler primærside");
    case DiagramTemplate::SymbolLegend: return QStringLiteral("Symbolforklaring");
  }
  // Reached only for a value outside the enumerators.
  return {};
}

QStringList templateTexts(DiagramTemplate which) {
  switch (which) {
    // Each start is followed by the shared pump tail.
    case DiagramTemplate::PumpLine: return textsOf(kPumpLineStart) + textsOf(kPumpWithBranch);
    case DiagramTemplate::IntakeWithPump: return textsOf(kIntakeStart) + textsOf(kPumpWithBranch);
    case DiagramTemplate::ExchangerPrimary: return textsOf(kExchangerPrimary);
    case DiagramTemplate::SymbolLegend: return legendTexts();
  }
  return {};
}

EditResult appendObjectLines(const QStringList& lines, const QStringList& texts) {
  EditResult result;
  // Empty texts give a default result, which carries no change.
  if (texts.isEmpty()) return result;
  QStringList appended;
  appended.reserve(texts.size());
  for (const QString& text : texts) appended.append(objectLineFromText(text));
  result.change = LineChange::insert(int(lines.size()), appended, true);
  result.selected = int(lines.size() + appended.size()) - 1;
  result.modified = true;
  return result;
}

EditResult insertTemplate(const QStringList& lines, DiagramTemplate which) {
  return appendObjectLines(lines, templateTexts(which));
}

QString stubHint(StubKind kind) {
  switch (kind) {
    case StubKind::Left: return QStringLiteral("Lag stikk til venstre");
    case StubKind::Right: return QStringLiteral("Lag stikk til høgre");
    case StubKind::BothSides:
    case StubKind::IsoPipe: return QStringLiteral("Lag stikk til beggge sider (høgre og venstre)");
  }
  return {};
}

namespace {

// Codes outside 1 to 4 count as 1, RIGHT.
int validCode(int code) { return code >= 1 && code <= 4 ? code : 1; }

}  // namespace

QString directionKeyword(int code) {
  static const char* const names[] = {"RIGHT", "DOWN", "LEFT", "UP"};
  return QLatin1StringView(names[validCode(code) - 1]);
}

// Steps one place on in RIGHT, DOWN, LEFT, UP order: 4 (UP) gives 4 % 4 + 1 = 1 (RIGHT).
int rightTurn(int code) { return validCode(code) % 4 + 1; }

// Adding 2 steps one place back: 1 (RIGHT) gives 3 % 4 + 1 = 4 (UP), and 2 (DOWN) gives 1 (RIGHT).
int leftTurn(int code) { return (validCode(code) + 2) % 4 + 1; }

int stubInsertionLine(const QStringList& lines, int selected) {
  // Without a selected object line the stub goes after the last line; for an empty list the result
  // is -1.
  if (selected >= 0 && selected < lines.size() && isObjectLine(lines[selected])) return selected;
  return int(lines.size()) - 1;
}

int stubDirectionLine(const QStringList& lines, int selected) {
  // Nearest object line at or above the insertion line, or -1 when there is none.
  for (int i = stubInsertionLine(lines, selected); i >= 0; --i)
    if (isObjectLine(lines[i])) return i;
  return -1;
}

QStringList stubLines(StubKind kind, int code) {
  const QString main = directionKeyword(code);
  const QString setPoint = QStringLiteral("OBJECT BEGIN;TYPE:POINT;OBJECT END;");
  // Starting from the set-point adds XPOS:POINT;YPOS:POINT, so the main run resumes where the
  // set-point stored its position.
  const auto pipe = [](int len, const QString& dir, bool fromSetPoint) {
    return QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:%1;DIR:%2;%3OBJECT END;")
        .arg(len)
        .arg(dir, fromSetPoint ? QStringLiteral("XPOS:POINT;YPOS:POINT;") : QString());
  };
  switch (kind) {
    // Set-point, a 4-long branch turned one step on from the main direction, then the main run
    // from the set-point.
    case StubKind::Right: return {setPoint, pipe(4, directionKeyword(rightTurn(code)), false), pipe(4, main, true)};
    case StubKind::Left: return {setPoint, pipe(4, directionKeyword(leftTurn(code)), false), pipe(4, main, true)};
    case StubKind::BothSides:
      // The second set-point takes the first and stores it again, so the
      // second branch and the main run both start from it.
      return {setPoint, pipe(4, directionKeyword(rightTurn(code)), false),
              QStringLiteral("OBJECT BEGIN;TYPE:POINT;XPOS:POINT;YPOS:POINT;OBJECT END;"),
              pipe(4, directionKeyword(leftTurn(code)), false), pipe(4, main, true)};
    case StubKind::IsoPipe:
      // Shares its hint with BothSides but writes an ISOPIPE in the main direction and a 7-long
      // main pipe from the set-point.
      return {setPoint, QStringLiteral("OBJECT BEGIN;TYPE:ISOPIPE;DIR:%1;OBJECT END;").arg(main), pipe(7, main, true)};
  }
  return {};
}

namespace {

// Points recorded by the lines up to and including `line`.
int pointsThrough(const std::vector<LinePoints>& points, int line) {
  // Scans back from `line`, limited to the recorded lines, to the last line that recorded points.
  // Example: first 12 and count 3 give 15. Lines recording nothing are skipped, and none at all
  // gives 0.
  for (int i = std::min(line, int(points.size()) - 1); i >= 0; --i) {
    const LinePoints p = points[std::size_t(i)];
    if (p.count > 0) return p.first + p.count;
  }
  return 0;
}

}  // namespace

EditResult insertStub(const QStringList& lines, int selected, StubKind kind, int directionCode,
                      const std::vector<LinePoints>& points) {
  EditResult result;
  const int p = stubInsertionLine(lines, selected);
  // Only an empty list has no insertion line.
  if (p < 0) return result;
  const QStringList stub = stubLines(kind, directionCode);
  result.change.add({p + 1, 0, stub, true});
  // With a count of 0 growing to stub.size(), every reference at or above pointsThrough moves up
  // by the stub's line count. Example: 15 points and a 3-line stub turn POS:15 into POS:18.
  const LineChange renumbered = renumberLinesFrom(lines, p + 1, pointsThrough(points, p), 0, int(stub.size()));
  for (const LineSplice& s : renumbered.splices) result.change.add(s);
  // Selects the last stub line.
  result.selected = p + int(stub.size());
  result.modified = true;
  return result;
}

std::optional<PaletteSlotBox> paletteSlotAt(const std::vector<PaletteSlotBox>& boxes, QPoint point) {
  // The palette shows every type but one, in slots 1 to 66.
  constexpr int kLastSlot = kTypeCount - 1;
  for (const PaletteSlotBox& box : boxes) {
    // Boxes whose slot lies outside 1 to kLastSlot are ignored. The edges count as inside, and the
    // first matching box wins.
    if (box.slot < 1 || box.slot > kLastSlot) continue;
    if (point.x() >= box.min.x() && point.x() <= box.max.x() && point.y() >= box.min.y() && point.y() <= box.max.y())
      return box;
  }
  return std::nullopt;
}

std::vector<PaletteInsertStep> paletteInsertSteps(const PaletteSlotBox& sample, bool pipeBefore, bool pipeAfter) {
  std::vector<PaletteInsertStep> steps;
  // A leading pipe is added only for a type above 0, and a trailing pipe only for a slot above 0.
  if (pipeBefore && sample.type > 0) steps.push_back({PaletteInsertStep::Kind::NewPipe, ObjectType::Pipe});
  steps.push_back({PaletteInsertStep::Kind::NewObject, sample.type});
  if (pipeAfter && sample.slot > 0) steps.push_back({PaletteInsertStep::Kind::NewPipe, ObjectType::Pipe});
  return steps;
}
