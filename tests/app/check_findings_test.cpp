// The findings of a diagram check, each shown by the smallest document that
// has it: the whole list of findings must be exactly that one, on its line.
#include <gtest/gtest.h>

#include "document/section_lines.h"
#include "editing/check_report.h"
#include "editing/diagram_check.h"
#include "render/pass_findings.h"
#include "render/walker.h"
#include "support/object_text.h"
#include "support/qt_print.h"

namespace {

const QString kFolder = QStringLiteral("/teikningar");

// Prepends three head lines to the objects and merges the line-based findings with those of a
// drawing pass. filesExist is what the file-existence callback answers for every path, so a case
// can make every inserted file present or missing.
std::vector<Finding> check(const QStringList& objects, bool filesExist = true,
                           const PrintSettingsLine& print = PrintSettingsLine{}) {
  // The first object stands at index 3 of this list, and the expected line numbers in the cases
  // are these indices.
  QStringList lines{QStringLiteral("INFORMATION BEGIN;INFORMATION END;"),
                    QStringLiteral("TITLEFIELDS BEGIN;TITLEFIELDS END;"), buildPrintSettingsLine(print)};
  lines += objects;
  // Each call draws with its own Walker.
  Walker walker;
  // Both sources are merged into one list, so a single comparison checks that no source reports
  // anything beyond the expected finding.
  return mergeFindings(lineFindings(lines, kFolder, [&](const QString&) { return filesExist; }),
                       passFindings(walker, lines, print));
}

// One text line per finding (line number, severity text, message). Comparing these texts checks
// count, order and content at once, and a failure prints every finding readably.
QString describe(const std::vector<Finding>& findings) {
  QString text;
  for (const Finding& f : findings)
    text += QStringLiteral("%1 %2 %3\n").arg(f.line).arg(severityText(f.severity), f.message);
  return text;
}

// A valve placed on its own: valves have no pipe ends to check.
QString valveAt(int x, int y, const QString& more = {}) {
  // `more` is appended after the position, so extra keys land in the same object line.
  return obj(QStringLiteral("TYPE:VALVE;XPOS:%1;YPOS:%2;").arg(x).arg(y) + more);
}

}  // namespace

TEST(DiagramCheck, EachFindingOnItsLine) {
  struct Case {
    const char* what;
    QStringList objects;
    bool filesExist;
    Finding expected;  // its line counts the three head lines
  };
  const Severity E = Severity::Error;
  const Case cases[] = {
      {"unknown type", {obj("TYPE:KJELE;")}, true, {3, E, "Ukjend objekttype «KJELE»"}},
      {"no type token", {obj("LEN:4;")}, true, {3, E, "Objektlinja manglar TYPE"}},
      {"unknown key", {valveAt(10, 10, "FARGE:RED;")}, true, {3, E, "Ukjend nøkkel «FARGE»"}},
      {"number that stops the pass",
       {valveAt(10, 10), valveAt(20, 10, "PEN:tjukk;"), valveAt(30, 10)},
       true,
       {4, E, "Teiknepasset stoppar her: 'tjukk' is not a valid integer value"}},
      {"point beyond the table",
       {valveAt(10, 10), obj("TYPE:VALVE;POS:1,0,4;")},
       true,
       {4, E, "POS viser til punkt 1, men berre punkt 0 til 0 er registrerte før dette objektet"}},
      {"point before any", {obj("TYPE:VALVE;POS:0;XPOS:10;YPOS:10;")}, true,
       {3, E, "POS viser til punkt 0, men ingen punkt er registrerte før dette objektet"}},
      {"negative point", {valveAt(10, 10), obj("TYPE:VALVE;POS:-1;")}, true,
       {4, E, "POS viser til punkt -1, men punktnummer kan ikkje vere negative"}},
      {"set-point never set", {valveAt(10, 10), obj("TYPE:VALVE;XPOS:POINT;YPOS:POINT;")}, true,
       {4, E, QString::fromUtf8(kSetPointMissingMessage)}},
      {"block end with no block", {valveAt(10, 10), QStringLiteral("<;")}, true,
       {4, E, "Blokkslutt «<» utan nokon open blokk"}},
      {"block never closed", {QStringLiteral("> Pumpe;"), valveAt(10, 10)}, true,
       {3, E, "Blokka «Pumpe» vert aldri avslutta med «<»"}},
      {"reference no INSERT names", {valveAt(10, 10, "XREF:UV1;")}, true,
       {3, E, "Ingen INSERT-linje nyttar XREF «UV1»"}},
      {"inserted file missing",
       {valveAt(10, 10, "XREF:UV1;"), QStringLiteral("INSERT BEGIN;FILENAME:uv.tubx;XREF:UV1;INSERT END;")},
       false,
       {4, E, "Finn ikkje fila som skal settast inn i skjemaet: /teikningar/uv.tubx"}},
      {"insert no object carries", {valveAt(10, 10), QStringLiteral("INSERT BEGIN;FILENAME:uv.tubx;XREF:UV1;INSERT END;")},
       true,
       {4, E, "Ingen objekt har XREF «UV1» som innsettinga skal hengje på"}},
      {"outside the sheet", {valveAt(10, 10), valveAt(218, 20)}, true,
       {4, E, "Objektet går utanfor arket: A4, utskriftsskala 32"}},
      {"shared tag", {valveAt(10, 10, "TEXT:SM01;"), valveAt(10, 30, "TEXT:SM02;"), obj("TYPE:BALLVALVE;TEXT:SM01;")},
       true,
       {5, E, "Merket «SM01» er òg brukt på linje 4"}},
      {"open pipe end",
       {obj("TYPE:ARROW;XPOS:4;YPOS:10;"), obj("TYPE:PIPE;LEN:4;")},
       true,
       {4, Severity::Warning, "Røyrenden i (14, 10) er ikkje kopla til noko"}},
  };
  // The single expected finding is wrapped in a one-element vector so both sides go through
  // describe.
  for (const Case& c : cases)
    EXPECT_EQ(describe(check(c.objects, c.filesExist)), describe({c.expected})) << c.what;
}

