/*
 * Wires the document model, the menus and the list panel to the line commands, and keeps the block
 * range in step with the canvas. Most commands read the model's lines, ticks and selection and
 * pass the EditResult of the global function of the same name to applyEdit. applyEdit applies the
 * change, the ticks, the selection and the modified flag in that order. Block changes go through
 * blockRangeChanged, which writes the range into the canvas walker's context, asks for a redraw
 * and emits blockStateChanged, so the menus and tool buttons re-enable.
 */
#include "editor/list_commands.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor/list_panel.h"
#include "editor/pipe_draw_form.h"
#include "editing/diagram_turn.h"
#include "framework/message_seam.h"
#include "render/walker.h"

// blockRangeChanged runs after wireMenus, so the block actions connected there already get their
// first enabled state.
ListCommands::ListCommands(TPipeDrawForm& form) : QObject(&form), form_(form) {
  connectModel();
  wireMenus();
  wireListPanel();
  blockRangeChanged();
}

void ListCommands::connectModel() {
  ObjectListModel& model = form_.model();
  connect(&model, &ObjectListModel::changeApplied, this, [this](const LineChange& change) { undo_.noteChange(change); });
  connect(&model, &ObjectListModel::tickedByHand, this, [this](int line, bool ticked) {
    ObjectListModel& m = form_.model();
    // tickByHand returns a complete tick list, which replaces the model's ticks rather than
    // setting the one line.
    m.setTicks(tickByHand(m.lines(), m.ticks(), line, ticked));
  });
  // Whether the block is valid depends on the line count.
  connect(&model, &ObjectListModel::linesChanged, this, [this] {
    // Only the drawing context and the enabled states follow a line-count change here; unlike
    // blockRangeChanged, no redraw is requested.
    showBlockInDrawing();
    emit blockStateChanged();
  });
  // The range and the undo record name lines of the document that was
  // replaced; the block store stays for pasting into the new one.
  connect(&form_, &TPipeDrawForm::documentLoaded, this, [this] {
    undo_.clear();
    range_.clear();
    blockRangeChanged();
  });
}

void ListCommands::wireMenus() {
  EditorMenus& menus = form_.menus();
  menus.wire(QStringLiteral("blockCopy"), this, [this] { copyBlock(); });
  menus.wire(QStringLiteral("blockPaste"), this, [this] { pasteBlock(); });
  menus.wire(QStringLiteral("blockCut"), this, [this] { cutBlock(); });
  menus.wire(QStringLiteral("rotate"), this, [this] { rotate(); });
  menus.wire(QStringLiteral("mirror"), this, [this] { mirror(); });
  menus.wire(QStringLiteral("toggleFilter"), this, [this] { toggleFilter(); });
  connect(this, &ListCommands::blockStateChanged, this, [this, &menus] {
    // Copy and Cut need a range that is valid for the current line count. Paste needs only a
    // non-empty block store, so it stays enabled after the range is cleared or a document is
    // loaded.
    menus.action(QStringLiteral("blockCopy"))->setEnabled(blockIsValid());
    menus.action(QStringLiteral("blockCut"))->setEnabled(blockIsValid());
    menus.action(QStringLiteral("blockPaste"))->setEnabled(!BlockList.isEmpty());
  });
}

void ListCommands::wireListPanel() {
  ListPanel& panel = form_.listPanel();
  connect(panel.MarkAllButton, &QPushButton::clicked, this, &ListCommands::tickAll);
  connect(panel.Button5, &QPushButton::clicked, this, &ListCommands::tickNone);
  connect(panel.FilterButton, &QPushButton::clicked, this, &ListCommands::filter);
  connect(panel.InversFilterButton, &QPushButton::clicked, this, &ListCommands::inverseFilter);
  connect(panel.FindPipeEdit, &QLineEdit::returnPressed, this, &ListCommands::filter);
  connect(panel.MoveBackButton, &QToolButton::clicked, this, [this] { moveLine(MoveDirection::Back); });
  connect(panel.MoveForwardButton, &QToolButton::clicked, this, [this] { moveLine(MoveDirection::Forward); });
}

bool ListCommands::blockIsValid() const { return range_.isValid(form_.model().lineCount()); }

void ListCommands::applyEdit(const EditResult& edit) {
  ObjectListModel& model = form_.model();
  // A non-empty change goes to the model, together with the modified flag. changed is what the
  // model reports, and an empty change counts as not changed.
  const bool changed = !edit.change.isEmpty() && model.apply(edit.change, edit.modified);
  // Ticks and selection are set after the lines change, so their indexes refer to the new lines.
  if (edit.ticks) model.setTicks(*edit.ticks);
  if (edit.selected) model.setSelectedLine(*edit.selected);
  if (edit.modified) model.setModified(true);
  if (changed || edit.modified) emit form_.treeRefreshRequested();
}

void ListCommands::moveLine(MoveDirection direction) {
  const ObjectListModel& m = form_.model();
  applyEdit(::moveLine(m.lines(), m.ticks(), m.selectedLine(), direction));
}

void ListCommands::insertComment() {
  const ObjectListModel& m = form_.model();
  const int selected = m.selectedLine();
  // A selection of -1, a line before kFirstBodyLine or a line past the end does nothing, and no
  // prompt is shown.
  if (selected < kFirstBodyLine || selected >= m.lineCount()) return;
  // Asked first, so that the blank line and its text are one change.
  const QString answer = AskInput(QString::fromUtf8(kEditLinePrompt), QString());
  applyEdit(::insertComment(m.lines(), selected, answer));
}

