// Cost of the panel's Apply on a large document: the middle object of 10 000
// lines changes type (PUMP to VALVE, 3 points to 1) while 5 000 later lines
// hold POS references, with the renumbering, the change applied to the lines
// and the tree rebuilt. The point counts a drawing pass would publish are
// given as values.
#include "bench_main.h"

#include "document/catalogue.h"
#include "editing/apply_object.h"
#include "editing/document_tree.h"
#include "large_document.h"

namespace {

using namespace large_document;

ObjectEdit changeMiddleToValve(const Document& d) {
  PanelState panel = LoadObject(d.lines[kMiddle]);
  chooseType(panel, ObjectType::Valve);
  return applyToLine(panel, d.lines, kMiddle, d.middle, 1);
}

void BM_Apply_TypeChangeWithRenumbering(benchmark::State& state) {
  const Document d = generatedDocument();
  for (auto _ : state) benchmark::DoNotOptimize(changeMiddleToValve(d));
  state.counters["renumbered"] = double(changeMiddleToValve(d).change.splices.size() - 1);
}

void BM_BuildTree(benchmark::State& state) {
  const Document d = generatedDocument();
  for (auto _ : state) benchmark::DoNotOptimize(buildTree(d.lines));
}

// What the editor does on "Bruk" apart from the drawing pass and the views:
// the edit, the lines after it, the tree nodes.
void BM_Apply_Whole(benchmark::State& state) {
  const Document d = generatedDocument();
  for (auto _ : state) {
    const ObjectEdit edit = changeMiddleToValve(d);
    const QStringList after = applyChange(d.lines, edit.change);
    benchmark::DoNotOptimize(buildTree(after));
  }
}

}  // namespace

BENCHMARK(BM_Apply_TypeChangeWithRenumbering)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apply_Whole)->Unit(benchmark::kMillisecond);

RENNOGRAF_BENCHMARK_MAIN()
