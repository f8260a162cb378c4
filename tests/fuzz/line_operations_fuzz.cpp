// A fuzzed document and a fuzzed sequence of the editor's commands on it:
// list and block operations, turning, templates, stubs, panel Apply,
// numbering, import removal and undo, each applied through the object list
// model as the editor applies them, with a drawing pass before each command
// for its point figures.
#include <optional>

#include "document/catalogue.h"
#include "document/number.h"
#include "document/object_line.h"
#include "editing/apply_object.h"
#include "editing/block_operations.h"
#include "editing/diagram_import.h"
#include "editing/diagram_turn.h"
#include "editing/list_operations.h"
#include "editing/new_object.h"
#include "editing/numbering.h"
#include "editing/object_list_model.h"
#include "editing/templates.h"
#include "editing/undo_record.h"
#include "fuzz/fuzz_entries.h"
#include "fuzz/fuzz_input.h"
#include "render/recording_surface.h"
#include "render/walker.h"

namespace {

// What one drawing pass over the document reports: each line's point
// figures, and whether it ran to the end (a bad number stops it).
struct Pass {
  std::vector<LinePoints> figures;
  bool complete = false;

  int firstPoint(int line) const { return figures[std::size_t(line)].first; }
};

Pass drawingPass(const QStringList& lines, int selected = -1) {
  static Walker walker;  // one walker, as in the program
  RecordingSurface surface(2000, 1400, false);
  walker.ctx.surface = &surface;
  walker.DrawDiagram(LineList(lines, selected), false);
  walker.ctx.surface = nullptr;
  Pass pass;
  pass.complete = walker.passError().isEmpty();
  pass.figures.reserve(std::size_t(lines.size()));
  for (int i = 0; i < lines.size(); ++i) {
    const LinePointFigures f = walker.linePoints(i);
    pass.figures.push_back({f.first, f.count});
  }
  return pass;
}

// The point numbers of the line's POS keys, as the renderer reads them.
std::vector<int> pointReferences(const QString& line) {
  std::vector<int> refs;
  KeyTokenReader reader(line);
  QString key, value;
  while (reader.next(key, value)) {
    if (key != QLatin1StringView("POS")) continue;
    if (const auto n = parseWholeNumber(QStringView(value.section(u',', 0, 0)).trimmed())) refs.push_back(*n);
  }
  return refs;
}

// A reference that named a point drawn before its line still does after a
// renumbering command: never past the points drawn before the line, and
// never before the start of the drawing (-1, the pen's first position).
// The line the command rewrote from the panel (`except`) says what the user
// typed and is not held to it.
void requireReferencesKept(const QStringList& before, const Pass& passBefore, const LineChange& change,
                           const QStringList& after, int except = -1) {
  const Pass passAfter = drawingPass(after);
  if (!passBefore.complete || !passAfter.complete) return;
  for (int j = 0; j < before.size(); ++j) {
    if (j == except || !isObjectLine(before[j])) continue;
    const std::vector<int> refs = pointReferences(before[j]);
    if (refs.empty()) continue;
    const int moved = mapLineIndex(change, j);
    if (moved < 0) continue;
    const std::vector<int> now = pointReferences(after[moved]);
    require(now.size() == refs.size());
    for (std::size_t k = 0; k < refs.size(); ++k) {
      if (refs[k] < 0 || refs[k] >= passBefore.firstPoint(j)) continue;
      require(now[k] >= -1 && now[k] < passAfter.firstPoint(moved));
    }
  }
}

class Session {
 public:
  explicit Session(const QStringList& lines) { model_.reset(lines, TextEncoding::Windows1252, QString()); }

  void step(FuzzInput& in);

 private:
  const QStringList& lines() const { return model_.lines(); }
  int count() const { return model_.lineCount(); }
  int selected() const { return model_.selectedLine(); }

  // Applies a command's result as the editor does and checks the model's
  // bookkeeping against the change.
  void apply(const EditResult& result);
  void applyTicks(const std::vector<bool>& ticks);
  void applyRenumbering(const EditResult& result, const Pass& before, int except = -1);
  void applyPanel(FuzzInput& in);
  void undo();

