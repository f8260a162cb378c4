/*
 * Runs watch() on a thread of its own, which sleeps until stepBegins marks a step open and then
 * waits up to seconds_ for stepEnded, a new step or stopping_. Every shared field changes under
 * mutex_, and each change notifies changed_. If the wait times out, the stored report goes to
 * standard error and the process aborts.
 */
#include "monkey/hang_guard.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

HangGuard::HangGuard(int seconds) : seconds_(seconds), thread_([this] { watch(); }) {}

HangGuard::~HangGuard() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void HangGuard::stepBegins(int step, std::string report) {
  {
    std::lock_guard lock(mutex_);
    step_ = step;
    inStep_ = true;
    report_ = std::move(report);
  }
  changed_.notify_all();
}

void HangGuard::stepEnded() {
  {
    std::lock_guard lock(mutex_);
    inStep_ = false;
  }
  changed_.notify_all();
}

void HangGuard::watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!inStep_) {
      changed_.wait(lock);
      continue;
    }
    const int step = step_;
    // The captured step number makes a later step restart the full wait, even if the previous step
    // ended and the next one began between two wakeups.
    const bool ended = changed_.wait_for(lock, std::chrono::seconds(seconds_),
                                         [&] { return stopping_ || !inStep_ || step_ != step; });
    if (ended) continue;
    std::fprintf(stderr, "The monkey hangs: step %d has not ended after %d seconds.\n%s\n", step, seconds_,
                 report_.c_str());
    std::fflush(stderr);
    std::abort();
  }
}
