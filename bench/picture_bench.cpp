// What rennograf-render does with a drawing, in the process: the SVG and
// PNG pictures written to a file and the trace written to a device that
// keeps nothing, over the generated diagrams of pipes with labels, pipe
// data, set-points and POS references. The whole-process figures, start-up
// included, come from render_budgets.py and make bench-peers.
#include <QIODevice>
#include <QTemporaryDir>

#include "bench_main.h"
#include "generated_diagrams.h"
#include "output/diagram_picture.h"
#include "render/pass_scope.h"
#include "render/trace_json.h"
#include "render/walker.h"

namespace {

// Takes every byte and keeps none.
class NullDevice : public QIODevice {
 public:
  NullDevice() { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 size) override { return size; }
};

void writePicture(benchmark::State& state, const char* suffix) {
  const LineList list = generatedDiagram(int(state.range(0)));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bilete.") + QLatin1String(suffix));
  Walker walker;
  QString error;
  for (auto _ : state)
    if (!writeDiagramPicture(walker, list, false, path, error)) state.SkipWithError(qPrintable(error));
  state.SetComplexityN(state.range(0));
}

void BM_SvgPicture(benchmark::State& state) { writePicture(state, "svg"); }
void BM_PngPicture(benchmark::State& state) { writePicture(state, "png"); }

void BM_Trace(benchmark::State& state) {
  const LineList list = generatedDiagram(int(state.range(0)));
  Walker walker;
  NullDevice out;
  const TracedPass pass = [&](Walker& w, Surface& surface) {
    ScopedPass scope(w, surface);
    w.DrawDiagram(list, false);
  };
  for (auto _ : state) writeTrace(walker, pass, {}, false, out);
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_SvgPicture)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_PngPicture)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Trace)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

RENNOGRAF_BENCHMARK_MAIN()
