/*
 * Exercises the editing helpers that turn text into object lines: objectLineFromText, the fixed
 * diagram templates and their insertion, the symbol legend, branch stubs with their insertion
 * point and point renumbering, and the palette's slot lookup and insertion steps. Edits come back
 * as EditResults and are applied with the fixture's after(). Several tests then draw the result
 * with TestPass and require no pass messages or errors, so a template or stub must also draw, not
 * only match the expected text.
 */
#include <gtest/gtest.h>

#include <set>

#include "document/catalogue.h"
#include "document/object_line.h"
#include "edit_fixture.h"
#include "editing/templates.h"
#include "render/palette.h"
#include "support/qt_print.h"

// Comments and lines starting with ">" or "<" pass through unchanged. Any other text is wrapped
// verbatim in OBJECT BEGIN;…OBJECT END; with no separator added, as the "/x" row shows.
TEST(Templates, ObjectLineFromText) {
  const std::pair<QString, QString> cases[] = {
      {"// x", "// x"},
      {"TYPE:FLANGE;", "OBJECT BEGIN;TYPE:FLANGE;OBJECT END;"},
      {"> Inntak", "> Inntak"},
      {"<", "<"},
      {"/x", "OBJECT BEGIN;/xOBJECT END;"},
  };
  for (const auto& [text, line] : cases) EXPECT_EQ(objectLineFromText(text), line);
}

TEST(Templates, PlantTemplatesAsListed) {
  const std::pair<DiagramTemplate, QStringList> cases[] = {
      {DiagramTemplate::PumpLine,
       {"> Pumpe;", "TYPE:PIPE;LEN:3;", "TYPE:VALVE;", "TYPE:PIPE;LEN:16;", "TYPE:METER;UNIT:MPa;", "TYPE:FLANGE;",
        "TYPE:PUMP;", "TYPE:FLANGE;", "TYPE:METER;UNIT:MPa;", "TYPE:POINT;", "TYPE:PIPE;LEN:10;", "TYPE:VALVE-NR;",
        "TYPE:PIPE;LEN:6;", "TYPE:VALVE;", "TYPE:PIPE;LEN:6;", "TYPE:PIPE;LEN:5;DIR:DOWN;PEN:1;XPOS:POINT;YPOS:POINT;",
        "TYPE:BALLVALVE;", "<;"}},
      {DiagramTemplate::IntakeWithPump,
       {"> Inntak", "TYPE:SIEVE;", "TYPE:PIPE;LEN:20;", "TYPE:FLANGE;", "TYPE:PIPE;LEN:5;", "TYPE:FLANGE;",
        "TYPE:VALVE-M;", "TYPE:METER;UNIT:MPa;", "TYPE:FLANGE;", "TYPE:PUMP;", "TYPE:FLANGE;",
        "TYPE:METER;UNIT:MPa;", "TYPE:POINT;", "TYPE:PIPE;LEN:10;", "TYPE:VALVE-NR;", "TYPE:PIPE;LEN:6;",
        "TYPE:VALVE;", "TYPE:PIPE;LEN:6;", "TYPE:PIPE;LEN:5;DIR:DOWN;PEN:1;XPOS:POINT;YPOS:POINT;",
        "TYPE:BALLVALVE;", "<;"}},
      {DiagramTemplate::ExchangerPrimary,
       {"> PRIMÆRSIDE", "TYPE:METER;COLOR:BLUE;", "TYPE:PIPE;LEN:5;", "TYPE:METER;UNIT:MPa;", "TYPE:POINT;",
        "TYPE:PIPE;LEN:4;DIR:DOWN;COLOR:MAROON;", "TYPE:BALLVALVE;",
        "TYPE:PIPE;LEN:4;DIR:RIGHT;COLOR:BLUE;XPOS:POINT;YPOS:POINT;", "TYPE:FLANGE;", "TYPE:ARROW;",
        "TYPE:EXCHANGER;COLOR:BLACK;SCALE:4;", "TYPE:ARROW;COLOR:RED;", "TYPE:FLANGE;", "TYPE:POINT;",
        "TYPE:PIPE;LEN:4;DIR:UP;COLOR:MAROON;", "TYPE:BALLVALVE;",
        "TYPE:PIPE;LEN:4;DIR:RIGHT;COLOR:RED;XPOS:POINT;YPOS:POINT;", "TYPE:METER;UNIT:°C;", "TYPE:PIPE;LEN:5;",
        "TYPE:METER;UNIT:MPa;", "<"}},
  };
  // A single placed pipe for the template to be inserted into. The result holds that line plus one
  // line per template text.
  const QStringList start{obj("TYPE:PIPE;DIR:RIGHT;LEN:5;XPOS:10;YPOS:20;")};
  for (const auto& [which, texts] : cases) {
    SCOPED_TRACE(templateCaption(which).toStdString());
    EXPECT_EQ(templateTexts(which), texts);

    const EditResult r = insertTemplate(start, which);
    const QStringList lines = after(start, r);
    EXPECT_EQ(lines.size(), texts.size() + 1);
    // The selection lands on the last inserted line.
    EXPECT_EQ(r.selected, lines.size() - 1);
    EXPECT_TRUE(r.modified);
    EXPECT_TRUE(r.change.splices[0].ticked);
    // Every object names a catalogue type, and the set-points are there
    // when the branches ask for them.
    for (const QString& line : lines) {
      if (!isObjectLine(line)) continue;
      // A negative type number fails the check, so every TYPE keyword a template writes must be
      // one the catalogue knows.
      EXPECT_GE(typeNumberOf(*objectTypeKeyword(line)), 0) << line.toStdString();
    }
    // Drawing the inserted lines checks that each template draws without any pass message or
    // error.
    TestPass pass;
    pass.draw(lines);
    EXPECT_TRUE(pass.walker.passMessages().isEmpty());
    EXPECT_TRUE(pass.walker.passError().isEmpty());
  }
}

