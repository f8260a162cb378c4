// Component numbering and its removal, on whole documents.
#include <gtest/gtest.h>

#include "editing/apply_object.h"
#include "editing/numbering.h"
#include "support/object_text.h"
#include "support/qt_print.h"

namespace {

// Head lines that would be numbered if they were not the head.
const QStringList kHead{obj("TYPE:PIPE;"), obj("TYPE:VALVE;TEXT:SM09;"), "PRINTSETTINGS BEGIN;"};

// P and V carry no TEXT, so each run they start must be given a number. P has a numeric LEN, which
// the refusal test shows matters.
const QString P = obj("TYPE:PIPE;LEN:4;");
const QString V = obj("TYPE:VALVE;");

// Checks that r.change fits head plus body and leaves the three head lines untouched. It then
// returns only the body, so callers index body lines from 0.
QStringList linesAfter(const QStringList& body, const NumberingResult& r) {
  const QStringList lines = kHead + body;
  EXPECT_TRUE(isValidChange(r.change, int(lines.size())));
  const QStringList after = applyChange(lines, r.change);
  EXPECT_EQ(after.mid(0, 3), kHead);
  return after.mid(3);
}

// Per body line: "=" when the line was not written, else its TEXT ("-" for none).
QStringList numbered(const QStringList& body, bool onlyPipes) {
  // Numbering sees the head as in a real document, so every line index in the result counts the
  // three head lines first.
  const QStringList after = linesAfter(body, numberComponents(kHead + body, onlyPipes));
  QStringList out;
  for (int i = 0; i < body.size(); ++i) {
    const QString text = LoadObject(after[i]).text;
    // The "=" test compares whole lines. A line rewritten to a new TEXT shows that TEXT, and one
    // rewritten with its TEXT emptied shows "-".
    out << (after[i] == body[i] ? "=" : text.isEmpty() ? "-" : text);
  }
  return out;
}

}  // namespace

