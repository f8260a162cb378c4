// A progress reporter for tests: it keeps what long work told it and can
// answer "stop" from a given step on, or run something at each report (as
// the window handles its events there).
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "framework/progress.h"

class RecordingProgress : public Progress {
 public:
  void start(const QString& caption, qint64 total, bool cancellable) override {
    captions.push_back(caption);
    totals.push_back(total);
    this->cancellable.push_back(cancellable);
  }
  bool advance(qint64 done) override {
    reports.push_back(done);
    if (onReport) onReport(done);
    return stopFrom < 0 || int(reports.size()) < stopFrom;
  }
  void finish() override { ++finished; }

  std::vector<QString> captions;
  std::vector<qint64> totals;
  std::vector<bool> cancellable;
  std::vector<qint64> reports;
  int finished = 0;
  int stopFrom = -1;  // the report (counted from 1) from which the user asks to stop; -1: never
  std::function<void(qint64)> onReport;
};
