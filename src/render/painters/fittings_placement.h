// Labels of fittings and meters that stay level whatever the direction.
#pragma once

#include <QString>

#include "render/symbol_sketch.h"

class Walker;

// Where a level (never turned) label goes, in grid units from the start
// along the screen axes. For horizontal travel the text is centred on the
// symbol's middle with its top `below` units under the line (plus PEN
// pixels); for vertical travel it stands beside the line, centred on the
// middle in height.
struct LevelLabelPlaces {
  double middle = 3;
  double below = 1;
  double belowLeft = 1;
  double besideDown = 2;
  double besideUp = 2;
};

// Writes the label in the object's colour at the base size (of the scaled
// grid unit when SCALE is set) at its level place for the travel direction.
void levelLabel(Walker& w, const LevelLabelPlaces& at);
