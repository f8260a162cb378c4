/*
 * Turns label widths into even whole grid units and writes a label horizontally, centred on an
 * anchor.
 */
#include "render/symbol_text.h"

#include "render/walker.h"

int labelWidthUnits(const Surface& surface, const QString& text, int gridUnit) {
  const int units = surface.textWidth(text) / gridUnit;
  // Odd counts get one more unit. At grid unit 8, a 37-pixel text gives 4 units and stays 4, while
  // 45 pixels gives 5 and becomes 6.
  return units + (units & 1);
}

int labelWidthUnits(Walker& w) { return textUnits(w, w.obj.text); }
int textUnits(Walker& w, const QString& text) { return labelWidthUnits(w.surface(), text, w.gridUnit()); }

int labelHeight(Walker& w) { return w.surface().textHeight(w.obj.text); }

void horizontalLabel(Sketch& s, At centreTop) {
  Walker& w = s.walker();
  const QPoint anchor = s.at(centreTop);
  const int half = labelWidthUnits(w) / 2 * w.gridUnit();
  if (!w.obj.text.isEmpty()) w.textOut(anchor.x() - half, anchor.y(), w.obj.text);
}
