// Cost of the panel's Apply on a large document: the middle object of 10 000
// lines changes type (PUMP to VALVE, 3 points to 1) while 5 000 later lines
// hold POS references, with the renumbering, the change applied to the lines
// and the tree rebuilt. The point counts a drawing pass would publish are
// given as values.
#include "bench_main.h"

#include "document/catalogue.h"
#include "editing/apply_object.h"
#include "editing/document_tree.h"

namespace {

constexpr int kLines = 10'000;
constexpr int kMiddle = kLines / 2;
const int kPump = typeNumberOf(u"PUMP");

struct Document {
  QStringList lines;
  LinePoints middle;  // what the middle PUMP records
};

// Head lines, then a first half of pipes, valves, pumps, set-points and
// comments in groups, the PUMP in the middle, and a second half of branches
// on points spread over the whole document.
Document generatedDocument() {
  Document d;
  d.lines << "INFORMATION BEGIN;INFORMATION END;" << "TITLEFIELDS BEGIN;TITLEFIELDS END;"
          << "PRINTSETTINGS BEGIN;";
  int points = 0;
  const auto add = [&](const QString& line, int type) {
    d.lines << line;
    if (type >= 0) points += catalogueEntry(type).points;
  };
  while (d.lines.size() < kMiddle) {
    const int i = int(d.lines.size());
    if (i % 100 == 0) add(QStringLiteral("> Gruppe %1;").arg(i), -1);
    else if (i % 100 == 99) add("<;", -1);
    else if (i % 10 == 3) add("OBJECT BEGIN;TYPE:POINT;REMARK:Retur;OBJECT END;", ObjectType::Point);
    else if (i % 10 == 5) add(QStringLiteral("OBJECT BEGIN;TYPE:VALVE;TEXT:SM%1;OBJECT END;").arg(i), ObjectType::Valve);
    else if (i % 10 == 7) add("OBJECT BEGIN;TYPE:PUMP;DIR:DOWN;OBJECT END;", kPump);
    else if (i % 10 == 9) add("// kommentar", -1);
    else add(QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:3;DIR:RIGHT;TEXT:KR%1;DIA:63;OBJECT END;").arg(i), ObjectType::Pipe);
  }
  d.middle = {points, 3};
  add("OBJECT BEGIN;TYPE:PUMP;DIR:RIGHT;TEXT:JP01;BRUSHCOLOR:RED;OBJECT END;", kPump);
  const int total = points + (kLines - int(d.lines.size()));
  while (d.lines.size() < kLines) {
    const int i = int(d.lines.size());
    add(QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:2;DIR:DOWN;POS:%1,1,0;OBJECT END;").arg(i * 7919 % total),
        ObjectType::Pipe);
  }
  return d;
}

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