TEST(Templates, TheLegendListsEveryTypeWithItsName) {
  const QStringList texts = templateTexts(DiagramTemplate::SymbolLegend);
  const QStringList lines = after({}, appendObjectLines({}, texts));
  ASSERT_EQ(lines.size(), 135);
  EXPECT_EQ(lines[0], "// Symbolforklaring");
  EXPECT_EQ(lines[1], "OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;XPOS:20;YPOS:10;OBJECT END;");
  EXPECT_EQ(lines[2], "OBJECT BEGIN;TYPE:EQUIPMENT;TEXT:RØYR;COLOR:BLUE;BACKGROUND:YELLOW;DIR:RIGHT;XPOS:40;"
                      "YPOS:10;OBJECT END;");
  EXPECT_EQ(lines[101], "OBJECT BEGIN;TYPE:DOUBLEFAUCET;DIR:RIGHT;XPOS:20;YPOS:760;OBJECT END;");
  EXPECT_EQ(lines[132], "OBJECT BEGIN;TYPE:EQUIPMENT;TEXT:PUMPEKUM;COLOR:BLUE;BACKGROUND:YELLOW;DIR:RIGHT;"
                        "XPOS:40;YPOS:985;OBJECT END;");
  EXPECT_EQ(lines[134], "OBJECT BEGIN;TYPE:EQUIPMENT;TEXT:REKTANGEL;COLOR:BLUE;BACKGROUND:YELLOW;DIR:RIGHT;"
                        "XPOS:40;YPOS:1000;OBJECT END;");
}

