#include "editor/list_tool_buttons.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "editor/button_panel.h"
#include "editor/list_commands.h"
#include "editor/pipe_draw_form.h"

namespace {

QToolButton* tool(QHBoxLayout* row, const char* name, const QString& glyph, const QString& hint) {
  auto* b = new QToolButton(row->parentWidget());
  b->setObjectName(QLatin1StringView(name));
  b->setText(glyph);
  b->setToolTip(hint);
  b->setAutoRaise(true);
  row->addWidget(b);
  return b;
}

}  // namespace

ListToolButtons::ListToolButtons(ListCommands& commands, TPipeDrawForm& form) : QObject(&form), commands_(commands) {
  QHBoxLayout* row = form.buttonPanel().listTools;
  ListCommands* c = &commands;
  Image13 = tool(row, "Image13", QStringLiteral("✕"), QStringLiteral("Slett objektet "));
  StartMarkButton = tool(row, "StartMarkButton", QStringLiteral("[◂"), QStringLiteral("Merk fyrste objekt i blokka"));
  EndMarkButton = tool(row, "EndMarkButton", QStringLiteral("▸]"), QStringLiteral("Merk siste i blokka"));
  CopyBlock = tool(row, "CopyBlock", QStringLiteral("[K]"), QStringLiteral("Kopier blokk"));
  PasteBlock = tool(row, "PasteBlock", QStringLiteral("[L]"), QStringLiteral("Lim inn blokk i slutten av lista"));
  DeleteBlockButton =
      tool(row, "DeleteBlockButton", QStringLiteral("[✕]"), QStringLiteral("Slett alle objekta som er merka i blokka"));
  ClearBlockButton = tool(row, "ClearBlockButton", QStringLiteral("[ ]"), QStringLiteral("Ta vekk merkinga av blokk"));
  SpeedButton2 = tool(row, "SpeedButton2", QStringLiteral("⇣"), QStringLiteral("Hopp til neste grein"));
  SpeedButton3 = tool(row, "SpeedButton3", QStringLiteral("⇡"), QStringLiteral("Hopp tilbake til forrige grein"));
  SpeedButton4 = tool(row, "SpeedButton4", QStringLiteral("⤓"), QStringLiteral("Gå til siste objektet i lista"));
  SpeedButton5 = tool(row, "SpeedButton5", QStringLiteral("↓"), QStringLiteral("Neste objekt i lista"));
  SpeedButton6 = tool(row, "SpeedButton6", QStringLiteral("↑"), QStringLiteral("Forrige objekt i lista"));
  SpeedButton7 = tool(row, "SpeedButton7", QStringLiteral("⤒"), QStringLiteral("Gå til fyrste objekt i lista"));

  connect(Image13, &QToolButton::clicked, c, &ListCommands::deleteLine);
  connect(StartMarkButton, &QToolButton::clicked, c, &ListCommands::markBlockStart);
  connect(EndMarkButton, &QToolButton::clicked, c, &ListCommands::markBlockEnd);
  connect(CopyBlock, &QToolButton::clicked, c, &ListCommands::copyBlock);
  connect(PasteBlock, &QToolButton::clicked, c, &ListCommands::pasteBlock);
  connect(DeleteBlockButton, &QToolButton::clicked, c, &ListCommands::deleteBlock);
  connect(ClearBlockButton, &QToolButton::clicked, c, &ListCommands::clearBlock);
  const std::pair<QToolButton*, NavigationTarget> steps[] = {
      {SpeedButton2, NavigationTarget::NextPoint}, {SpeedButton3, NavigationTarget::PreviousPoint},
      {SpeedButton4, NavigationTarget::LastLine},  {SpeedButton5, NavigationTarget::NextLine},
      {SpeedButton6, NavigationTarget::PreviousLine}, {SpeedButton7, NavigationTarget::FirstLine}};
  for (const auto& [button, target] : steps)
    connect(button, &QToolButton::clicked, c, [c, target = target] { c->navigate(target); });

  connect(c, &ListCommands::blockStateChanged, this, &ListToolButtons::followBlockState);
  followBlockState();
}

void ListToolButtons::followBlockState() {
  const bool valid = commands_.blockIsValid();
  CopyBlock->setEnabled(valid);
  DeleteBlockButton->setEnabled(valid);
  ClearBlockButton->setEnabled(valid);
  PasteBlock->setEnabled(!commands_.blockStore().isEmpty());
}