TEST(Numbering, RunsTypesAndCodes) {
  struct Case {
    QStringList body;
    bool onlyPipes;
    QStringList texts;
  };
  // From the rows, a plain pipe right after a pipe stays unwritten and loses a KR code it had. An
  // ISOPIPE after a pipe, or a BALLVALVE after a valve, takes the same number. POINT, unknown
  // types and valves end a pipe run, comments don't. An IMPORTED object and TEXT:Retur are kept,
  // and a line already holding its number isn't rewritten.
  const Case cases[] = {
      {{P, P, V, P}, false, {"KR01", "=", "SM01", "KR02"}},
      {{P, P, V, P}, true, {"KR01", "=", "=", "KR02"}},
      {{obj("TYPE:ISOPIPE;")}, false, {"KR01"}},
      {{obj("TYPE:ISOPIPE;")}, true, {"="}},
      {{P, obj("TYPE:ISOPIPE;")}, false, {"KR01", "KR01"}},
      {{obj("TYPE:VALVE;"), obj("TYPE:BALLVALVE;")}, false, {"SM01", "SM01"}},
      {{P, obj("TYPE:POINT;"), P}, false, {"KR01", "=", "KR02"}},
      {{P, obj("TYPE:FOO;"), P}, false, {"KR01", "=", "KR02"}},
      {{P, "// x", P}, false, {"KR01", "=", "="}},
      {{P, "//OBJECT BEGIN;TYPE:PIPE;OBJECT END;", P}, false, {"KR01", "=", "="}},
      {{P, obj("TYPE:VALVE;IMPORTED:1;TEXT:a;"), V}, false, {"KR01", "=", "SM01"}},
      {{P, obj("TYPE:PIPE;TEXT:KR03;")}, false, {"KR01", "-"}},
      {{P, obj("TYPE:PIPE;TEXT:Retur;")}, false, {"KR01", "="}},
      {{obj("TYPE:PIPE;TEXT:KR01;"), V}, false, {"=", "SM01"}},
      {{}, false, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(numbered(c.body, c.onlyPipes), c.texts) << c.body.join(" | ").toStdString();
}

// The old TEXT goes to REMARK, after an existing remark with " / ", unless it carries the object's
// own prefix, as KR07 on a pipe. POS-TYPE is written in every case, 3 here with XPOS:POINT. TEXT,
// POS-TYPE and the position keys move ahead of the remaining keys.
TEST(Numbering, OldTextsGoToTheRemarkAndEveryOtherKeyStays) {
  struct Case {
    const char* body;
    const char* after;
  };
  const Case cases[] = {
      {"TYPE:VALVE;TEXT:Hovud;", "TYPE:VALVE;TEXT:SM01;POS-TYPE:0;REMARK:Hovud;"},
      {"TYPE:VALVE;TEXT:Hovud;REMARK:Ny;", "TYPE:VALVE;TEXT:SM01;POS-TYPE:0;REMARK:Ny / Hovud;"},
      {"TYPE:PIPE;LEN:4;TEXT:KR07;", "TYPE:PIPE;LEN:4;TEXT:KR01;POS-TYPE:0;"},
      {"TYPE:PIPE;LEN:4;TEXT:SM07;", "TYPE:PIPE;LEN:4;TEXT:KR01;POS-TYPE:0;REMARK:SM07;"},
      {"TYPE:PIPE;LEN:4;BRUSHCOLOR:RED;LAYER:2;XPOS:POINT;YPOS:POINT;COLOR:$00FF00;",
       "TYPE:PIPE;LEN:4;TEXT:KR01;POS-TYPE:3;XPOS:POINT;YPOS:POINT;BRUSHCOLOR:RED;LAYER:2;COLOR:$00FF00;"},
  };
  for (const Case& c : cases) {
    const QStringList body{obj(c.body)};
    EXPECT_EQ(linesAfter(body, numberComponents(kHead + body, false)), QStringList{obj(c.after)}) << c.body;
  }
}

// Pipes sit at even indices and valves at odd ones, each type counting on its own. Index 16 is the
// 9th pipe (KR09), 197 the 99th valve (SM99), and 198 the 100th pipe, which grows to three digits.
TEST(Numbering, TwoDigitsAtLeastAndOneCounterPerType) {
  QStringList body;
  for (int i = 0; i < 100; ++i) body << P << V;
  const QStringList texts = numbered(body, false);
  EXPECT_EQ(texts[0], "KR01");
  EXPECT_EQ(texts[1], "SM01");
  EXPECT_EQ(texts[16], "KR09");
  EXPECT_EQ(texts[18], "KR10");
  EXPECT_EQ(texts[197], "SM99");
  EXPECT_EQ(texts[198], "KR100");
}

// refusedLines holds 3 because indices count the head. The refused pipe keeps its line unchanged,
// so the later pipe still gets KR01.
TEST(Numbering, ALineApplyRefusesStaysAndTakesNoNumber) {
  const QStringList body{obj("TYPE:PIPE;LEN:abc;"), V, P};
  const NumberingResult r = numberComponents(kHead + body, false);
  EXPECT_EQ(r.refusedLines, std::vector<int>{3});
  EXPECT_EQ(numbered(body, false), (QStringList{"=", "SM01", "KR01"}));
}

// Only the valve and the pipe are rewritten, losing TEXT and gaining POS-TYPE:0. Text frames, text
// lines, circles, imported and commented-out objects keep their TEXT, and the pump without TEXT is
// untouched.
TEST(DeleteNumbers, EmptiesTextOnlyOnComponents) {
  const QStringList body{
      obj("TYPE:VALVE;TEXT:SM01;REMARK:x;"),
      obj("TYPE:PIPE;LEN:4;TEXT:Retur;LAYER:2;"),
      obj("TYPE:TEXTFRAME;TEXT:#|a|b;"),
      obj("TYPE:TEXTLINE;TEXT:t;"),
      obj("TYPE:CIRCLE;TEXT:c;"),
      obj("TYPE:VALVE;IMPORTED:1;TEXT:SM02;"),
      "//OBJECT BEGIN;TYPE:VALVE;TEXT:SM03;OBJECT END;",
      obj("TYPE:PUMP;"),
  };
  QStringList expected = body;
  expected[0] = obj("TYPE:VALVE;POS-TYPE:0;REMARK:x;");
  expected[1] = obj("TYPE:PIPE;LEN:4;POS-TYPE:0;LAYER:2;");
  EXPECT_EQ(linesAfter(body, deleteNumbers(kHead + body)), expected);
}
