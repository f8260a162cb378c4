// The editor window with large documents: loading a file of 100 000 lines
// (read, head repair, list, tree, first canvas pass), and rebuilding the
// tree of 10 000 lines in one pass. The peak resident memory of the process
// is reported with each.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>

#include "bench_main.h"
#include "editor/object_editor.h"
#include "editor/pipe_draw_form.h"
#include "editor/tree_panel.h"
#include "generated_diagrams.h"
#include "render/walker.h"

namespace {

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

QString writeDiagram(const QTemporaryDir& folder, int objects) {
  const QString file = folder.filePath(QStringLiteral("stor.tubx"));
  QFile f(file);
  if (f.open(QIODevice::WriteOnly)) f.write(generatedLines(objects).join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
  return file;
}

// The editor window at full-HD size, shown, with a generated diagram's file
// written beside it.
struct ShownWindow {
  explicit ShownWindow(int objects) : file(writeDiagram(folder, objects)), form(walker) {
    form.resize(1600, 1000);
    form.show();
    QApplication::processEvents();
  }
  QTemporaryDir folder;
  QString file;
  Walker walker;
  TPipeDrawForm form;
};

void BM_WindowLoad(benchmark::State& state) {
  ShownWindow w(int(state.range(0)));
  for (auto _ : state) {
    w.form.Load(w.file);
    QApplication::processEvents();
  }
  state.counters["peak_MB"] = peakMegabytes();
}

void BM_RefreshTree(benchmark::State& state) {
  ShownWindow w(int(state.range(0)));
  w.form.Load(w.file);
  QApplication::processEvents();
  for (auto _ : state) w.form.objectEditor().tree().RefreshTree();
  state.counters["peak_MB"] = peakMegabytes();
}

}  // namespace

BENCHMARK(BM_WindowLoad)->Arg(100000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RefreshTree)->Arg(10000)->Unit(benchmark::kMillisecond);

RENNOGRAF_WIDGET_BENCHMARK_MAIN()
