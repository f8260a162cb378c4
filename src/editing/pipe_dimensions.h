// "Røyrdimensjon": the diameter, SDR and DN of the selected object carried
// to every object line below it, whatever its type, as one change.
#pragma once

#include <QStringList>

#include "editing/line_change.h"

// Each object line below `selected` rewritten as Apply writes it with the
// selected object's "Diameter [mm]", "SDR" and "DN"; lines Apply would not
// change, cannot write (no type) or refuses are left as they are. Nothing
// when the three values are all empty or the last line is selected.
LineChange pipeDimensionsForward(const QStringList& lines, int selected);
