// What the user waits for on the canvas, a 1600 x 900 view in the middle of
// a large drawing: a repaint when scrolling (the last pass replayed for the
// view), the first pass after an edit (walk, record, replay), and the pass
// alone on a surface that draws nothing.
#include <QApplication>
#include <QScrollBar>
#include <cstdlib>

#include "bench_main.h"
#include "editing/object_list_model.h"
#include "editor/canvas.h"
#include "generated_diagrams.h"
#include "render/recording_surface.h"

namespace {

struct CanvasOnDiagram {
  explicit CanvasOnDiagram(int objects) : canvas(walker, model) {
    model.reset(generatedLines(objects), TextEncoding::Windows1252, QStringLiteral("bench.tubx"));
    // Shown, so that the view has its size (offscreen).
    canvas.show();
    canvas.resize(1600, 900);
    QApplication::processEvents();
    canvas.resize(QSize(1600, 900) + (canvas.size() - canvas.viewport()->size()));
    QApplication::processEvents();
    if (canvas.viewport()->size() != QSize(1600, 900)) std::abort();
    canvas.ReDraw();
    middle = {canvas.areaSize().width() / 2 - 800, canvas.areaSize().height() / 2 - 450};
    canvas.setScrollPosition(middle);
  }
  ObjectListModel model;
  Walker walker;
  DiagramCanvas canvas;
  QPoint middle;
};

void BM_CanvasScrollRepaint(benchmark::State& state) {
  CanvasOnDiagram c(int(state.range(0)));
  int step = 0;
  for (auto _ : state) c.canvas.setScrollPosition(c.middle + QPoint(0, ++step % 2));
  state.SetComplexityN(state.range(0));
}

void BM_CanvasPassAfterEdit(benchmark::State& state) {
  CanvasOnDiagram c(int(state.range(0)));
  for (auto _ : state) c.canvas.ReDraw();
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

BENCHMARK(BM_CanvasScrollRepaint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasPassAfterEdit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassWithoutDrawing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

RENNOGRAF_WIDGET_BENCHMARK_MAIN();
