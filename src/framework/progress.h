// Long work (loading or saving a large diagram, numbering every object)
// reports how far it has come, and work that can stop without losing
// anything asks whether the user wants it to. The work only talks to the
// installed Progress; the window decides how to show it (a bar after half a
// second), and without one nothing is shown and nothing stops.
#pragma once

#include <QString>
#include <QtGlobal>

// Work over a document of more lines than this reports its progress.
inline constexpr int kLongWorkLines = 10000;

class Progress {
 public:
  virtual ~Progress() = default;
  // A piece of work of `total` steps begins.
  virtual void start(const QString& caption, qint64 total, bool cancellable) = 0;
  // `done` of the steps are done. False when the user asked to stop work that
  // may be stopped.
  virtual bool advance(qint64 done) = 0;
  virtual void finish() = 0;
};

// The installed reporter; one that shows nothing when none is.
Progress& currentProgress();

// Installs a reporter for the lifetime of this object (null: none).
class ScopedProgressReporter {
 public:
  explicit ScopedProgressReporter(Progress* progress);
  ~ScopedProgressReporter();
  ScopedProgressReporter(const ScopedProgressReporter&) = delete;
  ScopedProgressReporter& operator=(const ScopedProgressReporter&) = delete;

 private:
  Progress* previous_;
};

// One piece of long work, from construction to destruction. The reporter
// hears of every whole percent (and of the last step), not of every step, so
// that a loop over 100 000 lines costs it a hundred calls. A run started
// while another is under way is part of that one and reports nothing.
class ProgressRun {
 public:
  ProgressRun(const QString& caption, qint64 total, bool cancellable = false);
  ~ProgressRun();
  ProgressRun(const ProgressRun&) = delete;
  ProgressRun& operator=(const ProgressRun&) = delete;

  // `done` of the total are done. False once the user asked to stop; from
  // then on it stays false.
  bool step(qint64 done);
  bool cancelled() const { return cancelled_; }

 private:
  Progress* progress_;  // null for a run inside another
  qint64 total_;
  bool cancellable_;
  qint64 reportedPercent_ = -1;
  bool cancelled_ = false;
};
