// Cost of numbering every component (and of removing the numbers) as pure
// functions over documents of pipes, valves, pumps, set-points and
// comments, some with texts and remarks.
#include "bench_main.h"

#include "editing/numbering.h"

namespace {

QStringList generatedDocument(int lineCount) {
  QStringList lines{"INFORMATION BEGIN;INFORMATION END;", "TITLEFIELDS BEGIN;TITLEFIELDS END;",
                    "PRINTSETTINGS BEGIN;"};
  while (lines.size() < lineCount) {
    const int i = int(lines.size());
    switch (i % 12) {
      case 0: lines << "OBJECT BEGIN;TYPE:POINT;OBJECT END;"; break;
      case 3: lines << QStringLiteral("OBJECT BEGIN;TYPE:VALVE;TEXT:Hovud %1;REMARK:Ny;OBJECT END;").arg(i); break;
      case 5: lines << "// kommentar"; break;
      case 7: lines << "OBJECT BEGIN;TYPE:PUMP;DIR:DOWN;BRUSHCOLOR:RED;OBJECT END;"; break;
      case 9: lines << QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:3;TEXT:KR%1;LAYER:2;OBJECT END;").arg(i % 97); break;
      default: lines << "OBJECT BEGIN;TYPE:PIPE;LEN:4;DIR:RIGHT;DIA:63;SDR:11;XPOS:POINT;YPOS:POINT;OBJECT END;";
    }
  }
  return lines;
}

void BM_NumberComponents(benchmark::State& state) {
  const QStringList lines = generatedDocument(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(numberComponents(lines, false));
  state.SetComplexityN(state.range(0));
}

void BM_DeleteNumbers(benchmark::State& state) {
  const QStringList lines = generatedDocument(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(deleteNumbers(lines));
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_NumberComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DeleteNumbers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

RENNOGRAF_BENCHMARK_MAIN()
