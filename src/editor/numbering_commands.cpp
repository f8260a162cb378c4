#include "editor/numbering_commands.h"

#include "editing/apply_object.h"
#include "editing/numbering.h"
#include "editor/editor_menus.h"
#include "editor/list_commands.h"
#include "editor/pipe_draw_form.h"
#include "framework/message_seam.h"

// The questions as the users know them, spelling included.
const char* const kNumberingQuestion =
    "Vil du sette inn nummer på alle komponeter i samsvar med det TverrFaglege Merkesystemet?";
const char* const kDeleteNumbersQuestion = "Vil du slette nummera på alle komponentane?";

NumberingCommands::NumberingCommands(ListCommands& listCommands, TPipeDrawForm& form)
    : QObject(&form), listCommands_(listCommands), form_(form) {
  EditorMenus& menus = form.menus();
  menus.wire(QStringLiteral("numberAll"), this, [this] { numberAll(false); });
  menus.wire(QStringLiteral("numberPipes"), this, [this] { numberAll(true); });
  menus.wire(QStringLiteral("deleteNumbers"), this, [this] { removeNumbers(); });
}

void NumberingCommands::numberAll(bool onlyPipes) {
  if (!AskYesNo(QString::fromUtf8(kNumberingQuestion), false)) return;
  applyRun(numberComponents(form_.model().lines(), onlyPipes));
}

void NumberingCommands::removeNumbers() {
  if (AskYesNo(QString::fromUtf8(kDeleteNumbersQuestion), false)) applyRun(deleteNumbers(form_.model().lines()));
  form_.model().setModified(true);
}

// The model keeps the selection on its line (numbering only rewrites lines in
// place) and reports it again, so the property panel reloads it. A run has no
// one-line undo, so the undo record goes. A run the user stopped changes
// nothing, not even the undo record.
void NumberingCommands::applyRun(const NumberingResult& result) {
  if (result.cancelled) return;
  listCommands_.undoRecord().clear();
  if (!result.change.isEmpty() && form_.model().apply(result.change)) emit form_.treeRefreshRequested();
  if (!result.refusedLines.empty()) ShowMessage(QString::fromUtf8(kApplyErrorMessage));
}
