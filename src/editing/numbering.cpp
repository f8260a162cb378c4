#include "editing/numbering.h"

#include <array>

#include "document/catalogue.h"
#include "document/object_line.h"
#include "editing/apply_object.h"
#include "framework/progress.h"

namespace {

// Lines 0 to 2 are the head sections.
constexpr int kHeadLines = 3;

// "KR07": the type's code followed by nothing but digits, as numbering writes it.
bool isAutomaticNumber(const QString& text, const QString& code) {
  if (text.size() <= code.size() || !text.startsWith(code)) return false;
  for (qsizetype i = code.size(); i < text.size(); ++i)
    if (text[i] < u'0' || text[i] > u'9') return false;
  return true;
}

QString numberText(const QString& code, int n) { return code + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The component lines: object lines after the head that are not imported.
// Lines taken in from another file are rebuilt at every load, so a text
// written into them would not last. The walk reports its progress and may be
// stopped by the user: then `result` is emptied and marked, as nothing of a
// half-done run may reach the document.
template <typename Visit>
void forEachComponentLine(const QStringList& lines, NumberingResult& result, const QString& caption, Visit visit) {
  ProgressRun run(caption, lines.size(), true);
  for (int i = kHeadLines; i < lines.size(); ++i) {
    if (!run.step(i)) {
      result = NumberingResult();
      result.cancelled = true;
      return;
    }
    if (!isObjectLine(lines[i])) continue;
    const PanelState state = LoadObject(lines[i]);
    if (!state.imported) visit(i, state);
  }
  run.step(lines.size());
}

// Writes the line again when its text or remark changed; false when Apply
// refuses it (the line then stays as it is).
bool write(NumberingResult& result, const QStringList& lines, int i, const PanelState& loaded,
           const PanelState& changed) {
  if (changed.text == loaded.text && changed.remark == loaded.remark) return true;
  const ApplyResult applied = Apply(changed, lines[i]);
  if (!applied.written()) {
    result.refusedLines.push_back(i);
    return false;
  }
  result.change.add({i, 1, {applied.line}});
  return true;
}

}  // namespace

NumberingResult numberComponents(const QStringList& lines, bool onlyPipes) {
  NumberingResult result;
  std::array<int, kTypeCount> counters;
  counters.fill(1);
  int previous = -1;
  forEachComponentLine(lines, result, QStringLiteral("Set inn nummer"), [&](int i, const PanelState& state) {
    const int t = state.typeItem;
    if (!hasComponentCode(t) || (onlyPipes && t != ObjectType::Pipe)) {
      previous = -1;
      return;
    }
    const QString code = componentCodeOf(t);
    PanelState numbered = state;
    if (t == previous) {
      // The rest of a run is the same component: it carries no number.
      if (isAutomaticNumber(state.text, code)) numbered.text.clear();
      write(result, lines, i, state, numbered);
      return;
    }
    if (!state.text.isEmpty() && !isAutomaticNumber(state.text, code))
      numbered.remark = state.remark.isEmpty() ? state.text : state.remark + QStringLiteral(" / ") + state.text;
    numbered.text = numberText(code, counters[std::size_t(t)]);
    if (!write(result, lines, i, state, numbered)) {
      previous = -1;
      return;
    }
    ++counters[std::size_t(t)];
    previous = t;
  });
  return result;
}

NumberingResult deleteNumbers(const QStringList& lines) {
  NumberingResult result;
  forEachComponentLine(lines, result, QStringLiteral("Slettar nummer"), [&](int i, const PanelState& state) {
    if (!hasComponentCode(state.typeItem) || state.text.isEmpty()) return;
    PanelState cleared = state;
    cleared.text.clear();
    write(result, lines, i, state, cleared);
  });
  return result;
}
