// Cost of one drawing pass over generated diagrams: pipes with labels and
// pipe data, set-points and POS references, on the recording surface and on
// a full-HD image as the canvas would see it.
#include "bench_main.h"
#include <QImage>
#include <QPainter>

#include "document/catalogue.h"
#include "render/qpainter_surface.h"
#include "render/recording_surface.h"
#include "render/walker.h"
#include "generated_diagrams.h"

namespace {

// Every symbol type in turn, in rows of pipe, symbol, pipe.
LineList mixedDiagram(int objects) {
  // Rows of 30 objects. Each row opens with a pipe placed on the sheet at YPOS 5 + row × 14, so i
  // = 30 starts at YPOS 19. Odd i give symbols whose type keyword cycles through the catalogue by
  // i / 2 and whose direction turns every 60 objects. Other even i give labelled pipes.
  QStringList lines;
  const char* dirs[] = {"RIGHT", "DOWN", "LEFT", "UP"};
  for (int i = 0; i < objects; ++i) {
    if (i % 30 == 0)
      lines << QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:4;DIR:RIGHT;XPOS:5;YPOS:%1;OBJECT END;").arg(5 + i / 30 * 14);
    else if (i % 2)
      lines << QStringLiteral("OBJECT BEGIN;TYPE:%1;DIR:%2;TEXT:X%3;UNIT:bar;OBJECT END;")
                   .arg(keywordOf(i / 2 % kTypeCount), QLatin1String(dirs[i / 60 % 4]))
                   .arg(i);
    else
      lines << QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:3;DIR:RIGHT;TEXT:KR%1;OBJECT END;").arg(i);
  }
  return LineList(lines);
}

// The surface is cleared before each pass so its record stays one pass long. The published point
// count is kept live so the pass cannot be optimised away.
void BM_DrawDiagram_Recording(benchmark::State& state) {
  const LineList list = generatedDiagram(int(state.range(0)));
  Walker walker;
  RecordingSurface surface;
  walker.ctx.surface = &surface;
  for (auto _ : state) {
    surface.clear();
    walker.DrawDiagram(list, false);
    benchmark::DoNotOptimize(walker.publishedPointCount());
  }
  state.SetComplexityN(state.range(0));
}

// A new painter is opened on the freshly whitened image for each pass. The walker's surface
// pointer is reset before the painter and surface go out of scope, so the walker never keeps a
// pointer to a destroyed surface.
void drawOnImage(benchmark::State& state, const LineList& list) {
  Walker walker;
  QImage image(1920, 1080, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    walker.ctx.surface = &surface;
    walker.DrawDiagram(list, false);
    walker.ctx.surface = nullptr;
  }
  state.SetComplexityN(state.range(0));
}

void BM_DrawDiagram_Image(benchmark::State& state) { drawOnImage(state, generatedDiagram(int(state.range(0)))); }
void BM_DrawDiagram_MixedSymbols_Image(benchmark::State& state) {
  drawOnImage(state, mixedDiagram(int(state.range(0))));
}

}  // namespace

// With no argument, Complexity lets the library choose the best-fitting curve from the 1000 and
// 10000 runs.
BENCHMARK(BM_DrawDiagram_Recording)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DrawDiagram_Image)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DrawDiagram_MixedSymbols_Image)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

RENNOGRAF_BENCHMARK_MAIN()
