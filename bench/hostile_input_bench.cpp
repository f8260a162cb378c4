// Hostile inputs must cost time linear in their size: set-points pushed and
// never used, text frames of many separators, very long lines.
#include "bench_main.h"

#include "render/recording_surface.h"
#include "render/walker.h"

namespace {

// Each hostile case is one pass on a surface that only records, cleared every time. N is the
// benchmark argument, the size of the hostile input.
void runPass(benchmark::State& state, const LineList& list) {
  Walker walker;
  RecordingSurface surface;
  walker.ctx.surface = &surface;
  for (auto _ : state) {
    surface.clear();
    walker.DrawDiagram(list, false);
  }
  state.SetComplexityN(state.range(0));
}

// N set-point objects in a row, none of them followed by anything that uses them.
void BM_UnusedSetPoints(benchmark::State& state) {
  QStringList lines;
  for (int i = 0; i < state.range(0); ++i) lines << QStringLiteral("OBJECT BEGIN;TYPE:POINT;OBJECT END;");
  runPass(state, LineList(lines));
}

void BM_TextFrameSeparators(benchmark::State& state) {
  // The text is "#|" followed by N more separators, all in one text frame object.
  const QString text = QStringLiteral("#|") + QString(int(state.range(0)), u'|');
  runPass(state, LineList({QStringLiteral("OBJECT BEGIN;TYPE:TEXTFRAME;XPOS:5;YPOS:5;TEXT:") + text +
                           QStringLiteral(";OBJECT END;")}));
}

void BM_LongLine(benchmark::State& state) {
  // One pipe line that repeats LEN:3; N times: 17000 repeats give about 102000 characters.
  QString line = QStringLiteral("OBJECT BEGIN;TYPE:PIPE;");
  for (int i = 0; i < state.range(0); ++i) line += QStringLiteral("LEN:3;");
  runPass(state, LineList({line + QStringLiteral("OBJECT END;")}));
}

}  // namespace

BENCHMARK(BM_UnusedSetPoints)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_TextFrameSeparators)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LongLine)->Arg(17000)->Arg(170000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

RENNOGRAF_BENCHMARK_MAIN()
