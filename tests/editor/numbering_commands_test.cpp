// The "Nummer" menu's numbering items through the real window: the
// questions, what "no" leaves, and one change per run with one repaint, one
// tree rebuild and the selected line kept.
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "document/section_lines.h"
#include "editing/apply_object.h"
#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor/list_commands.h"
#include "form_fixture.h"
#include "support/qt_print.h"

namespace {

// The questions that numbering and deleting numbers ask; the tests check their order in the
// scripted questions list.
const char* const kNumberQuestion =
    "Vil du sette inn nummer på alle komponeter i samsvar med det TverrFaglege Merkesystemet?";
const char* const kDeleteQuestion = "Vil du slette nummera på alle komponentane?";

const QStringList kBody{obj("TYPE:PIPE;LEN:4;TEXT:KR05;"), obj("TYPE:PIPE;LEN:4;"), obj("TYPE:VALVE;TEXT:Hovud;"),
                        obj("TYPE:PIPE;LEN:4;")};

void trigger(FormFixture& f, const char* id) { f.form->menus().action(QString::fromLatin1(id))->trigger(); }

// TEXT of each body line, "" for none.
QStringList texts(FormFixture& f) {
  QStringList out;
  // A line without a TEXT key gives an empty string, so comments and unnumbered lines compare as
  // "".
  for (const QString& line : f.body()) out << sectionValue(line, QStringLiteral("TEXT")).value_or(QString());
  return out;
}

}  // namespace

TEST(NumberingMenu, CaptionsQuestionsAndAnsweringNo) {
  FormFixture f;
  f.load(kBody, 4);
  EXPECT_EQ(f.form->menus().actionByCaption("Sett inn TFM-nummer på alle object"), f.form->menus().action("numberAll"));
  EXPECT_EQ(f.form->menus().actionByCaption("Sett inn TFM-nummer berre på røyr"), f.form->menus().action("numberPipes"));
  EXPECT_EQ(f.form->menus().actionByCaption("Slett nummer på alle object"), f.form->menus().action("deleteNumbers"));
  EXPECT_TRUE(f.form->menus().menu("Nummer")->actions().contains(f.form->menus().action("numberAll")));

  const QStringList before = f.lines();
  f.script().yesNoAnswers = {false};
  trigger(f, "numberAll");
  // No answer is scripted for this question, so the default "no" is taken.
  trigger(f, "numberPipes");  // Return: the default answer, no
  EXPECT_EQ(f.lines(), before);
  EXPECT_FALSE(f.model().isModified());

  f.script().yesNoAnswers = {false};
  trigger(f, "deleteNumbers");
  EXPECT_EQ(f.lines(), before);
  // Declining to delete numbers leaves the lines as they were but still marks the document
  // modified.
  EXPECT_TRUE(f.model().isModified());
  EXPECT_EQ(f.script().questions, QStringList({kNumberQuestion, kNumberQuestion, kDeleteQuestion}));
}

TEST(NumberingMenu, ARunIsOneChangeWithOneRepaintAndOneTreeRebuild) {
  struct Case {
    const char* id;
    QStringList texts;  // TEXT of the body lines after the run
  } cases[] = {
      {"numberAll", {"KR01", "", "SM01", "KR02"}},
      {"numberPipes", {"KR01", "", "Hovud", "KR02"}},
      {"deleteNumbers", {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FormFixture f;
    f.load(kBody, 5);
    f.form->listCommands().undoRecord().recordApply(5, obj("TYPE:VALVE;"), kBody[2]);
    // Queued repaints run before the pass count is read, so only the run's own pass is counted.
    QApplication::processEvents();
    const int passes = f.form->canvas().passCount();
    QSignalSpy trees(f.form.get(), &TPipeDrawForm::treeRefreshRequested);
    QSignalSpy reloads(&f.model(), &ObjectListModel::selectionChanged);

    f.script().yesNoAnswers = {true};
    trigger(f, c.id);
    QApplication::processEvents();
    EXPECT_EQ(texts(f), c.texts);
    EXPECT_EQ(f.form->canvas().passCount() - passes, 1);
    EXPECT_EQ(trees.count(), 1);
    EXPECT_EQ(f.model().selectedLine(), 5);
    ASSERT_FALSE(reloads.isEmpty());
    EXPECT_EQ(reloads.last().at(0).toInt(), 5);
    EXPECT_TRUE(f.model().isModified());
    EXPECT_FALSE(f.form->listCommands().undoRecord().isSet());
  }
}

TEST(NumberingMenu, ComponentsApplyRefusesAreReportedOnce) {
  FormFixture f;
  // Both pipes have lengths the apply refuses; the valve and pump still get SM01 and JP01, and the
  // error shows once for the whole run.
  f.load({obj("TYPE:PIPE;LEN:abc;"), obj("TYPE:VALVE;"), obj("TYPE:PIPE;LEN:4x;"), obj("TYPE:PUMP;")});
  // Messages from loading are cleared so only those of the run are counted.
  f.script().messages.clear();
  f.script().yesNoAnswers = {true};
  trigger(f, "numberAll");
  EXPECT_EQ(texts(f), QStringList({"", "SM01", "", "JP01"}));
  int shown = 0;
  for (const auto& m : f.script().messages) shown += m.text == QString::fromUtf8(kApplyErrorMessage);
  EXPECT_EQ(shown, 1);
}
