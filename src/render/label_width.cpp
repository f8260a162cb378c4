/*
 * Truncates the width to whole grid units, then bumps odd counts up: 58px at 8 gives 7, then 8.
 */
#include "render/label_width.h"

#include "render/surface.h"

int labelWidthUnits(const Surface& surface, const QString& text, int gridUnit) {
  const int units = surface.textWidth(text) / gridUnit;
  return units + (units & 1);
}
