// Text measured in grid units, for symbols that grow with their label or
// place it by its size: a box as long as its text, a text kept horizontal
// and centred over a point whatever the direction of travel.
#pragma once

#include <QString>

class Walker;

// The text's width in the current font as whole grid units (whole division),
// rounded up to an even number so that half of it is still whole units.
int textUnits(Walker& w, const QString& text);

// The same for the object's label.
int labelUnits(Walker& w);

// Height of the label in the current font, in pixels.
int labelHeight(Walker& w);
