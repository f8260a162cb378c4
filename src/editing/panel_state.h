// The property panel as a plain value: every field the panel shows, held as
// the widget holds it (combo items by index, edit texts as typed, check
// boxes as flags), plus the key tokens of the line that the panel does not
// show. LoadObject fills it from a line and Apply builds a line from it
// (apply_object.h); the widget only copies it into its controls and back.
//
// The rules the panel applies to its own fields when the user edits them
// (pipe row, automatic position kind, line style and pen) are functions on
// this value, so the widget binds each edit to one call.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "document/keys.h"

// A drop-down item: its caption (UTF-8) and the keyword it writes ("" for none).
struct PanelItem {
  const char* caption;
  const char* keyword;
};

// DirectionCombo "Retning" and LineCombo "Linje"; item 0 writes no key.
inline constexpr std::array<PanelItem, 5> kDirectionItems = {{
    {"-", ""}, {"HØGRE", "RIGHT"}, {"NED", "DOWN"}, {"VENSTRE", "LEFT"}, {"OPP", "UP"}}};
inline constexpr std::array<PanelItem, 5> kLineItems = {{
    {"-", ""}, {"Heil", "SOLID"}, {"Stipla", "DASH"}, {"Punkt", "DOT"}, {"Stipla og punkt", "DASHDOT"}}};

// PositionCombo "Posisjon": the item says which position keys Apply writes.
namespace PositionItem {
constexpr int Unchosen = -1;  // nothing chosen: POS-TYPE:-1 and no position
constexpr int None = 0;       // "-": no position
constexpr int Point = 1;      // POS:p,dx,dy
constexpr int XY = 2;         // XPOS:x;YPOS:y
constexpr int SetPoint = 3;   // XPOS:POINT;YPOS:POINT
}  // namespace PositionItem
inline constexpr std::array<const char*, 4> kPositionItems = {"-", "PUNKT", "X og Y-koordinat",
                                                              "Forrige settpunkt"};

// The editable combos' offered values.
inline constexpr std::array<const char*, 3> kUnitItems = {"MPa", "°C", "m³/t"};
inline constexpr std::array<const char*, 9> kScaleItems = {"-8", "-6", "-4", "-2", "0",
                                                           "2",  "4",  "6",  "8"};
inline constexpr int kPenItemCount = 9;  // ePen offers "1" to "9"

// A key token of the line kept as written. Keys the panel does not hold
// (BRUSHCOLOR, LAYER, unknown keys) are always written back; a held key is
// kept only when LoadObject found a value the panel cannot show so that Apply
// writes it back (a "$" colour, "MIRRORED:0", an empty UNIT, ...), and it is
// written back only while Apply writes no value of its own for that key.
struct KeptToken {
  ObjectKey key = ObjectKey::Unknown;
  QString text;
  bool operator==(const KeptToken&) const = default;
};

struct PanelState {
  int typeItem = -1;        // TypeCombo: catalogue type number, -1 when none is chosen
  QString len;              // eLen "Lengd:" (pipe row)
  bool whiteSpace = false;  // cWhiteSpace "Røyret ligg over" (pipe row)
  int directionItem = 0;    // DirectionCombo, kDirectionItems
  bool mirrored = false;    // cMirrored "Speilvend"
  QString text;             // TextEdit "Tekst/komponentnummer"
  QString textFontSize;     // eTextFontSize "Font %"
  QString remark;           // LabelEdit "Merknad"
  int colorItem = -1;       // ColorCombo "Farge": index into kNamedColors, -1 none
  int backgroundItem = -1;  // BackgroundCombo "Bakgrunn", as colorItem
  QString pen;              // ePen "Penn"
  int lineItem = 0;         // LineCombo "Linje", kLineItems
  int positionItem = PositionItem::None;  // PositionCombo "Posisjon", -1 to 3
  QString pos, x, y;        // ePos "Posisjon:", eX "X:", eY "Y:"
  QString xref;             // eXREF "XREF"
  bool imported = false;    // cImported "Importert" (shown, not editable)
  QString unit;             // UnitCombo "Eining"
  QString scale = QStringLiteral("0");  // ScaleCombo "Skalering"
  int textPosL = 4;         // TextPosL slider, 1 to 7
  // The pipe panel "Røyrstrekk".
  QString system, dept, dia, sdr, length, flow, productCode, dn, pipeNo, pipeLine, posNo,
      productDescription;
  std::vector<KeptToken> kept;  // in the order written in the line

  bool operator==(const PanelState&) const = default;
};

// Whether the panel has a field for the key (everything but BRUSHCOLOR,
// LAYER and unknown keys).
bool panelHolds(ObjectKey key);

// The user changed the field of `key` (typed, chose, ticked, moved, or
// removed it with "FJERN"): from now on the field alone says what is written.
void forgetKept(PanelState& state, ObjectKey key);

// The pipe row ("Lengd:", "Røyret ligg over") and the length button show
// only for the first catalogue type, PIPE.
bool showsPipeRow(const PanelState& state);

// A type chosen in the type list: a PIPE with an empty "Lengd:" gets "5".
void chooseType(PanelState& state, int typeItem);

// The automatic position kind, run on the user's edits of "Posisjon:" and of
// "X:" or "Y:" (never while LoadObject fills the fields).
void positionFieldEdited(PanelState& state);
void xyFieldEdited(PanelState& state);

// A line style chosen in "Linje": a style 1 to 4 sets "Penn" to "1".
void chooseLine(PanelState& state, int lineItem);
