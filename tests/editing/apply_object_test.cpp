// LoadObject and Apply: exact lines for the panel's values, what survives a
// load and apply, and what Apply refuses.
#include <gtest/gtest.h>

#include <functional>

#include "document/catalogue.h"
#include "editing/apply_object.h"
#include "support/object_text.h"
#include "support/qt_print.h"

namespace {

// A panel with the type chosen and every other field as the panel starts.
PanelState panelOf(int type) {
  // Every other field keeps the value PanelState is constructed with, and the test cases describe
  // their expectations as edits from this.
  PanelState s;
  s.typeItem = type;
  return s;
}

QString applied(const PanelState& s) {
  // The second argument is the line being replaced. Apply returns it unchanged when it refuses, so
  // every caller of this helper expects a write and prints the message otherwise.
  const ApplyResult r = Apply(s, QStringLiteral("old"));
  EXPECT_TRUE(r.written()) << r.message.toStdString();
  return r.line;
}

// This loads a line into a panel and applies it untouched, to show what a round trip keeps.
QString reapplied(const QString& line) { return applied(LoadObject(line)); }

}  // namespace

TEST(Apply, WritesTheFieldsInTheirOrderUnderTheirConditions) {
  struct Case {
    const char* what;
    std::function<void(PanelState&)> edit;
    QString line;
  };
  // Each case edits a fresh valve panel and expects the whole line, with the fields always in one
  // fixed order.
  const Case cases[] = {
      {"an empty length of a pipe becomes 5", [](PanelState& s) { s.typeItem = ObjectType::Pipe; },
       obj("TYPE:PIPE;LEN:5;POS-TYPE:0;")},
      {"the point with only Posisjon: filled",
       [](PanelState& s) {
         s.pos = "7";
         // Typing a point number switches the panel to the point position type (POS-TYPE:1), and
         // the empty x and y offsets are written as 0.
         positionFieldEdited(s);
       },
       obj("TYPE:VALVE;POS-TYPE:1;POS:7,0,0;")},
      {"pen and scale 0 write nothing",
       [](PanelState& s) {
         // A pen or scale of 0 counts as not set, so neither key is written.
         s.pen = "0";
         s.scale = "0";
       },
       obj("TYPE:VALVE;POS-TYPE:0;")},
      {"X: emptied while the other two were empty",
       [](PanelState& s) {
         s.positionItem = PositionItem::XY;
         s.x = "";
         // With all three position fields empty, the edit drops the position type to -1 instead of
         // keeping XY.
         xyFieldEdited(s);
       },
       obj("TYPE:VALVE;POS-TYPE:-1;")},
      {"x and y", [](PanelState& s) { s.positionItem = PositionItem::XY, s.x = "12"; },
       obj("TYPE:VALVE;POS-TYPE:2;XPOS:12;YPOS:0;")},
      {"the last set-point", [](PanelState& s) { s.positionItem = PositionItem::SetPoint; },
       obj("TYPE:VALVE;POS-TYPE:3;XPOS:POINT;YPOS:POINT;")},
      {"a ';' in a value cannot start a key", [](PanelState& s) { s.text = "P1;XPOS:99"; },
       obj("TYPE:VALVE;TEXT:P1 XPOS:99;POS-TYPE:0;")},
      {"the pipe row is written only for a pipe",
       [](PanelState& s) {
         // LEN and WHITESPACE belong to the pipe row only, so a valve writes neither and the bad
         // length "4a" is not checked.
         s.len = "4a";
         s.whiteSpace = true;
       },
       obj("TYPE:VALVE;POS-TYPE:0;")},
      {"every field",
       [](PanelState& s) {
         // Per the expected line, directionItem 2 writes DOWN, colorItem 3 RED, backgroundItem 21
         // GOLD and lineItem 2 DASH, and whiteSpace true writes WHITESPACE:3.
         s.typeItem = ObjectType::Pipe;
         s.len = "7", s.whiteSpace = true, s.pen = "2", s.directionItem = 2, s.text = "KR01";
         s.textFontSize = "120", s.colorItem = 3, s.backgroundItem = 21, s.positionItem = 1;
         s.pos = "4", s.x = "1", s.y = "-2", s.lineItem = 2, s.unit = "MPa", s.scale = "-2";
         s.mirrored = true, s.imported = true, s.xref = "K1", s.remark = "Hovud", s.dia = "110";
         s.sdr = "11", s.dn = "100", s.length = "12", s.pipeNo = "R1", s.pipeLine = "L2", s.flow = "5";
         s.dept = "Avd", s.system = "320", s.posNo = "7", s.productCode = "P99";
         s.productDescription = "Røyr", s.textPosL = 6;
       },
       obj("TYPE:PIPE;LEN:7;WHITESPACE:3;PEN:2;DIR:DOWN;TEXT:KR01;TEXTFONTSIZE:120;COLOR:RED;"
           "BACKGROUND:GOLD;POS-TYPE:1;POS:4,1,-2;LINE:DASH;UNIT:MPa;SCALE:-2;MIRRORED:1;IMPORTED:1;"
           "XREF:K1;REMARK:Hovud;DIA:110;SDR:11;DN:100;LENGTH:12;PIPENO:R1;PIPELINE:L2;FLOW:5;DEPT:Avd;"
           "SYSTEM:320;POSNO:7;PCODE:P99;PTEXT:Røyr;TEXTPOS-L:6;")},
  };
  for (const Case& c : cases) {
    PanelState s = panelOf(ObjectType::Valve);
    c.edit(s);
    EXPECT_EQ(applied(s), c.line) << c.what;
  }
}

