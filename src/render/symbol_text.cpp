#include "render/symbol_text.h"

#include "render/walker.h"

int textUnits(Walker& w, const QString& text) {
  const int units = w.surface().textWidth(text) / w.gridUnit();
  return units + units % 2;
}

int labelUnits(Walker& w) { return textUnits(w, w.obj.text); }

int labelHeight(Walker& w) { return w.surface().textHeight(w.obj.text); }
