// What the user waits for on the canvas: one repaint of a 1600 x 900 view
// scrolled to the middle of a large drawing (a whole pass, the drawing culled
// to the view), and the pass alone on a surface that draws nothing.
#include <QScrollBar>

#include "bench_main.h"
#include "editing/object_list_model.h"
#include "editor/canvas.h"
#include "generated_diagrams.h"
#include "render/recording_surface.h"

namespace {

void BM_CanvasRepaint(benchmark::State& state) {
  ObjectListModel model;
  model.reset(generatedLines(int(state.range(0))), TextEncoding::Windows1252, QStringLiteral("bench.tubx"));
  Walker walker;
  DiagramCanvas canvas(walker, model);
  canvas.resize(1600, 900);
  canvas.resize(QSize(1600, 900) + (canvas.size() - canvas.viewport()->size()));
  canvas.ReDraw();
  canvas.setScrollPosition({canvas.areaSize().width() / 2 - 800, canvas.areaSize().height() / 2 - 450});
  for (auto _ : state) canvas.ReDraw();
  state.SetComplexityN(state.range(0));
}

// A surface that only measures: what is left of a pass when nothing is drawn.
void BM_PassWithoutDrawing(benchmark::State& state) {
  const LineList list = generatedDiagram(int(state.range(0)));
  Walker walker;
  RecordingSurface measuring;
  walker.ctx.surface = &measuring;
  for (auto _ : state) {
    measuring.clear();
    walker.DrawDiagram(list, false);
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_CanvasRepaint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassWithoutDrawing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

RENNOGRAF_WIDGET_BENCHMARK_MAIN();