TEST(Apply, ReportsTheFilledFieldsBack) {
  // Nothing is typed for the pipe's length or for x.
  PanelState s = panelOf(ObjectType::Pipe);
  s.positionItem = PositionItem::XY;
  s.y = "3";
  // r.shown holds the values Apply filled in, so the panel can show them. The empty length becomes
  // 5 and x becomes 0, and pos shows 0 even though XY is chosen.
  const ApplyResult r = Apply(s, "old");
  EXPECT_EQ(r.shown.len, "5");
  EXPECT_EQ(r.shown.x, "0");
  EXPECT_EQ(r.shown.y, "3");
  EXPECT_EQ(r.shown.pos, "0");
}

TEST(Apply, RefusesValuesTheLineCannotCarry) {
  struct Case {
    const char* what;
    std::function<void(PanelState&)> edit;
  };
  // Text holding OBJECT END would end the object early. Numeric fields must be whole numbers with
  // no letters, decimals or signs such as %.
  const Case cases[] = {
      {"OBJECT END in a text", [](PanelState& s) { s.text = "aOBJECT ENDb"; }},
      {"OBJECT END in a remark", [](PanelState& s) { s.remark = "OBJECT END"; }},
      {"a length with a letter", [](PanelState& s) { s.typeItem = ObjectType::Pipe, s.len = "4a"; }},
      {"a point that is not whole", [](PanelState& s) { s.positionItem = 1, s.pos = "x"; }},
      {"an x with a decimal", [](PanelState& s) { s.positionItem = 2, s.x = "1.5"; }},
      {"a pen with a letter", [](PanelState& s) { s.pen = "a"; }},
      {"a font size with a percent sign", [](PanelState& s) { s.textFontSize = "10%"; }},
      {"a scale with a decimal", [](PanelState& s) { s.scale = "2.0"; }},
  };
  const QString old = obj("TYPE:VALVE;TEXT:V1;");
  for (const Case& c : cases) {
    PanelState s = panelOf(ObjectType::Valve);
    c.edit(s);
    // A refusal returns the old line as it was, with one fixed message for every kind of bad
    // input.
    const ApplyResult r = Apply(s, old);
    EXPECT_EQ(r.outcome, ApplyResult::Outcome::Refused) << c.what;
    EXPECT_EQ(r.line, old) << c.what;
    EXPECT_EQ(r.message, "Feil i inndata. Sjekk verdiane i felta.") << c.what;
  }
  // A field that is not written is not checked.
  PanelState s = panelOf(ObjectType::Valve);
  // With XY chosen, POS is not written, so its bad value is not checked.
  s.positionItem = PositionItem::XY, s.pos = "x";
  EXPECT_TRUE(Apply(s, old).written());
}

TEST(Apply, WithoutATypeLeavesTheLineAndSaysNothing) {
  const QString comment = "//OBJECT BEGIN;TYPE:VALVE;TEXT:V1;OBJECT END;";
  // A commented-out line loads as a panel with no type (-1).
  const PanelState loaded = LoadObject(comment);
  EXPECT_EQ(loaded.typeItem, -1);
  // Without a type, Apply keeps the line and gives an empty message, so the caller has nothing to
  // show; an unknown keyword such as FOO does the same.
  const ApplyResult r = Apply(loaded, comment);
  EXPECT_EQ(r.outcome, ApplyResult::Outcome::NoType);
  EXPECT_EQ(r.line, comment);
  EXPECT_TRUE(r.message.isEmpty());
  EXPECT_EQ(Apply(LoadObject(obj("TYPE:FOO;TEXT:x;")), "x").outcome, ApplyResult::Outcome::NoType);
}