  ObjectListModel model_;
  UndoRecord undo_;
  BlockRange range_;
  QStringList store_;
};

void Session::apply(const EditResult& result) {
  const QStringList before = lines();
  const std::vector<bool> ticksBefore = model_.ticks();
  const bool wasModified = model_.isModified();
  require(isValidChange(result.change, count()));
  undo_.noteChange(result.change);
  require(model_.applyEdit(result));

  int expected = int(before.size());
  for (const LineSplice& s : result.change.splices) expected += int(s.inserted.size()) - s.removed;
  require(count() == expected);
  require(lines() == applyChange(before, result.change));
  require(int(model_.ticks().size()) == count());
  require(selected() >= -1 && selected() < count());
  if (result.selected) require(*result.selected >= 0 && *result.selected < count() && selected() == *result.selected);
  require(model_.isModified() == (wasModified || result.modified));
  if (result.ticks) {
    require(model_.ticks() == ticksFor(*result.ticks, count()));
    return;
  }
  // Lines the change left, or rewrote one for one, keep their ticks.
  for (int i = 0; i < before.size(); ++i) {
    const int moved = mapLineIndex(result.change, i);
    if (moved >= 0) require(model_.ticks()[std::size_t(moved)] == ticksBefore[std::size_t(i)]);
  }
}

void Session::applyTicks(const std::vector<bool>& ticks) {
  require(int(ticks.size()) == count());
  model_.setTicks(ticks);
  require(model_.ticks() == ticks);
}

void Session::applyRenumbering(const EditResult& result, const Pass& before, int except) {
  const QStringList old = lines();
  apply(result);
  requireReferencesKept(old, before, result.change, lines(), except);
}

// The panel on one line: loaded, a type and a text chosen, Apply with the
// renumbering of the references after it, then perhaps "Angre".
void Session::applyPanel(FuzzInput& in) {
  const int index = in.number(count());
  PanelState state = LoadObject(lines()[index]);
  if (in.flag()) chooseType(state, in.index(kTypeCount));
  if (in.flag()) state.text = in.text(8);
  const ApplyResult result = Apply(state, lines()[index]);
  if (!result.written()) return;
  const Pass before = drawingPass(lines());
  QStringList drawn = lines();
  drawn[index] = result.line;
  const int countAfter = drawingPass(drawn).figures[std::size_t(index)].count;
  const ObjectEdit edit = applyToLine(state, lines(), index, before.figures[std::size_t(index)], countAfter);
  const QString old = lines()[index];
  EditResult command{edit.change, std::nullopt, std::nullopt, true};
  applyRenumbering(command, before, index);
  require(lines()[index] == edit.result.line);
  undo_.recordApply(index, old, edit.result.line, before.figures[std::size_t(index)], countAfter);
  if (in.flag()) {
    undo();
    require(lines()[index] == old);
  }
}

// "Angre": the line back as it was, and the references after it with it.
void Session::undo() {
  const Pass before = drawingPass(lines());
  applyRenumbering(undo_.undo(lines()), before, undo_.line());
}

void Session::step(FuzzInput& in) {
  if (count() == 0) {
    apply(insertTemplate(lines(), DiagramTemplate(in.number(4))));
    return;
  }
  const int sel = selected();
  switch (in.number(22)) {
    case 0: model_.setSelectedLine(in.index(count())); break;
    case 1: apply(moveLine(lines(), model_.ticks(), sel, in.flag() ? MoveDirection::Back : MoveDirection::Forward)); break;
    case 2: apply(insertComment(lines(), sel, in.text())); break;
    case 3: apply(editComment(lines(), sel, in.text())); break;
    case 4: {
      const Pass before = drawingPass(lines());
      applyRenumbering(deleteLine(lines(), sel, before.figures), before);
      break;
    }
    case 5: applyTicks(ticksByProperty(lines(), MarkProperty(in.number(4)))); break;
    case 6: applyTicks(tickByHand(lines(), model_.ticks(), in.index(count()), in.flag())); break;
    case 7: {
      const QString search = in.text(6);
      const FilterTicks f = in.flag() ? filterTicks(lines(), search) : inverseFilterTicks(lines(), search);
      applyTicks(f.ticks);
      break;
    }
    case 8:
      if (const auto to = navigationTarget(lines(), sel, NavigationTarget(in.number(6)))) model_.setSelectedLine(*to);
      break;
    case 9:
      if (in.flag()) range_.markStart(sel, count());
      else range_.markEnd(sel);
      break;
    case 10:
      if (const auto copied = copyBlock(lines(), range_)) store_ = *copied;
      break;
    case 11: {
      const PasteResult pasted = pasteBlock(lines(), store_);
      apply(pasted.edit);
      if (!store_.isEmpty()) range_ = pasted.pastedRange;
      break;
    }
    case 12: {
      const Pass before = drawingPass(lines());
      applyRenumbering(deleteBlock(lines(), range_, before.figures), before);
      range_.clear();
      break;
    }
    case 13: apply(in.flag() ? rotateDiagram(lines()) : mirrorDiagram(lines())); break;
    case 14: apply(insertTemplate(lines(), DiagramTemplate(in.number(4)))); break;
    case 15: apply(appendObjectLines(lines(), {in.text(), in.text()})); break;
    case 16: {
      const Pass before = drawingPass(lines());
      const int code = in.index(4) + 1;
      applyRenumbering(insertStub(lines(), sel, StubKind(in.number(4)), code, before.figures), before);
      break;
    }
    case 17: applyPanel(in); break;
    case 18: undo(); break;
    case 19: {
      EditResult removal = removeImportedLines(lines(), sel);
      apply(removal);
      for (const QString& line : lines()) require(!isImportedLine(line));
      break;
    }
    case 20: {
      const NumberingResult numbered = in.flag() ? numberComponents(lines(), in.flag()) : deleteNumbers(lines());
      apply({numbered.change, std::nullopt, std::nullopt, !numbered.change.isEmpty()});
      break;
    }
    case 21: {
      const int at = newObjectIndex(lines(), sel);
      apply({LineChange::insert(at, {QString::fromLatin1(kNewObjectLine)}), at, std::nullopt, true});
      break;
    }
  }
}

}  // namespace

void fuzzLineOperations(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  FuzzInput commands = in.take(in.byte());
  // A few hundred lines reach every command's branches; longer documents
  // only slow each pass down.
  Session session(splitTextLines(decodeText(in.rest())).mid(0, 400));
  while (!commands.done()) session.step(commands);
}
