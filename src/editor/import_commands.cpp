#include "editor/import_commands.h"

#include <QFileInfo>
#include <QLineEdit>

#include "editing/diagram_import.h"
#include "editor/diagram_import_form.h"
#include "editor/editor_menus.h"
#include "editor/list_commands.h"
#include "editor/object_editor.h"
#include "editor/pipe_draw_form.h"
#include "framework/message_seam.h"

ImportCommands::ImportCommands(TPipeDrawForm& form) : QObject(&form), form_(form) {
  setObjectName(QStringLiteral("ImportCommands"));
  EditorMenus& menus = form.menus();
  menus.wire(QStringLiteral("importDiagram"), this, [this] { importDiagram(); });
  menus.wire(QStringLiteral("removeImported"), this, [this] { removeImported(); });
  menus.wire(QStringLiteral("toggleImported"), this, [this] { toggleImported(); });
}

TDiagramImportForm& ImportCommands::importForm() {
  if (!importForm_) importForm_ = new TDiagramImportForm(&form_);
  return *importForm_;
}

void ImportCommands::importDiagram() {
  ObjectListModel& model = form_.model();
  if (!canAnchorImport(model.lines(), model.selectedLine())) {
    ShowMessage(QString::fromUtf8(kImportNeedsObjectMessage));
    return;
  }
  ObjectEditor& editor = form_.objectEditor();
  TDiagramImportForm& dialog = importForm();
  // An unsaved new diagram's name has no folder: it lives in the working folder.
  const QString folder = QFileInfo(model.fileName()).absolutePath();
  if (!dialog.Execute(editor.fields().eXREF->text(), folder)) return;
  editor.fields().eXREF->setText(dialog.reference());
  // Without the reference on the object the other diagram would have
  // nothing to continue from; Apply has said why it refused.
  if (!editor.Apply()) return;
  form_.listCommands().applyEdit(appendInsertLine(model.lines(), dialog.fileName(), dialog.reference()));
}

void ImportCommands::removeImported() {
  ObjectListModel& model = form_.model();
  // The selection is placed by the removal; the object editor reloads the
  // panel whenever the selected line's index or text changes, so "Bruk"
  // never writes a removed line's fields over another line.
  model.applyEdit(removeImportedLines(model.lines(), model.selectedLine()));
  form_.UpdateView();
}

void ImportCommands::toggleImported() {
  ObjectListModel& model = form_.model();
  model.setTicks(toggleImportedTicks(model.lines(), model.ticks()));
  form_.UpdateView();
}
