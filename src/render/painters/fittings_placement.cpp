/*
 * Writes a fitting's label level at an offset from the walker's start, picked by travel direction
 * from per-symbol places in grid units.
 */
#include "render/painters/fittings_placement.h"

#include "render/symbol_text.h"

#include "render/walker.h"

void levelLabel(Walker& w, const LevelLabelPlaces& at) {
  const TPipeObject& o = w.obj;
  Surface& surf = w.surface();
  // The walker chose the font before a SCALE step changed the grid unit.
  useLabelFont(w);
  // The label font is set before this return, so an empty label still leaves it applied.
  if (o.text.isEmpty()) return;
  const int g = w.gridUnit();
  const auto px = [g](double units) { return int(units * g); };
  // Integer halving: a 5-unit label gives half 2, so with middle 3 and g 10 the text starts 10 px
  // along.
  const int half = textUnits(w, o.text) / 2;
  const int halfHeight = surf.textHeight(o.text) / 2;
  QPoint offset;
  switch (o.direction) {
    case Direction::Right: offset = {px(at.middle - half), px(at.below) + o.pen}; break;
    case Direction::Left: offset = {px(-at.middle - half), px(at.belowLeft) + o.pen}; break;
    case Direction::Down: offset = {px(at.besideDown), px(at.middle) - halfHeight}; break;
    case Direction::Up: offset = {px(at.besideUp), px(-at.middle) - halfHeight}; break;
  }
  const QPoint p = w.start() + offset;
  w.textOut(p.x(), p.y(), o.text);
}