// Each stub is a POINT, the branch pipe, and a pipe that restarts at the point through
// XPOS:POINT;YPOS:POINT. BothSides adds a second point line before its second branch. The Left
// rows show code 0 giving the same lines as code 1.
TEST(Stubs, LinesByDirectionAndButton) {
  const QString point = "OBJECT BEGIN;TYPE:POINT;OBJECT END;";
  const auto pipe = [](const char* body) { return obj(QString::fromLatin1(body)); };
  struct Case {
    StubKind kind;
    int code;
    QStringList lines;
  } cases[] = {
      {StubKind::Right, 2, {point, pipe("TYPE:PIPE;LEN:4;DIR:LEFT;"), pipe("TYPE:PIPE;LEN:4;DIR:DOWN;XPOS:POINT;YPOS:POINT;")}},
      {StubKind::Left, 1, {point, pipe("TYPE:PIPE;LEN:4;DIR:UP;"), pipe("TYPE:PIPE;LEN:4;DIR:RIGHT;XPOS:POINT;YPOS:POINT;")}},
      {StubKind::BothSides, 4,
       {point, pipe("TYPE:PIPE;LEN:4;DIR:RIGHT;"), "OBJECT BEGIN;TYPE:POINT;XPOS:POINT;YPOS:POINT;OBJECT END;",
        pipe("TYPE:PIPE;LEN:4;DIR:LEFT;"), pipe("TYPE:PIPE;LEN:4;DIR:UP;XPOS:POINT;YPOS:POINT;")}},
      {StubKind::IsoPipe, 3,
       {point, "OBJECT BEGIN;TYPE:ISOPIPE;DIR:LEFT;OBJECT END;", pipe("TYPE:PIPE;LEN:7;DIR:LEFT;XPOS:POINT;YPOS:POINT;")}},
      // No direction known: the stub runs as from an object going right.
      {StubKind::Right, 0, {point, pipe("TYPE:PIPE;LEN:4;DIR:DOWN;"), pipe("TYPE:PIPE;LEN:4;DIR:RIGHT;XPOS:POINT;YPOS:POINT;")}},
      {StubKind::Left, 0, {point, pipe("TYPE:PIPE;LEN:4;DIR:UP;"), pipe("TYPE:PIPE;LEN:4;DIR:RIGHT;XPOS:POINT;YPOS:POINT;")}},
  };
  for (const Case& c : cases) EXPECT_EQ(stubLines(c.kind, c.code), c.lines) << int(c.kind) << " on " << c.code;
  // Codes -1 and 5 lie outside the table's 0 to 4, yet no stub line may come out with DIR:-;.
  for (int code : {-1, 0, 5})
    for (StubKind kind : {StubKind::Left, StubKind::Right, StubKind::BothSides, StubKind::IsoPipe})
      for (const QString& line : stubLines(kind, code)) EXPECT_FALSE(line.contains("DIR:-;")) << line.toStdString();
}

TEST(Stubs, InsertedAfterTheObjectWithLaterReferencesMoved) {
  const QStringList lines = withHead({obj("TYPE:PIPE;"), obj("TYPE:PIPE;"), obj("TYPE:PIPE;POS:1,0,2;"),
                                      obj("TYPE:PIPE;POS:0,0,2;")});
  // The stub's three lines go after the pipe at 3, into 4..6, and the selection is on the last of
  // them. The pipe that referred to point 1 moves to 8 and now refers to 4, while the reference to
  // point 0, before the anchor, stays.
  const EditResult r = insertStub(lines, 3, StubKind::Right, 1, passFigures(lines));
  const QStringList out = after(lines, r);
  EXPECT_EQ(out.mid(4, 3), stubLines(StubKind::Right, 1));
  EXPECT_EQ(out[8], obj("TYPE:PIPE;POS:4,0,2;"));
  EXPECT_EQ(out[9], obj("TYPE:PIPE;POS:0,0,2;"));
  EXPECT_EQ(r.selected, 6);
  EXPECT_TRUE(r.modified);
  EXPECT_TRUE(r.change.splices[0].ticked);

  // A comment selected (line 7): the stub goes to the end, in the direction
  // of the last object.
  const QStringList withComment = lines + QStringList{"// merknad"};
  // A selected object keeps its own index. A comment or no selection (-1) sends the stub to the
  // end, 7 being the list's size.
  EXPECT_EQ(stubInsertionLine(withComment, 5), 5);
  EXPECT_EQ(stubInsertionLine(withComment, 7), 7);
  EXPECT_EQ(stubInsertionLine(withComment, -1), 7);
  EXPECT_EQ(stubDirectionLine(withComment, 7), 6);
  EXPECT_EQ(stubDirectionLine(withHead({"// berre tekst"}), 3), -1);
  // Appended at the end, the five BothSides lines fill 8..12, and the selection is the last of
  // them.
  const EditResult atEnd = insertStub(withComment, 7, StubKind::BothSides, 1, passFigures(withComment));
  EXPECT_EQ(after(withComment, atEnd).mid(8), stubLines(StubKind::BothSides, 1));
  EXPECT_EQ(atEnd.selected, 12);
}

