// Cost of the command-line tools' logic on generated diagrams: the check
// (line findings and the pass findings), the component list with its CSV,
// and the revision diff (the two passes for start points, the pairing and
// the picture's measuring pass), each expected to grow linearly.
#include "bench_main.h"

#include "document/section_lines.h"
#include "editing/component_list.h"
#include "editing/diagram_check.h"
#include "editing/revision_diff.h"
#include "generated_diagrams.h"
#include "render/pass_findings.h"
#include "render/revision_drawing.h"
#include "render/walker.h"

namespace {

// The generated diagram with a tag on every tenth object shared, some
// objects far outside the sheet and unknown keys, so that every check has
// something to report.
QStringList faultyLines(int objects) {
  QStringList lines = generatedLines(objects);
  for (int i = 3; i < lines.size(); i += 10) lines[i].replace(QStringLiteral("TEXT:KR"), QStringLiteral("FARGE:X;TEXT:KR1"));
  return lines;
}

// The next revision: every 97th object removed, every 89th changed and a
// valve added after every 101st.
QStringList revisedLines(const QStringList& lines) {
  QStringList out;
  for (int i = 0; i < lines.size(); ++i) {
    if (i > 3 && i % 97 == 0) continue;
    out << (i > 3 && i % 89 == 0 ? QString(lines[i]).replace(QStringLiteral("LEN:"), QStringLiteral("LEN:1")) : lines[i]);
    if (i > 3 && i % 101 == 0) out << QStringLiteral("OBJECT BEGIN;TYPE:VALVE;TEXT:SM%1;OBJECT END;").arg(i);
  }
  return out;
}

void BM_CheckFindings(benchmark::State& state) {
  const QStringList lines = faultyLines(int(state.range(0)));
  const auto exists = [](const QString&) { return true; };
  for (auto _ : state) {
    Walker walker;
    benchmark::DoNotOptimize(lineFindings(lines, QStringLiteral("/tmp"), exists));
    benchmark::DoNotOptimize(passFindings(walker, lines, PrintSettingsLine{}));
  }
  state.SetComplexityN(state.range(0));
}

void BM_ComponentListCsv(benchmark::State& state) {
  const QStringList lines = generatedLines(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(componentListCsv(componentList(lines)));
  state.SetComplexityN(state.range(0));
}

void BM_RevisionDiff(benchmark::State& state) {
  Revision before{QStringLiteral("gammal"), generatedLines(int(state.range(0))), {}};
  Revision after{QStringLiteral("ny"), revisedLines(before.lines), {}};
  for (auto _ : state) {
    Walker walker;
    before.starts = objectStarts(walker, before.lines);
    after.starts = objectStarts(walker, after.lines);
    const auto changes = diffRevisions(before, after);
    RevisionDrawing drawing{before.lines, after.lines,
                            std::vector<LineMark>(std::size_t(before.lines.size()), LineMark::Hidden),
                            std::vector<LineMark>(std::size_t(after.lines.size()), LineMark::Unchanged)};
    for (const ObjectChange& c : changes)
      if (c.kind == ChangeKind::Removed) drawing.oldMarks[std::size_t(c.oldLine)] = LineMark::Removed;
    benchmark::DoNotOptimize(revisionLayout(walker, drawing));
    benchmark::DoNotOptimize(diffSummary(before, after, changes));
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_CheckFindings)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ComponentListCsv)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_RevisionDiff)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

RENNOGRAF_BENCHMARK_MAIN()
