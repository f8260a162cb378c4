// A watch on the monkey from a thread of its own: a step that has not ended
// after the allowed time is a hang (an event loop nobody leaves, an endless
// loop in a command). The guard then writes the report it was last given (the
// seed and the steps that led there) and the step that hangs to standard
// error and aborts, so a hang is reported with what is needed to run it again
// instead of being killed silently by the test runner.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class HangGuard {
 public:
  explicit HangGuard(int seconds);
  ~HangGuard();
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

  // A step begins; `report` says how it was reached.
  void stepBegins(int step, std::string report);
  void stepEnded();

 private:
  void watch();

  const int seconds_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int step_ = -1;
  bool inStep_ = false;
  bool stopping_ = false;
  std::string report_;
  std::thread thread_;
};