// Coordinates run at 8 per grid unit. XPOS 10 gives x 80, the LEN 5 pipe ends at 120, and each LEN
// 4 stub pipe spans 32.
TEST(Stubs, BranchesStartAtTheObjectsExit) {
  // The pipe runs from (80,80) to (120,80).
  const QStringList lines{obj("TYPE:PIPE;DIR:RIGHT;LEN:5;XPOS:10;YPOS:10;")};
  TestPass one;
  one.draw(after(lines, insertStub(lines, 0, StubKind::Right, 1, passFigures(lines))));
  EXPECT_EQ(one.segments().at(1), Segment(QPoint(120, 80), QPoint(120, 112)));  // branch down
  EXPECT_EQ(one.segments().at(2), Segment(QPoint(120, 80), QPoint(152, 80)));   // main run on

  TestPass both;
  both.draw(after(lines, insertStub(lines, 0, StubKind::BothSides, 1, passFigures(lines))));
  EXPECT_EQ(both.segments().at(1), Segment(QPoint(120, 80), QPoint(120, 112)));
  // With both sides, the downward branch is drawn first, then the upward one, then the main run.
  EXPECT_EQ(both.segments().at(2), Segment(QPoint(120, 80), QPoint(120, 48)));  // branch up
  EXPECT_EQ(both.segments().at(3), Segment(QPoint(120, 80), QPoint(152, 80)));
  EXPECT_TRUE(both.walker.passMessages().isEmpty());
}

TEST(PaletteInsert, StepsByTheBoxesTicked) {
  using K = PaletteInsertStep::Kind;
  // Fields are the slot number, the empty min and max corners, then the type.
  const PaletteSlotBox valve{2, {}, {}, ObjectType::Valve};
  const PaletteSlotBox pipe{39, {}, {}, ObjectType::Pipe};
  const auto kinds = [](const std::vector<PaletteInsertStep>& steps) {
    QStringList out;
    for (const PaletteInsertStep& s : steps) out.append(s.kind == K::NewPipe ? "pipe" : keywordOf(s.type));
    return out;
  };
  // With both flags set, the valve gets a new pipe on each side. With neither, only the valve
  // itself is inserted.
  EXPECT_EQ(kinds(paletteInsertSteps(valve, true, true)), (QStringList{"pipe", "VALVE", "pipe"}));
  // The pipe sample gets a pipe after it but none before.
  EXPECT_EQ(kinds(paletteInsertSteps(pipe, true, true)), (QStringList{"PIPE", "pipe"}));
  EXPECT_EQ(kinds(paletteInsertSteps(valve, false, false)), (QStringList{"VALVE"}));
}

TEST(PaletteInsert, TheCentreOfEverySampleFindsItsSlot) {
  TestPass p;
  installPalette(p.walker);
  p.walker.DrawDiagram(p.list, true);
  std::vector<PaletteSlotBox> boxes;
  // Each recorded hit box's line serves as its palette slot number.
  for (const RecordedHitBox& b : p.walker.passHitBoxes()) boxes.push_back({b.line, b.box.min, b.box.max, b.box.type});
  std::set<int> seen;
  for (const PaletteSlotBox& b : boxes) seen.insert(b.slot);
  // Every one of the kPaletteSlotCount slots must have at least one drawn box.
  ASSERT_EQ(seen.size(), std::size_t(kPaletteSlotCount));
  for (const PaletteSlotBox& b : boxes) {
    const auto hit = paletteSlotAt(boxes, (b.min + b.max) / 2);
    ASSERT_TRUE(hit) << b.slot;
    EXPECT_EQ(hit->slot, b.slot);
    // Slots count from 1, so slot s is described by paletteSlots()[s-1].
    EXPECT_EQ(keywordOf(hit->type), QLatin1StringView(paletteSlots()[std::size_t(b.slot - 1)].keyword));
  }
  // Corners count; slots outside 1..66 are never the palette's.
  const PaletteSlotBox first = boxes.front();
  // A point on a box's max corner still hits it.
  EXPECT_EQ(paletteSlotAt(boxes, first.max)->slot, first.slot);
  // Boxes with slot 0 or 67 are ignored even when the point lies inside them.
  EXPECT_FALSE(paletteSlotAt({{0, {0, 0}, {10, 10}, 0}, {67, {0, 0}, {10, 10}, 0}}, QPoint(5, 5)));
  EXPECT_FALSE(paletteSlotAt(boxes, QPoint(-50, -50)));
}
