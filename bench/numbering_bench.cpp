// Cost of numbering every component (and of removing the numbers) over
// documents of pipes, valves, pumps, set-points and comments, some with texts
// and remarks: as pure functions, and as the whole menu command in the
// editor window.
#include "bench_main.h"

#include <QAction>
#include <QApplication>

#include "editing/document_tree.h"
#include "editing/numbering.h"
#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor/pipe_draw_form.h"
#include "framework/message_seam.h"
#include "render/walker.h"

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

// Lets the window finish what the last change started (the list's layout,
// the pending repaint) outside the measured time.
void settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

// "Sett inn TFM-nummer på alle object" as the user runs it: the question
// answered yes, the run applied to the window's model as one change, the
// list taking it, one tree rebuild (the tree's node builder stands in for the
// tree widget) and the one canvas pass that follows, on a full-HD window.
void BM_NumberComponentsCommand(benchmark::State& state) {
  const QStringList lines = generatedDocument(int(state.range(0)));
  ScriptedMessageHandler answers;
  ScopedMessageHandler scoped(&answers);
  Walker walker;
  TPipeDrawForm form(walker);
  form.resize(1920, 1080);
  form.show();
  int trees = 0;
  QObject::connect(&form, &TPipeDrawForm::treeRefreshRequested, [&] {
    benchmark::DoNotOptimize(buildTree(form.model().lines()));
    ++trees;
  });
  int runs = 0;
  int passes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    form.model().reset(lines, TextEncoding::Windows1252, QStringLiteral("bench.tubx"));
    form.model().setSelectedLine(int(lines.size()) / 2);
    settle();
    const int passesBefore = form.canvas().passCount();
    answers.yesNoAnswers = {true};
    state.ResumeTiming();

    form.menus().action(QStringLiteral("numberAll"))->trigger();
    QApplication::processEvents();

    state.PauseTiming();
    passes += form.canvas().passCount() - passesBefore;
    ++runs;
    state.ResumeTiming();
  }
  // One of each per run.
  state.counters["passes"] = double(passes) / runs;
  state.counters["trees"] = double(trees) / runs;
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_NumberComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DeleteNumbers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK(BM_NumberComponentsCommand)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

RENNOGRAF_BENCHMARK_MAIN_WITH(QApplication)
