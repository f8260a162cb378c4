#include <gtest/gtest.h>

#include "document/catalogue.h"
#include "edit_fixture.h"
#include "editing/apply_object.h"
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

// Apply renumbers the references after a line whose point count it changed;
// undo puts them back, so no branch is left on a point that is gone.
TEST(UndoRecord, PutsTheReferencesAfterTheLineBack) {
  struct Case {
    const char* from;
    int to;
  } cases[] = {{"VALVE", typeNumberOf(QStringLiteral("PUMP"))}, {"PUMP", ObjectType::Valve}};
  for (const Case& c : cases) {
    const QStringList lines =
        withHead({obj("TYPE:PIPE;LEN:2;"), obj(QStringLiteral("TYPE:%1;").arg(c.from)), obj("TYPE:PIPE;LEN:2;"),
                  obj("TYPE:PIPE;DIR:DOWN;LEN:2;POS:%1;").arg(c.from == QLatin1String("PUMP") ? 4 : 2)});
    PanelState state = LoadObject(lines[4]);
    state.typeItem = c.to;
    const std::vector<LinePoints> before = passFigures(lines);
    QStringList written = lines;
    written[4] = Apply(state, lines[4]).line;
    const int countAfter = passFigures(written)[4].count;
    ASSERT_NE(countAfter, before[4].count) << c.from;
    const ObjectEdit edit = applyToLine(state, lines, 4, before[4], countAfter);
    const QStringList applied = applyChange(lines, edit.change);
    ASSERT_NE(applied[6], lines[6]) << c.from;  // the branch was renumbered

    UndoRecord undo;
    undo.noteChange(edit.change);
    undo.recordApply(4, lines[4], applied[4], before[4], countAfter);
    EXPECT_EQ(after(applied, undo.undo(applied)), lines) << c.from;
  }
}
