// The room a symbol leaves for a text: its pixel width in whole grid units,
// rounded up to an even number so that the text can be centred on a grid
// point.
#pragma once

#include <QString>

class Surface;

// Measured in the surface's current font.
int labelWidthUnits(const Surface& surface, const QString& text, int gridUnit);
