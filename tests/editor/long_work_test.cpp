// Long work in the editor window: the canvas pass over a large document
// reports its progress and keeps its results whole while the window handles
// events in between, numbering stopped by the user changes nothing, and the
// progress dialog offers "Avbryt" only where stopping loses nothing.
#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QPushButton>

#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor/progress_dialog.h"
#include "form_fixture.h"
#include "support/recording_progress.h"

TEST(LongWork, ALargeDocumentsPassReportsAndDefersRepaintsAskedMeanwhile) {
  FormFixture f;
  RecordingProgress seen;
  ScopedProgressReporter installed(&seen);
  f.load({obj("TYPE:PIPE;LEN:4;DIR:RIGHT;")});
  EXPECT_TRUE(seen.captions.empty());  // a small document draws without a word

  QStringList body;
  for (int i = 0; i < kLongWorkLines; ++i) body << obj(i % 2 ? "TYPE:VALVE;" : "TYPE:PIPE;LEN:2;");
  f.load(body);
  ASSERT_FALSE(seen.captions.empty());
  EXPECT_EQ(seen.captions.back(), "Teiknar skjemaet");
  EXPECT_EQ(seen.totals.back(), f.model().lineCount());
  EXPECT_EQ(seen.reports.back(), f.model().lineCount());
  EXPECT_EQ(seen.finished, int(seen.captions.size()));

  // What the window may do while the dialog handles its events: ask for a
  // repaint, or draw at once. No pass runs inside another; the one asked
  // for runs after it.
  DiagramCanvas& canvas = f.form->canvas();
  const int before = canvas.passCount();
  std::vector<int> passesSeen;
  seen.onReport = [&](qint64) {
    passesSeen.push_back(canvas.passCount());
    canvas.requestRedraw();
    canvas.ReDraw();
  };
  canvas.ReDraw();
  seen.onReport = nullptr;
  EXPECT_EQ(passesSeen, std::vector<int>(passesSeen.size(), before));
  EXPECT_EQ(canvas.passCount(), before + 1);
  QTest::qWait(20);
  EXPECT_EQ(canvas.passCount(), before + 2);
  // Every line was drawn: the last valve has its points.
  EXPECT_GT(canvas.walker().linePoints(f.model().lineCount() - 1).count, 0);
}

TEST(LongWork, NumberingStoppedByTheUserChangesNothing) {
  FormFixture f;
  f.load({obj("TYPE:PIPE;LEN:4;"), obj("TYPE:VALVE;"), obj("TYPE:PIPE;LEN:4;")}, 3);
  const QStringList before = f.lines();
  RecordingProgress seen;
  seen.stopFrom = 1;
  ScopedProgressReporter installed(&seen);
  for (const char* item : {"numberAll", "deleteNumbers"}) {
    f.script().yesNoAnswers = {true};
    f.form->menus().action(item)->trigger();
    EXPECT_EQ(f.lines(), before) << item;
  }
  EXPECT_EQ(seen.cancellable, std::vector<bool>({true, true}));
}

TEST(LongWork, TheDialogOffersToStopOnlyWorkThatMayStop) {
  FormFixture f;
  DialogProgress progress(f.form.get());
  for (bool cancellable : {false, true}) {
    progress.start(QStringLiteral("Arbeid"), 10, cancellable);
    ASSERT_NE(progress.dialog(), nullptr);
    EXPECT_EQ(progress.dialog()->findChild<QPushButton*>() != nullptr, cancellable);
    EXPECT_FALSE(progress.dialog()->isVisible());  // short work shows nothing
    QTest::qSleep(DialogProgress::kDelayMs + 20);
    EXPECT_TRUE(progress.advance(5));
    EXPECT_TRUE(progress.dialog()->isVisible());
    progress.dialog()->cancel();
    EXPECT_EQ(progress.advance(6), !cancellable);
    progress.finish();
    EXPECT_EQ(progress.dialog(), nullptr);
  }
}
