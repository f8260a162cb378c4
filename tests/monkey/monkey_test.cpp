// The monkey on the real editor window. RandomSteps runs
// RENNOGRAF_MONKEY_STEPS steps (300 when unset) from RENNOGRAF_MONKEY_SEED
// (1 when unset); RENNOGRAF_MONKEY_ECHO=1 prints each step as it runs, and a
// step that has not ended after RENNOGRAF_MONKEY_HANG_SECONDS (120) is
// reported as a hang. `make monkey STEPS=N SEED=S` runs it on its own; a
// failure names the seed and the step, so RENNOGRAF_MONKEY_STEPS=step+1 with
// the same seed and the echo on shows the run up to it again.
#include <gtest/gtest.h>

#include "monkey/monkey.h"

namespace {

qint64 environmentNumber(const char* name, qint64 fallback) {
  bool ok = false;
  const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
  return ok ? value : fallback;
}

}  // namespace

TEST(Monkey, RandomSteps) {
  const int steps = int(environmentNumber("RENNOGRAF_MONKEY_STEPS", 300));
  Monkey monkey(std::uint64_t(environmentNumber("RENNOGRAF_MONKEY_SEED", 1)),
                int(environmentNumber("RENNOGRAF_MONKEY_HANG_SECONDS", 120)));
  monkey.setEcho(qEnvironmentVariableIntValue("RENNOGRAF_MONKEY_ECHO") != 0);
  const std::optional<QString> failure = monkey.run(steps);
  EXPECT_FALSE(failure) << qPrintable(failure.value_or(QString()));
  std::printf("%s\n", qPrintable(monkey.summary()));
}