// What a pipe end may meet: the start, end or a point of another object, a
// symbol that ends the run, the body of a pipe or of equipment.
TEST(DiagramCheck, PipeEndsThatMeetSomething) {
  const struct {
    const char* what;
    QStringList objects;
  } cases[] = {
      {"between two arrows", {obj("TYPE:ARROW;XPOS:4;YPOS:10;"), obj("TYPE:PIPE;LEN:4;"), obj("TYPE:ARROW;")}},
      {"end cap after it", {obj("TYPE:ARROW;XPOS:4;YPOS:10;"), obj("TYPE:PIPE;LEN:4;"), obj("TYPE:ENDCAP;")}},
      {"another object ends there",
       {obj("TYPE:ARROW;XPOS:4;YPOS:10;"), obj("TYPE:PIPE;LEN:4;"), obj("TYPE:ARROW-R;XPOS:20;YPOS:10;DIR:LEFT;")}},
      {"on the middle of another pipe (a tee)",
       {obj("TYPE:ARROW;XPOS:4;YPOS:20;"), obj("TYPE:PIPE;LEN:20;"), obj("TYPE:ARROW;"),
        obj("TYPE:ARROW;XPOS:15;YPOS:4;DIR:DOWN;"), obj("TYPE:PIPE;LEN:10;")}},
      {"on a pump's outlet point", {obj("TYPE:ARROW;XPOS:4;YPOS:10;"), obj("TYPE:PIPE;LEN:4;"), obj("TYPE:PUMP;"),
                                    obj("TYPE:PIPE;LEN:4;"), obj("TYPE:ARROW;")}},
      {"white connector (never drawn)", {obj("TYPE:PIPE;LEN:4;COLOR:WHITE;XPOS:10;YPOS:10;")}},
  };
  // Empty text means no finding at all, not even the open pipe end warning.
  for (const auto& c : cases) EXPECT_EQ(describe(check(c.objects)), QString()) << c.what;
}

TEST(DiagramCheck, SheetFollowsPaperAndPrintScale) {
  // A4 is 219 x 155 grid units at print scale 32, half of that at 64; A3 is 310 x 219.
  const struct {
    // paper 0 is A4 and 1 is A3, as the comment above gives; each valve stands at y 20 and only
    // its x changes. At scale 64 the A4 sheet is about 109 units wide, so x 100 is inside and x
    // 120 outside. A3 at 32 is 310 wide, so 290 fits and 320 does not. Paper -1 at x 200 must give
    // no finding.
    int paper, scale, x;
    bool outside;
  } cases[] = {{0, 32, 200, false}, {0, 64, 100, false}, {0, 64, 120, true}, {1, 32, 290, false},
               {1, 32, 320, true},  {-1, 32, 200, false}};
  for (const auto& c : cases) {
    PrintSettingsLine print;
    print.paperSize = c.paper;
    print.printScale = c.scale;
    const auto findings = check({valveAt(c.x, 20)}, true, print);
    // Only the count is checked; the description is printed on failure to show which finding
    // appeared.
    EXPECT_EQ(findings.size(), c.outside ? 1u : 0u) << c.paper << " " << c.scale << " " << c.x << "\n"
                                                    << describe(findings).toStdString();
  }
}
