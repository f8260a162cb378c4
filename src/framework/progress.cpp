/*
 * Keeps one installed Progress reporter and one flag for a run under way, both at file scope.
 * ScopedProgressReporter swaps the reporter in and back out. ProgressRun takes the current
 * reporter only when no other run is running, and step filters its calls down to changes of whole
 * percent. Without a reporter a do-nothing one answers, and its advance never asks to stop.
 */
#include "framework/progress.h"

#include <algorithm>

namespace {

class SilentProgress : public Progress {
 public:
  void start(const QString&, qint64, bool) override {}
  bool advance(qint64) override { return true; }
  void finish() override {}
};

SilentProgress silent;
Progress* installed = nullptr;
bool running = false;

}  // namespace

Progress& currentProgress() { return installed ? *installed : silent; }

ScopedProgressReporter::ScopedProgressReporter(Progress* progress) : previous_(installed) { installed = progress; }

ScopedProgressReporter::~ScopedProgressReporter() { installed = previous_; }

ProgressRun::ProgressRun(const QString& caption, qint64 total, bool cancellable)
    : progress_(running ? nullptr : &currentProgress()), total_(std::max<qint64>(total, 1)), cancellable_(cancellable) {
  if (!progress_) return;
  running = true;
  progress_->start(caption, total_, cancellable_);
}

ProgressRun::~ProgressRun() {
  if (!progress_) return;
  progress_->finish();
  running = false;
}

bool ProgressRun::step(qint64 done) {
  // A nested run has no reporter and always answers true; a cancelled run stops calling the
  // reporter.
  if (!progress_ || cancelled_) return !cancelled_;
  done = std::clamp<qint64>(done, 0, total_);
  // Example: with total 250, done 5 gives 2 percent and done 6 also gives 2, so the second call
  // reaches the reporter only if it is the last step.
  const qint64 percent = done * 100 / total_;
  if (percent == reportedPercent_ && done != total_) return true;
  reportedPercent_ = percent;
  if (!progress_->advance(done) && cancellable_) cancelled_ = true;
  return !cancelled_;
}
