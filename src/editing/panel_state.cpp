/*
 * Rules the property panel applies to its own fields when the user edits them, each a free
 * function that changes a PanelState in place. The widget binds each edit to one of these calls.
 */
#include "editing/panel_state.h"

#include <algorithm>

#include "document/catalogue.h"

namespace {

// "Holds a value other than 0": the position fields count "0" as unset,
// since Apply fills every empty position field with "0".
bool isSet(const QString& field) { return !field.isEmpty() && field != QLatin1StringView("0"); }

}  // namespace

bool panelHolds(ObjectKey key) {
  return key != ObjectKey::BrushColor && key != ObjectKey::Layer && key != ObjectKey::Unknown;
}

// Every kept token of the key is removed, not only the first, so a key repeated in the line is
// dropped entirely.
void forgetKept(PanelState& state, ObjectKey key) {
  std::erase_if(state.kept, [key](const KeptToken& t) { return t.key == key; });
}

bool showsPipeRow(const PanelState& state) { return state.typeItem == ObjectType::Pipe; }

void chooseType(PanelState& state, int typeItem) {
  state.typeItem = typeItem;
  // Only an empty length gets the default, so a length already typed survives switching to PIPE.
  if (typeItem == ObjectType::Pipe && state.len.isEmpty()) state.len = QStringLiteral("5");
}

// A position other than "0" selects Point, and clearing all three fields selects None. Any other
// mix, such as pos "0" with x "3", leaves the user's choice as it is.
void positionFieldEdited(PanelState& state) {
  if (isSet(state.pos))
    state.positionItem = PositionItem::Point;
  else if (state.x.isEmpty() && state.y.isEmpty() && state.pos.isEmpty())
    state.positionItem = PositionItem::None;
}

// Unlike positionFieldEdited, all three empty gives Unchosen. Example: pos "0", x "2", y "7" gives
// XY, while x "2" with y empty changes nothing.
void xyFieldEdited(PanelState& state) {
  if (isSet(state.pos))
    state.positionItem = PositionItem::Point;
  else if (isSet(state.x) && isSet(state.y))
    state.positionItem = PositionItem::XY;
  else if (state.x.isEmpty() && state.y.isEmpty() && state.pos.isEmpty())
    state.positionItem = PositionItem::Unchosen;
}

void chooseLine(PanelState& state, int lineItem) {
  state.lineItem = lineItem;
  // Item 0 ("-") and indices outside kLineItems leave the pen untouched.
  if (lineItem >= 1 && lineItem < int(kLineItems.size())) state.pen = QStringLiteral("1");
}
