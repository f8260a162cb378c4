// The one source of every decision the monkey makes: the same seed gives the
// same run, step for step, so that a failure can be run again.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>
#include <vector>

class MonkeyRandom {
 public:
  explicit MonkeyRandom(std::uint64_t seed) : engine_(seed) {}

  // 0 .. n-1 (0 for n <= 0). The modulo keeps the sequence the same with
  // every standard library, which a distribution object does not promise.
  int below(int n) { return n <= 0 ? 0 : int(engine_() % std::uint64_t(n)); }
  int between(int low, int high) { return low + below(high - low + 1); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[std::size_t(below(int(items.size())))];
  }
  QString pick(const QStringList& items) { return items.value(below(int(items.size()))); }

  // What a user might type into a one-line field: numbers of every size and
  // sign, decimals, words, the file format's own separators and keywords,
  // Norwegian letters and blanks.
  QString fieldText();
  // A few lines of such text, for multi-line fields.
  QString memoText();

 private:
  std::mt19937_64 engine_;
};
