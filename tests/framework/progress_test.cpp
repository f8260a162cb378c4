// Long work reports every whole percent to the installed reporter, once per
// run however its steps come, and stops only where it may.
#include <gtest/gtest.h>

#include <algorithm>

#include "editing/numbering.h"
#include "framework/progress.h"
#include "support/object_text.h"
#include "support/recording_progress.h"

TEST(ProgressRun, ReportsEachPercentOnceAndEndsOnTheTotal) {
  RecordingProgress seen;
  ScopedProgressReporter installed(&seen);
  {
    ProgressRun run(QStringLiteral("Teiknar"), 100000);
    for (int i = 0; i <= 100000; ++i) ASSERT_TRUE(run.step(i));
    // Inside a run, another piece of work is part of it and reports nothing.
    ProgressRun inner(QStringLiteral("Indre"), 10);
    EXPECT_TRUE(inner.step(10));
  }
  EXPECT_EQ(seen.captions, std::vector<QString>{"Teiknar"});
  EXPECT_EQ(seen.totals, std::vector<qint64>{100000});
  EXPECT_EQ(seen.finished, 1);
  ASSERT_EQ(seen.reports.size(), 101u);
  EXPECT_TRUE(std::is_sorted(seen.reports.begin(), seen.reports.end()));
  EXPECT_EQ(seen.reports.front(), 0);
  EXPECT_EQ(seen.reports.back(), 100000);

  // Without a reporter nothing is shown and nothing stops.
  ScopedProgressReporter none(nullptr);
  ProgressRun quiet(QStringLiteral("Stille"), 10, true);
  EXPECT_TRUE(quiet.step(5));
  EXPECT_EQ(seen.reports.size(), 101u);
}

TEST(ProgressRun, StopsOnlyWorkThatMayStop) {
  for (bool cancellable : {false, true}) {
    RecordingProgress seen;
    seen.stopFrom = 3;
    ScopedProgressReporter installed(&seen);
    ProgressRun run(QStringLiteral("Arbeid"), 10, cancellable);
    bool going = true;
    for (int i = 0; i <= 10; ++i) going = run.step(i) && going;
    EXPECT_EQ(going, !cancellable);
    EXPECT_EQ(run.cancelled(), cancellable);
    // Once stopped, the run asks no more.
    EXPECT_EQ(seen.reports.size(), cancellable ? 3u : 11u);
  }
}

// Numbering stopped by the user changes no line at all, though it had
// already numbered the first objects when it was stopped.
TEST(ProgressRun, StoppedNumberingLeavesNothingToApply) {
  QStringList lines{"INFORMATION BEGIN;INFORMATION END;", "TITLEFIELDS BEGIN;TITLEFIELDS END;",
                    "PRINTSETTINGS BEGIN;PRINTSETTINGS END;"};
  for (int i = 0; i < 300; ++i) lines << obj(i % 2 ? "TYPE:VALVE;" : "TYPE:PIPE;LEN:4;");
  RecordingProgress seen;
  seen.stopFrom = 50;
  ScopedProgressReporter installed(&seen);
  for (bool numbering : {true, false}) {
    seen.reports.clear();
    const NumberingResult r = numbering ? numberComponents(lines, false) : deleteNumbers(lines);
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.change.isEmpty());
    EXPECT_TRUE(r.refusedLines.empty());
    EXPECT_EQ(seen.reports.size(), 50u);
  }
  EXPECT_EQ(seen.cancellable, std::vector<bool>({true, true}));
  seen.stopFrom = -1;
  const NumberingResult done = numberComponents(lines, false);
  EXPECT_FALSE(done.cancelled);
  EXPECT_FALSE(done.change.isEmpty());
}