TEST(LoadObject, ReadsTheLastOccurrenceOfEachKeyAsTheRendererDoes) {
  struct Case {
    const char* body;
    std::function<void(PanelState&)> expected;  // changes from a VALVE panel as it starts
  };
  // For each key the last occurrence wins. XPOS/YPOS followed by POS selects the point, and the
  // reverse order selects XY. POS values are trimmed and split into pos, x and y. YPOS alone
  // selects XY. An explicit POS-TYPE written last overrides the others, while an unreadable or
  // out-of-range POS-TYPE (x, 7) is ignored. Colour names are read in any case. BRUSHCOLOR and
  // unreadable TEXTPOS-L values are kept verbatim in kept. PTEXT/TEXT and PIPELINE/LINE show that
  // keys match whole, not by prefix.
  const Case cases[] = {
      {"TYPE:VALVE;XPOS:12;YPOS:4;POS:3;", [](PanelState& s) { s.positionItem = PositionItem::Point, s.pos = "3"; }},
      {"TYPE:VALVE;POS:3;XPOS:12;YPOS:4;", [](PanelState& s) { s.positionItem = 2, s.x = "12", s.y = "4"; }},
      {"TYPE:VALVE;POS: 5 , 1 ,-2;", [](PanelState& s) { s.positionItem = 1, s.pos = "5", s.x = "1", s.y = "-2"; }},
      {"TYPE:VALVE;XPOS:POINT;YPOS:POINT;", [](PanelState& s) { s.positionItem = PositionItem::SetPoint; }},
      {"TYPE:VALVE;YPOS:4;", [](PanelState& s) { s.positionItem = 2, s.y = "4"; }},
      {"TYPE:VALVE;XPOS:POINT;YPOS:POINT;POS-TYPE:-1;", [](PanelState& s) { s.positionItem = -1; }},
      {"TYPE:VALVE;BRUSHCOLOR:RED;COLOR:BLUE;",
       [](PanelState& s) { s.colorItem = 0, s.kept = {{ObjectKey::BrushColor, "BRUSHCOLOR:RED"}}; }},
      {"TYPE:VALVE;COLOR:RED;COLOR:yellow;BACKGROUND:Navy;", [](PanelState& s) { s.colorItem = 10, s.backgroundItem = 9; }},
      {"TYPE:VALVE;PTEXT:p;TEXT:t;PIPELINE:l;LINE:DOT;",
       [](PanelState& s) { s.productDescription = "p", s.text = "t", s.pipeLine = "l", s.lineItem = 3; }},
      {"TYPE:VALVE;DIR:UP;SCALE:4;PEN:3;TEXTPOS-L:2;MIRRORED:1;IMPORTED:1;XREF:K;",
       [](PanelState& s) {
         s.directionItem = 4, s.scale = "4", s.pen = "3", s.textPosL = 2, s.mirrored = true, s.imported = true;
         s.xref = "K";
       }},
      {"TYPE:VALVE;POS-TYPE:x;TEXTPOS-L:y;POS:2;", [](PanelState& s) {
         s.positionItem = 1, s.pos = "2";
         s.kept = {{ObjectKey::TextPosL, "TEXTPOS-L:y"}};
       }},
      {"TYPE:VALVE;POS-TYPE:7;XPOS:1;YPOS:2;", [](PanelState& s) { s.positionItem = 2, s.x = "1", s.y = "2"; }},
  };
  for (const Case& c : cases) {
    PanelState expected = panelOf(ObjectType::Valve);
    c.expected(expected);
    // This relies on PanelState equality, so every field counts, including kept.
    EXPECT_EQ(LoadObject(obj(c.body)), expected) << c.body;
  }
}

TEST(LoadObject, AFreshPanelForEveryLine) {
  // Nothing of a full object is left over for a line whose values cannot be read.
  const PanelState full = LoadObject(obj("TYPE:PUMP;TEXT:JP01;POS-TYPE:2;XPOS:3;YPOS:4;TEXTPOS-L:6;PEN:2;"));
  ASSERT_EQ(full.text, "JP01");
  PanelState expected = panelOf(ObjectType::Valve);
  expected.kept = {{ObjectKey::TextPosL, "TEXTPOS-L:x"}};
  EXPECT_EQ(LoadObject(obj("TYPE:VALVE;POS-TYPE:x;TEXTPOS-L:x;")), expected);
  // A line that is not an object gives a default panel.
  EXPECT_EQ(LoadObject("// a comment"), PanelState());
}

