// Measures of the label that symbols place their text by, and text that
// stays horizontal whatever the direction of travel.
#pragma once

#include <QString>

#include "render/labels.h"
#include "render/symbol_sketch.h"

class Surface;

class Walker;

// w: the label's width in the current font, in whole grid units, rounded up
// to an even number so that half of it is still a whole grid unit.
int labelWidthUnits(Walker& w);
// The same for any text in the current font.
int textUnits(Walker& w, const QString& text);
int labelWidthUnits(const Surface& surface, const QString& text, int gridUnit);

// Ht: the label's height in the current font, in pixels.
int labelHeight(Walker& w);

// Writes the label unturned, centred across the anchor: its top-left corner
// lies w/2 grid units to the left of the anchor on the screen. For travel to
// the right that is T(u - w/2, v); for travel to the left the text does not
// run backwards but stays centred on the same anchor.
void horizontalLabel(Sketch& s, At centreTop);
