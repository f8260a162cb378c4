// The panel's own rules on the user's edits (type, position kind, line style)
// and where a new object line goes.
#include <gtest/gtest.h>

#include "document/catalogue.h"
#include "editing/apply_object.h"
#include "editing/new_object.h"
#include "editing/panel_state.h"
#include "support/object_text.h"
#include "support/qt_print.h"

// Choosing Pipe fills an empty length with "5" but keeps one already typed, while a valve leaves
// the length empty.
TEST(PanelState, ChoosingPipeShowsThePipeRowWithALength) {
  PanelState s;
  chooseType(s, ObjectType::Valve);
  EXPECT_FALSE(showsPipeRow(s));
  EXPECT_EQ(s.len, "");
  chooseType(s, ObjectType::Pipe);
  EXPECT_TRUE(showsPipeRow(s));
  EXPECT_EQ(s.len, "5");
  s.len = "9";
  chooseType(s, ObjectType::Pipe);
  EXPECT_EQ(s.len, "9");
}

TEST(PanelState, PositionKindFollowsTheEditedFields) {
  struct Case {
    bool xyEdited;  // else "Posisjon:" was edited
    const char *pos, *x, *y;
    int before, after;
  };
  // A nonzero "Posisjon:" makes the kind Point, winning over x and y, and x and y both nonzero
  // make it XY. All three empty give None from the position field and Unchosen from the x/y
  // fields. Anything else leaves the kind as it was.
  const Case cases[] = {
      {false, "3", "", "", 0, PositionItem::Point},
      {false, "0", "", "", 2, 2},  // "0" is no point: the kind stays
      {false, "", "", "", 3, PositionItem::None},
      {false, "", "4", "", 2, 2},
      {true, "3", "4", "5", 2, PositionItem::Point},
      {true, "", "4", "5", 0, PositionItem::XY},
      {true, "0", "4", "5", 0, PositionItem::XY},
      {true, "", "4", "0", 3, 3},  // y at 0 is not a coordinate pair
      {true, "", "4", "", 0, 0},
      {true, "", "", "", 2, PositionItem::Unchosen},
  };
  for (const Case& c : cases) {
    PanelState s;
    s.pos = c.pos, s.x = c.x, s.y = c.y, s.positionItem = c.before;
    if (c.xyEdited)
      xyFieldEdited(s);
    else
      positionFieldEdited(s);
    EXPECT_EQ(s.positionItem, c.after) << c.xyEdited << " '" << c.pos << "' '" << c.x << "' '" << c.y << "'";
  }
}

// Line style 0 leaves the pen alone, while style 3 also sets it to 1.
TEST(PanelState, ALineStyleSetsThePenToOne) {
  PanelState s;
  s.pen = "4";
  chooseLine(s, 0);
  EXPECT_EQ(s.pen, "4");
  chooseLine(s, 3);
  EXPECT_EQ(s.lineItem, 3);
  EXPECT_EQ(s.pen, "1");
}

TEST(NewObject, GoesAfterTheSelectedObjectElseLast) {
  const QStringList lines{"INFORMATION BEGIN;", "TITLEFIELDS BEGIN;", "PRINTSETTINGS BEGIN;", obj("TYPE:PIPE;"),
                          obj("TYPE:VALVE;"), "// kommentar", obj("TYPE:PIPE;")};
  // Index 3 is an object, so the new line follows it at 4. Every other selection here gives 7, the
  // end of the list.
  EXPECT_EQ(newObjectIndex(lines, 3), 4);
  EXPECT_EQ(newObjectIndex(lines, 5), 7);  // a comment
  EXPECT_EQ(newObjectIndex(lines, 0), 7);  // a head line
  EXPECT_EQ(newObjectIndex(lines, -1), 7);
  EXPECT_EQ(newObjectIndex(lines, 6), 7);
  EXPECT_EQ(LoadObject(kNewObjectLine).typeItem, -1);
}