TEST(LoadObjectThenApply, KeepsWhatThePanelDoesNotChange) {
  struct Case {
    const char* body;
    const char* after;
  };
  // Keys the panel does not show, and values no field can show, are written after the panel's
  // fields in their first order and spelling. Duplicates the panel reads are reduced to their last
  // value.
  const Case cases[] = {
      {"TYPE:VALVE;XPOS:POINT;YPOS:POINT;", "TYPE:VALVE;POS-TYPE:3;XPOS:POINT;YPOS:POINT;"},
      {"TYPE:PIPE;LEN:4;BRUSHCOLOR:RED;LAYER:2;TEXT:a;", "TYPE:PIPE;LEN:4;TEXT:a;POS-TYPE:0;BRUSHCOLOR:RED;LAYER:2;"},
      {"TYPE:VALVE;layer : 2;FOO:bar;LAYER:3;", "TYPE:VALVE;POS-TYPE:0;layer : 2;FOO:bar;LAYER:3;"},
      // Values no field can show come back as written.
      {"TYPE:VALVE;COLOR:$0000FF;BACKGROUND:PINK;", "TYPE:VALVE;POS-TYPE:0;COLOR:$0000FF;BACKGROUND:PINK;"},
      {"TYPE:VALVE;MIRRORED:0;DIR:right;LINE:;DIA:;", "TYPE:VALVE;POS-TYPE:0;MIRRORED:0;DIR:right;LINE:;DIA:;"},
      {"TYPE:VALVE;LEN:4;TEXTPOS-L:9;PEN:0;", "TYPE:VALVE;POS-TYPE:0;LEN:4;TEXTPOS-L:9;PEN:0;"},
      {"TYPE:PIPE;LEN:3;WHITESPACE:0;", "TYPE:PIPE;LEN:3;POS-TYPE:0;WHITESPACE:0;"},
      // Values the fields show are written in the line's canonical form.
      {"TYPE:VALVE;COLOR:yellow;POS:4;", "TYPE:VALVE;COLOR:YELLOW;POS-TYPE:1;POS:4,0,0;"},
      {"TYPE:VALVE;COLOR:RED;COLOR:BLUE;TEXT:a;TEXT:b;", "TYPE:VALVE;TEXT:b;COLOR:BLUE;POS-TYPE:0;"},
      // A line break inside a kept token is written as the blank it reads as.
      {"TYPE:VALVE;FOO:a\r\nb;LAY\nER:1;", "TYPE:VALVE;POS-TYPE:0;FOO:a  b;LAY ER:1;"},
  };
  // Each line break in a kept token becomes a blank, so "\r\n" becomes two blanks.
  for (const Case& c : cases) EXPECT_EQ(reapplied(obj(c.body)), obj(c.after)) << c.body;
  // Unless that would end the object early.
  const QString early = obj("TYPE:VALVE;FOO:OBJECT\nEND;BAR:1;");
  // Here the line break would turn into "OBJECT END" inside the object, so Apply refuses.
  EXPECT_EQ(Apply(LoadObject(early), early).outcome, ApplyResult::Outcome::Refused);

  const QString canonical =
      obj("TYPE:PIPE;LEN:7;WHITESPACE:3;PEN:2;DIR:DOWN;TEXT:KR01;TEXTFONTSIZE:120;COLOR:RED;BACKGROUND:GOLD;"
          "POS-TYPE:1;POS:4,1,-2;LINE:DASH;UNIT:°C;SCALE:-2;MIRRORED:1;IMPORTED:1;XREF:K1;REMARK:Hovud;DIA:110;"
          "SDR:11;DN:100;LENGTH:12;PIPENO:R1;PIPELINE:L2;FLOW:5;DEPT:Avd;SYSTEM:320;POSNO:7;PCODE:P99;"
          "PTEXT:Røyr;TEXTPOS-L:6;");
  // A line already in canonical form comes back unchanged after a load and apply.
  EXPECT_EQ(reapplied(canonical), canonical);
}

TEST(LoadObjectThenApply, AChoiceInAFieldReplacesTheKeptValue) {
  const PanelState loaded = LoadObject(obj("TYPE:VALVE;COLOR:$0000FF;MIRRORED:0;"));
  PanelState chosen = loaded;
  // Choosing a colour replaces the kept $0000FF, and ticking mirrored replaces the kept
  // MIRRORED:0.
  chosen.colorItem = 3;
  chosen.mirrored = true;
  EXPECT_EQ(applied(chosen), obj("TYPE:VALVE;COLOR:RED;POS-TYPE:0;MIRRORED:1;"));
  PanelState removed = loaded;
  // Forgetting the kept colour with no colour chosen drops COLOR from the line, while the kept
  // MIRRORED:0 stays.
  forgetKept(removed, ObjectKey::Color);
  EXPECT_EQ(applied(removed), obj("TYPE:VALVE;POS-TYPE:0;MIRRORED:0;"));
}
