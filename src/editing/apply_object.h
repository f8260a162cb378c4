// LoadObject and Apply: the property panel's two directions between an
// object line and a PanelState, as pure functions. Apply is the single
// writer of object lines in the editor (panel, toolbar buttons, pop-ups,
// templates, numbering), so the key order and conditions it writes define
// what an edited line looks like:
//
//   OBJECT BEGIN;TYPE;LEN;WHITESPACE;PEN;DIR;TEXT;TEXTFONTSIZE;COLOR;BACKGROUND;
//   POS-TYPE;POS | XPOS;YPOS;LINE;UNIT;SCALE;MIRRORED;IMPORTED;XREF;REMARK;DIA;SDR;
//   DN;LENGTH;PIPENO;PIPELINE;FLOW;DEPT;SYSTEM;POSNO;PCODE;PTEXT;TEXTPOS-L;
//   the kept tokens;OBJECT END;
//
// Keys the panel does not hold, and values of its keys that it cannot show,
// come back as written (PanelState::kept). The position keys are the
// exception: they are read and written as one group.
#pragma once

#include <QString>
#include <QStringList>

#include "editing/line_change.h"
#include "editing/panel_state.h"
#include "editing/renumbering.h"

// Shown when Apply refuses the panel's values.
extern const char* const kApplyErrorMessage;

// The panel filled from the line. Keys are read as the renderer reads them
// (an object line only, each key's last occurrence winning); a value the
// panel cannot hold (a POS-TYPE or TEXTPOS-L that is not a whole number in
// range) reads as absent. A line that is not an object line gives the empty
// panel, with no type chosen.
PanelState LoadObject(const QString& line);

struct ApplyResult {
  enum class Outcome {
    Written,  // `line` is the rebuilt line
    NoType,   // no type chosen: the line stays, nothing is said
    Refused,  // a value cannot be written: the line stays, `message` is shown
  };
  Outcome outcome = Outcome::NoType;
  QString line;      // the new line when written, else the old one
  PanelState shown;  // the fields as Apply filled them: an empty "Lengd:" of a
                     // pipe becomes "5", empty "Posisjon:", "X:", "Y:" become "0"
  QString message;

  bool written() const { return outcome == Outcome::Written; }
};

// Builds the line from the panel. Values are made safe for a line (";", CR
// and LF become blanks); a value holding "OBJECT END", or a "Lengd:",
// "Posisjon:", "X:", "Y:", "Penn", "Font %" or "Skalering" that is written
// but is not a whole number, refuses the whole Apply.
ApplyResult Apply(const PanelState& state, const QString& oldLine);

// Apply on line `index` of the document together with the renumbering of
// the POS references after it. `before` is what the line recorded in the
// pass before the change (an inserted empty line records 0 points) and
// `countAfter` what the new line records; both come from the walker.
struct ObjectEdit {
  ApplyResult result;
  LineChange change;  // the line replaced, then every renumbered line; empty unless written
};
ObjectEdit applyToLine(const PanelState& state, const QStringList& lines, int index, LinePoints before,
                       int countAfter);
