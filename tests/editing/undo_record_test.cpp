#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "editing/undo_record.h"
#include "support/qt_print.h"

namespace {

const QString kEmpty = QStringLiteral("OBJECT BEGIN;OBJECT END;");
const QString kApplied = obj("TYPE:PIPE;DIR:RIGHT;LEN:5;");

// A Ctrl+direction insert: the empty object line at 4, then Apply over it.
struct Edited {
  QStringList lines = withHead({obj("TYPE:PIPE;"), kApplied, obj("TYPE:VALVE;")});
  UndoRecord undo;
  Edited() {
    undo.noteChange(LineChange::insert(4, {kEmpty}));
    undo.recordApply(4, kEmpty, kApplied);
  }
};

}  // namespace

TEST(UndoRecord, RestoresTheLineApplyReplaced) {
  Edited e;
  const EditResult r = e.undo.undo(e.lines);
  EXPECT_EQ(after(e.lines, r)[4], kEmpty);
  EXPECT_TRUE(r.modified);
  // Renumbering another line keeps the record.
  e.undo.noteChange(LineChange::replace(5, obj("TYPE:VALVE;POS:1;")));
  EXPECT_FALSE(e.undo.undo(e.lines).change.isEmpty());
  EXPECT_TRUE(UndoRecord().undo(e.lines).change.isEmpty());
}

TEST(UndoRecord, DroppedWhenItsIndexCouldNameAnotherLine) {
  struct Case {
    const char* what;
    LineChange change;
  } cases[] = {
      {"delete above", LineChange::remove(3)},
      {"insert at the end", LineChange::insert(6, {"// x"})},
      {"move of other lines", LineChange().add({5, 2, {obj("TYPE:VALVE;"), kApplied}})},
      {"the line rewritten", LineChange::replace(4, obj("TYPE:PIPE;DIR:DOWN;LEN:5;"))},
  };
  for (const Case& c : cases) {
    Edited e;
    e.undo.noteChange(c.change);
    EXPECT_FALSE(e.undo.isSet()) << c.what;
    EXPECT_TRUE(e.undo.undo(applyChange(e.lines, c.change)).change.isEmpty()) << c.what;
  }
  Edited loaded;
  loaded.undo.clear();
  EXPECT_TRUE(loaded.undo.undo(loaded.lines).change.isEmpty());
  // A line that no longer holds what Apply wrote is never overwritten.
  Edited e;
  QStringList changed = e.lines;
  changed[4] = obj("TYPE:VALVE;");
  EXPECT_TRUE(e.undo.undo(changed).change.isEmpty());
}