void ListCommands::editComment() {
  const ObjectListModel& m = form_.model();
  const int selected = m.selectedLine();
  if (!isCommentEditable(m.lines(), selected)) return;
  const QString answer = AskInput(QString::fromUtf8(kEditLinePrompt), m.line(selected));
  applyEdit(::editComment(m.lines(), selected, answer));
}

std::vector<LinePoints> ListCommands::currentPoints() {
  // ReDraw runs first so the canvas walker's linePoints describe the lines as they are now.
  form_.ReDraw();
  const Walker& walker = form_.canvas().walker();
  std::vector<LinePoints> points(std::size_t(form_.model().lineCount()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Each line's first point number and point count, in the form the editing functions take, as
    // publishedFigures gives them.
    const LinePointFigures figures = walker.linePoints(int(i));
    points[i] = {figures.first, figures.count};
  }
  return points;
}

void ListCommands::deleteLine() {
  const ObjectListModel& m = form_.model();
  const int selected = m.selectedLine();
  if (selected < kFirstBodyLine || selected >= m.lineCount()) return;
  // The delete is handed every line's point figures from a fresh pass, as deleteBlock is.
  applyEdit(::deleteLine(m.lines(), selected, currentPoints()));
}

void ListCommands::markBy(MarkProperty property) {
  form_.model().setTicks(ticksByProperty(form_.model().lines(), property));
}

void ListCommands::setFilterTicks(const FilterTicks& result) {
  form_.model().setTicks(result.ticks);
  // The ticks are always replaced. The filtered flag changes only when the result carries a value;
  // otherwise it keeps its previous state.
  if (result.ObjectListIsFiltered) ObjectListIsFiltered = *result.ObjectListIsFiltered;
}

void ListCommands::tickAll() { setFilterTicks(tickAllLines(form_.model().lineCount())); }

void ListCommands::tickNone() { setFilterTicks(tickNoLines(form_.model().lineCount())); }

void ListCommands::filter() {
  setFilterTicks(filterTicks(form_.model().lines(), form_.listPanel().FindPipeEdit->text()));
}

void ListCommands::inverseFilter() {
  setFilterTicks(inverseFilterTicks(form_.model().lines(), form_.listPanel().FindPipeEdit->text()));
}

void ListCommands::toggleFilter() {
  setFilterTicks(
      ::toggleFilter(form_.model().lines(), form_.listPanel().FindPipeEdit->text(), ObjectListIsFiltered));
}

void ListCommands::showBlockInDrawing() {
  DrawingContext& ctx = form_.canvas().walker().ctx;
  const bool valid = blockIsValid();
  // Both ends become -1 when the range does not fit the current line count, for example after
  // lines were removed, so the canvas marks no block.
  ctx.blockFirst = valid ? range_.first : -1;
  ctx.blockLast = valid ? range_.last : -1;
}

void ListCommands::blockRangeChanged() {
  showBlockInDrawing();
  form_.canvas().requestRedraw();
  emit blockStateChanged();
}

void ListCommands::markBlockStart() {
  const int selected = form_.model().selectedLine();
  if (selected < 0) return;
  // markStart also gets the line count; markEnd takes only the line.
  range_.markStart(selected, form_.model().lineCount());
  blockRangeChanged();
}

void ListCommands::markBlockEnd() {
  const int selected = form_.model().selectedLine();
  if (selected < 0) return;
  range_.markEnd(selected);
  blockRangeChanged();
}

void ListCommands::clearBlock() {
  range_.clear();
  blockRangeChanged();
}

void ListCommands::copyBlock() {
  const std::optional<QStringList> copied = ::copyBlock(form_.model().lines(), range_);
  // With no block to copy, the store, the hint and the enabled states are left unchanged.
  if (!copied) return;
  BlockList = *copied;
  form_.showHint(copiedHint(int(copied->size())));
  emit blockStateChanged();
}

void ListCommands::pasteBlock() {
  const PasteResult pasted = ::pasteBlock(form_.model().lines(), BlockList);
  // An empty paste leaves the range alone. Otherwise the pasted lines become the new block range.
  if (pasted.edit.change.isEmpty()) return;
  applyEdit(pasted.edit);
  range_ = pasted.pastedRange;
  blockRangeChanged();
}

void ListCommands::deleteBlock() {
  // The validity check comes first, so no question is asked without a block. The question's
  // default is No.
  if (!blockIsValid() || !AskYesNo(QString::fromUtf8(kDeleteBlockQuestion), false)) return;
  applyEdit(::deleteBlock(form_.model().lines(), range_, currentPoints()));
  // The range is cleared after the delete, since the lines it named are gone.
  range_.clear();
  blockRangeChanged();
}

void ListCommands::cutBlock() {
  // Cut is a copy followed by a delete. Declining the delete question keeps the copied block in
  // the store and leaves the lines in place.
  copyBlock();
  deleteBlock();
}

void ListCommands::rotate() { applyEdit(rotateDiagram(form_.model().lines())); }

void ListCommands::mirror() { applyEdit(mirrorDiagram(form_.model().lines())); }

void ListCommands::navigate(NavigationTarget target) {
  const ObjectListModel& m = form_.model();
  const std::optional<int> line = navigationTarget(m.lines(), m.selectedLine(), target);
  if (!line) return;
  // Navigation sets the selection directly, with no EditResult and no modified flag, then redraws.
  form_.model().setSelectedLine(*line);
  form_.ReDraw();
}

// The undo record builds its EditResult from the current lines, and it goes through applyEdit like
// any other command.
void ListCommands::undo() { applyEdit(undo_.undo(form_.model().lines())); }
