/*
 * Ties the property panel and the tree to the model's selected line. The constructor wires the
 * pop-up items, the panel's apply and pick signals, tree clicks and the canvas's end of pass, and
 * model signals mark the canvas figures stale. Selection or text changes reach LoadObject, which
 * records the line and text it showed so a repeat is skipped. Apply checks the panel against the
 * line, computes point figures before and after, and writes one model change. The New* commands
 * insert an empty line, set the type control and call Apply.
 */
#include "editor/object_editor.h"

#include <QAction>
#include <QLineEdit>
#include <QComboBox>
#include <QTreeWidget>

#include "document/catalogue.h"
#include "document/object_line.h"
#include "editing/apply_object.h"
#include "editor/output_commands.h"
#include "editing/new_object.h"
#include "editor/button_panel.h"
#include "editor/canvas.h"
#include "editor/list_panel.h"
#include "editor/model_list_source.h"
#include "editor/list_commands.h"
#include "editor/object_popup_menu.h"
#include "editor/palette_box.h"
#include "editor/pipe_draw_form.h"
#include "editor/text_lines_form.h"
#include "editor/title_print_windows.h"
#include "editor/tool_panel.h"
#include "editor/tree_panel.h"
#include "framework/message_seam.h"
#include "render/palette.h"

namespace {

// Looked up once, when the file's statics are initialised, from the catalogue keyword.
const int kTextLine = typeNumberOf(u"TEXTLINE");

// The type the palette's last pass drew in the slot; the palette's own table
// when it has not been drawn yet.
int paletteSlotType(const Walker& palette, int slot) {
  // Each hit box the palette's last pass recorded carries its slot number as its line; the first
  // box of the slot gives the type.
  for (const RecordedHitBox& b : palette.passHitBoxes())
    if (b.line == slot) return b.box.type;
  // Without a drawn box, slots outside 1..kPaletteSlotCount give -1, which NewObject treats as no
  // type and ignores.
  if (slot < 1 || slot > kPaletteSlotCount) return -1;
  // Slots count from 1 and the table from 0, so slot 1 reads entry 0.
  return typeNumberOf(QString::fromLatin1(paletteSlots()[std::size_t(slot - 1)].keyword));
}

}  // namespace

ObjectEditor::ObjectEditor(TPipeDrawForm& form)
    : QObject(&form),
      form_(form),
      fields_(new PropertyFields(form.propertyGroup())),
      tree_(new TreePanel(*form.listPanel().tw, form.model(), this)) {
  setObjectName(QStringLiteral("ObjectEditor"));
  ObjectPopupMenu& menu = form.objectPopupMenu();
  // Both items are created disabled by the pop-up menu and enabled only here, once they have a
  // handler.
  connect(menu.NewObjectItem, &QAction::triggered, this, &ObjectEditor::insertNewObjectLine);
  menu.NewObjectItem->setEnabled(true);
  connect(menu.EditTextLinesItem, &QAction::triggered, this, &ObjectEditor::EditTextLines);
  menu.EditTextLinesItem->setEnabled(true);

  connect(fields_, &PropertyFields::applyRequested, this, &ObjectEditor::Apply);
  connect(fields_, &PropertyFields::pickRequested, this, &ObjectEditor::pickRequested);
  // A tree click only sets the model's selection; the panel then loads through the model's
  // selectionChanged.
  connect(tree_, &TreePanel::lineClicked, &form.model(), &ObjectListModel::setSelectedLine);
  // The title fields count as changed as soon as they are shown.
  connect(tree_, &TreePanel::titleFieldsClicked, &form.titlePrint(), &TitlePrintWindows::ShowTitleFields);
  // "[Utskriftsoppsett]" runs the print command, whose first step is the dialog.
  connect(tree_, &TreePanel::printSettingsClicked, this, [&form] { form.outputCommands().PrintButtonClick(); });
  connect(&form, &TPipeDrawForm::treeRefreshRequested, tree_, &TreePanel::RefreshTree);
  // A finished pass drew the lines the model holds now, so figuresBefore may reuse its figures
  // until the next model change.
  connect(&form.canvas(), &DiagramCanvas::passFinished, this, [this] { figuresStale_ = false; });
  connectModel();
}

void ObjectEditor::connectModel() {
  ObjectListModel& model = form_.model();
  const auto stale = [this] { figuresStale_ = true; };
  connect(&model, &QAbstractItemModel::rowsInserted, this, stale);
  connect(&model, &QAbstractItemModel::rowsRemoved, this, stale);
  connect(&model, &QAbstractItemModel::modelReset, this, stale);
  // A change that includes the check state role is taken as a tick and leaves the figures valid;
  // any other data change marks them stale.
  connect(&model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            if (!roles.contains(Qt::CheckStateRole)) figuresStale_ = true;
          });
  connect(&model, &ObjectListModel::selectionChanged, this, &ObjectEditor::selectionChanged);
  connect(&model, &ObjectListModel::linesChanged, this, &ObjectEditor::followSelectedText);
}

UndoRecord& ObjectEditor::undoRecord() { return form_.listCommands().undoRecord(); }

bool ObjectEditor::ObjectIsSelected() const {
  const ObjectListModel& m = form_.model();
  // With no selection (-1) the line is never read.
  return m.selectedLine() >= 0 && isObjectLine(m.line(m.selectedLine()));
}

// Any selected line that is not an object line counts as a comment, blank lines included.
bool ObjectEditor::ObjectIsComment() const { return form_.model().selectedLine() >= 0 && !ObjectIsSelected(); }

bool ObjectEditor::IsAPoint(int index) const {
  const ObjectListModel& m = form_.model();
  // The bounds check keeps line() from being called with an index outside the model.
  return index >= 0 && index < m.lineCount() && m.line(index).contains(QLatin1StringView("TYPE:POINT"));
}

