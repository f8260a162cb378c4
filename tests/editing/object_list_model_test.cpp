#include <gtest/gtest.h>

#include "editing/list_operations.h"
#include "editing/object_list_model.h"
#include "edit_fixture.h"

// Commands that change no line but count as a modification set the flag
// through applyEdit as well; the others leave it as it is.
TEST(ObjectListModel, ACommandCountsAsAModificationEvenWithoutAChangedLine) {
  const QStringList lines = withHead({"OBJECT BEGIN;TYPE:PIPE;OBJECT END;", "// merknad"});
  struct Case {
    const char* what;
    EditResult result;
    bool modified;
  } cases[] = {
      {"refused move", moveLine(lines, {}, 3, MoveDirection::Back), true},
      {"comment left as it was", editComment(lines, 4, QString()), true},
      {"comment on a head line", editComment(lines, 1, QStringLiteral("x")), false},
  };
  for (const Case& c : cases) {
    ObjectListModel model;
    model.reset(lines, TextEncoding::Windows1252, QStringLiteral("a.tubx"));
    ASSERT_TRUE(c.result.change.isEmpty()) << c.what;
    EXPECT_TRUE(model.applyEdit(c.result)) << c.what;
    EXPECT_EQ(model.isModified(), c.modified) << c.what;
    EXPECT_EQ(model.lines(), lines) << c.what;
  }
}
