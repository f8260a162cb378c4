// "Bruk" in the editor window on a large document: the middle PUMP of
// 10 000 lines becomes a VALVE while 5 000 later lines hold POS references.
// Measured: the pass that finds the new line's point count, Apply, the
// renumbering, the one model change with the list view following it, and
// the tree rebuilt into the tree view. With the repaint, the window's
// coalesced canvas pass that follows is measured too.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "bench_main.h"
#include "editor/object_editor.h"
#include "editor/pipe_draw_form.h"
#include "large_document.h"
#include "render/walker.h"

namespace {

using namespace large_document;

class Window {
 public:
  Window() : form_(walker_) {
    const Document d = generatedDocument();
    const QString file = folder_.filePath(QStringLiteral("stor.tubx"));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly)) f.write(d.lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    f.close();
    form_.resize(1600, 1000);
    form_.show();
    form_.Load(file);
    original_ = form_.model().lines();
    form_.model().setSelectedLine(kMiddle);
    QApplication::processEvents();
  }

  // The middle line's type changed through the panel and applied.
  LineChange applyValve() {
    LineChange applied;
    const auto keep = QObject::connect(&form_.model(), &ObjectListModel::changeApplied,
                                       [&applied](const LineChange& c) { applied = c; });
    form_.objectEditor().fields().TypeCombo->setCurrentIndex(ObjectType::Valve);
    form_.objectEditor().Apply();
    QObject::disconnect(keep);
    return applied;
  }

  // The lines the change rewrote put back, and the canvas drawn again, so
  // the next Apply starts from the selection's pass as the user's does.
  void restore(const LineChange& applied) {
    LineChange back;
    for (const LineSplice& s : applied.splices) back.add({s.first, s.removed, original_.mid(s.first, s.removed)});
    form_.model().apply(back);
    QApplication::processEvents();
  }

 private:
  QTemporaryDir folder_;
  Walker walker_;
  TPipeDrawForm form_;
  QStringList original_;
};

void BM_WindowApply(benchmark::State& state) {
  Window window;
  const bool repaint = state.range(0) != 0;
  int renumbered = 0;
  for (auto _ : state) {
    const LineChange applied = window.applyValve();
    if (repaint) QApplication::processEvents();
    state.PauseTiming();
    renumbered = int(applied.splices.size()) - 1;
    window.restore(applied);
    state.ResumeTiming();
  }
  state.counters["renumbered"] = renumbered;
}

}  // namespace

BENCHMARK(BM_WindowApply)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

RENNOGRAF_WIDGET_BENCHMARK_MAIN()
