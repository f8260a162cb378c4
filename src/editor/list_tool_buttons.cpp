/*
 * Creates the list tool buttons in the button panel's listTools row and connects each one to
 * ListCommands. These are delete, the five block commands and six navigation steps that go through
 * navigate. The block buttons follow blockStateChanged. followBlockState is also called once at
 * construction, so the buttons are right before any signal arrives.
 */
#include "editor/list_tool_buttons.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "editor/button_panel.h"
#include "editor/list_commands.h"
#include "editor/pipe_draw_form.h"
#include "suite_ui/editor_icons.h"

namespace {

QToolButton* tool(QHBoxLayout* row, const char* name, const char* icon, const QString& hint) {
  // The button is parented to the widget that holds the row. addWidget appends it, so the order of
  // the tool calls below is the order of the buttons in the row.
  auto* b = new QToolButton(row->parentWidget());
  b->setObjectName(QLatin1StringView(name));
  b->setIcon(editorIcon(QLatin1StringView(icon)));
  b->setToolTip(hint);
  b->setAutoRaise(true);
  row->addWidget(b);
  return b;
}

}  // namespace

ListToolButtons::ListToolButtons(ListCommands& commands, TPipeDrawForm& form) : QObject(&form), commands_(commands) {
  QHBoxLayout* row = form.buttonPanel().listTools;
  // A plain pointer, so the navigation lambdas can capture the commands by value.
  ListCommands* c = &commands;
  Image13 = tool(row, "Image13", "delete-object", QStringLiteral("Slett objektet "));
  StartMarkButton = tool(row, "StartMarkButton", "block-start", QStringLiteral("Merk fyrste objekt i blokka"));
  EndMarkButton = tool(row, "EndMarkButton", "block-end", QStringLiteral("Merk siste i blokka"));
  CopyBlock = tool(row, "CopyBlock", "block-copy", QStringLiteral("Kopier blokk"));
  PasteBlock = tool(row, "PasteBlock", "block-paste", QStringLiteral("Lim inn blokk i slutten av lista"));
  DeleteBlockButton =
      tool(row, "DeleteBlockButton", "block-delete", QStringLiteral("Slett alle objekta som er merka i blokka"));
  ClearBlockButton = tool(row, "ClearBlockButton", "block-clear", QStringLiteral("Ta vekk merkinga av blokk"));
  SpeedButton2 = tool(row, "SpeedButton2", "next-branch", QStringLiteral("Hopp til neste grein"));
  SpeedButton3 = tool(row, "SpeedButton3", "previous-branch", QStringLiteral("Hopp tilbake til forrige grein"));
  SpeedButton4 = tool(row, "SpeedButton4", "last-object", QStringLiteral("Gå til siste objektet i lista"));
  SpeedButton5 = tool(row, "SpeedButton5", "next-object", QStringLiteral("Neste objekt i lista"));
  SpeedButton6 = tool(row, "SpeedButton6", "previous-object", QStringLiteral("Forrige objekt i lista"));
  SpeedButton7 = tool(row, "SpeedButton7", "first-object", QStringLiteral("Gå til fyrste objekt i lista"));

  connect(Image13, &QToolButton::clicked, c, &ListCommands::deleteLine);
  connect(StartMarkButton, &QToolButton::clicked, c, &ListCommands::markBlockStart);
  connect(EndMarkButton, &QToolButton::clicked, c, &ListCommands::markBlockEnd);
  connect(CopyBlock, &QToolButton::clicked, c, &ListCommands::copyBlock);
  connect(PasteBlock, &QToolButton::clicked, c, &ListCommands::pasteBlock);
  connect(DeleteBlockButton, &QToolButton::clicked, c, &ListCommands::deleteBlock);
  connect(ClearBlockButton, &QToolButton::clicked, c, &ListCommands::clearBlock);
  // Each navigation button is paired with the target navigate is called with. The pairing goes by
  // this table, not by the button names.
  const std::pair<QToolButton*, NavigationTarget> steps[] = {
      {SpeedButton2, NavigationTarget::NextPoint}, {SpeedButton3, NavigationTarget::PreviousPoint},
      {SpeedButton4, NavigationTarget::LastLine},  {SpeedButton5, NavigationTarget::NextLine},
      {SpeedButton6, NavigationTarget::PreviousLine}, {SpeedButton7, NavigationTarget::FirstLine}};
  for (const auto& [button, target] : steps)
    connect(button, &QToolButton::clicked, c, [c, target = target] { c->navigate(target); });

  connect(c, &ListCommands::blockStateChanged, this, &ListToolButtons::followBlockState);
  // Initial call: no blockStateChanged has been emitted since these buttons were created.
  followBlockState();
}

void ListToolButtons::followBlockState() {
  const bool valid = commands_.blockIsValid();
  CopyBlock->setEnabled(valid);
  DeleteBlockButton->setEnabled(valid);
  ClearBlockButton->setEnabled(valid);
  // Paste follows the block store rather than the range, as the menu's Paste action does.
  PasteBlock->setEnabled(!commands_.blockStore().isEmpty());
}