// A line chosen in the list, the tree or on the canvas: the toolbar shows
// for an object line and the panel loads. The window redraws the selection
// at the next turn of the event loop, so a selection made in the middle of a
// command (a load, a delete) never runs a pass before the command is done.
void ObjectEditor::selectionChanged(int line) {
  // The toolbar is only shown here, never hidden: when the selection moves to another line and
  // that line is an object line.
  if (line != shownLine_ && line >= 0) {
    ButtonPanel& toolbar = form_.buttonPanel();
    if (!toolbar.isVisibleTo(&form_) && isObjectLine(form_.model().line(line))) toolbar.show();
  }
  followSelectedText();
}

void ObjectEditor::followSelectedText() {
  const ObjectListModel& m = form_.model();
  const int line = m.selectedLine();
  // Skips the reload when the same line still has the text last shown; with no selection, -1
  // matches -1 and nothing reloads. Apply sets both values first, so the linesChanged from its own
  // change stops here.
  if (line == shownLine_ && (line < 0 || m.line(line) == shownText_)) return;
  LoadObject();
}

void ObjectEditor::LoadObject() {
  const ObjectListModel& m = form_.model();
  shownLine_ = m.selectedLine();
  shownText_ = shownLine_ >= 0 ? m.line(shownLine_) : QString();
  fields_->show(::LoadObject(shownText_));
  tree_->setTreeIndex(shownLine_);
  emit objectLoaded();
}

LinePoints ObjectEditor::figuresBefore(int index) {
  // The canvas's published figures serve while no model change has come after its last pass;
  // otherwise a pass over the lines up to the index is computed.
  if (!figuresStale_) return publishedFigures(form_.canvas().walker(), index);
  return figures_.figures(ModelListSource(form_.model()), index, form_.canvas().gridUnit());
}

bool ObjectEditor::Apply() {
  ObjectListModel& model = form_.model();
  const int index = model.selectedLine();
  if (index < 0) return false;
  const QString old = model.line(index);
  // The line is recorded unchanged before any check, so a call that returns early still leaves an
  // undo record that restores the same text.
  undoRecord().recordApply(index, old, old);
  if (!isObjectLine(old)) return false;
  const PanelState state = fields_->state();
  const ApplyResult checked = ::Apply(state, old);
  // NoType means the panel has no type chosen; the line stays as it was and no message is shown.
  if (checked.outcome == ApplyResult::Outcome::NoType) return false;
  if (checked.outcome == ApplyResult::Outcome::Refused) {
    ShowMessage(checked.message);
    // The tree is rebuilt after a refusal as well as after a write.
    tree_->RefreshTree();
    return false;
  }
  const LinePoints before = figuresBefore(index);
  const ModelListSource source(model);
  // Only the number of figures matters here: a pass up to the index with the candidate line in
  // place, which applyToLine uses to renumber later point references.
  const int countAfter = figures_.figuresWith(source, index, checked.line, form_.canvas().gridUnit()).count;
  const ObjectEdit edit = applyToLine(state, model.lines(), index, before, countAfter);
  // The panel already shows what is written; the reload that follows the
  // line's new text would only repeat it.
  shownLine_ = index;
  shownText_ = edit.result.line;
  model.apply(edit.change);
  // The undo record is replaced with the real old and new text once the change is in the model.
  undoRecord().recordApply(index, old, edit.result.line);
  fields_->show(edit.result.shown);
  tree_->RefreshTree();
  return true;
}

int ObjectEditor::insertObjectLine() {
  ObjectListModel& model = form_.model();
  // newObjectIndex chooses the place from the lines and the selection.
  const int at = newObjectIndex(model.lines(), model.selectedLine());
  model.apply(LineChange::insert(at, {QString::fromLatin1(kNewObjectLine)}, true));
  // Selecting the new line loads the empty panel through selectionChanged before the caller sets
  // any field.
  model.setSelectedLine(at);
  return at;
}

void ObjectEditor::insertNewObjectLine() {
  insertObjectLine();
  tree_->RefreshTree();
}

void ObjectEditor::NewObject(int slot) {
  const int type = paletteSlotType(form_.toolPanel().MenuPaintBox->walker(), slot);
  if (type >= 0) NewObjectOfType(type);
}

void ObjectEditor::NewObjectOfType(int type) {
  insertObjectLine();
  fields_->TypeCombo->setCurrentIndex(type);
  // The first Apply writes the type; a text frame or text line gets its text only when that write
  // succeeded, through a second Apply.
  if (!Apply()) return;
  if (type == ObjectType::TextFrame) {
    fields_->TextEdit->setText(editTextLines(QString()));
    Apply();
  } else if (type == kTextLine) {
    // The answer is applied whether or not it is empty.
    fields_->TextEdit->setText(AskInput(QStringLiteral("Tekst:"), QString()));
    Apply();
  }
}

bool ObjectEditor::EditTextLines() {
  if (!ObjectIsSelected()) return false;
  LoadObject();
  // LoadObject first, so the type is read from the line and not from panel fields that may have
  // been edited.
  if (fields_->state().typeItem != ObjectType::TextFrame) return false;
  fields_->TextEdit->setText(editTextLines(fields_->TextEdit->text()));
  Apply();
  return true;
}

void ObjectEditor::NewPipe(bool repaint) {
  insertObjectLine();
  fields_->TypeCombo->setCurrentIndex(ObjectType::Pipe);
  fields_->eLen->setText(form_.toolPanel().StdLength->text());
  Apply();
  // repaint false leaves the redraw to the caller.
  if (repaint) form_.ReDraw();
}
