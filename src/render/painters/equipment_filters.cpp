// Filters and boxes in the run: FILTER, SIEVE, UVFILTER, BANDFILTER and the
// general EQUIPMENT box that grows with its text.
#include "render/labels.h"
#include "render/painters.h"
#include "render/painters/equipment_parts.h"
#include "render/symbol_sketch.h"
#include "render/symbol_text.h"
#include "render/walker.h"

namespace {

// A hatched rectangle. Afterwards the brush is clear and stays so for the
// following symbols until one of them sets a brush style again.
void hatchedBox(Walker& w, Sketch& s, BrushStyle hatch, At a, At b) {
  Surface& surf = w.surface();
  surf.setBrushStyle(hatch);
  surf.setBrushColor(kGrey);
  s.R(a, b);
  surf.setBrushColor(w.ctx.paperColor);
  surf.setBrushStyle(BrushStyle::Clear);
}

}  // namespace

void paintFilter(Walker& w) {
  const int pen = w.obj.pen;
  Sketch screen = Sketch::screen(w);
  Sketch s = Sketch::standard(w);
  hatchedBox(w, s, BrushStyle::BDiagonal, {0, -3}, {6, 3});
  switch (w.obj.direction) {
    case Direction::Down: screen.C({3, 3, 0, pen}); break;
    case Direction::Up: screen.C({3, -3, 0, pen}); break;
    default: s.C({3, 3, 0, pen}); break;
  }
  s.point({3, -3});
  s.point({3, 3});
  s.exit({6, 0});
  s.box({0, -3}, {6, 3});
}

void paintSieve(Walker& w) {
  const int pen = w.obj.pen;
  Sketch screen = Sketch::screen(w);
  Sketch s = Sketch::standard(w);
  hatchedBox(w, s, BrushStyle::DiagCross, {0, -1}, {8, 1});
  switch (w.obj.direction) {
    case Direction::Down: screen.C({1, 4, 0, pen}); break;
    case Direction::Up: screen.C({1, -4, 0, pen}); break;
    default: s.C({4, 1, 0, pen}); break;
  }
  s.exit({8, 0});
  s.box({0, -1}, {8, 1});
}

// A lamp tube inside two rings, marked "UV". Travelling down the whole figure
// sits one unit higher than the turned figure would, so the run leaves it
// after seven units.
void paintUvFilter(Walker& w) {
  const int pen = w.obj.pen;
  const int halfHt = labelHeight(w) / 2;
  const QString uv = QStringLiteral("UV");
  Sketch screen = Sketch::screen(w);
  if (w.obj.direction == Direction::Down) {
    screen.R({-1, -1}, {1, 7});
    screen.E({-3, 0}, {3, 6});
    screen.E({-2, 1}, {2, 5});
    screen.T({-1, 3, 0, -halfHt}, uv);
    screen.C({1, 7, pen, 0});
    screen.point({-3, 3});
    screen.point({3, 3});
    screen.exit({0, 7});
    screen.box({-3, -1}, {3, 7});
    return;
  }
  Sketch s = Sketch::standard(w);
  s.R({0, -1}, {8, 1});
  s.E({1, -3}, {7, 3});
  s.E({2, -2}, {6, 2});
  switch (w.obj.direction) {
    case Direction::Left:
      screen.T({-5, 0, 0, -halfHt}, uv);
      s.C({4, 3});
      break;
    case Direction::Up:
      screen.T({-1, -4, 0, -halfHt}, uv);
      screen.C({1, 0, pen, 0});
      break;
    default:
      s.T({3, 0, 0, -halfHt}, uv);
      s.C({4, 3});
      break;
  }
  s.point({4, -3});
  s.point({4, 3});
  s.exit({8, 0});
  s.box({0, -3}, {8, 3});
}

// A slanted belt with teeth and a roller at its upper end. Vertical runs get
// the figure of the right-hand run, unturned, with the text beside it; the
// downward figure joins the first two teeth.
void paintBandFilter(Walker& w) {
  const int pen = w.obj.pen;
  const int half = labelWidthUnits(w) / 2;
  Sketch screen = Sketch::screen(w);
  const bool upright = w.obj.vertical();
  Sketch s = upright ? screen : Sketch::standard(w);
  path(s, {{-1, 2}, {0, 3}, {6, -2}, {5, -3}, {-1, 2}});
  path(s, {{0, 2}, {6, -3}});
  path(s, {{0, 2}, {0, 1}});
  if (w.obj.direction != Direction::Down) s.M({1, 1});
  s.L({1, 0});
  path(s, {{2, 0}, {2, -1}});
  path(s, {{3, -1}, {3, -2}});
  path(s, {{4, -2}, {4, -3}});
  s.E({5, -4}, {7, -2});
  switch (w.obj.direction) {
    case Direction::Right: s.T({3.0 - half, 3, 0, pen}); break;
    case Direction::Left: screen.T({-3.0 - half, 3, 0, pen}); break;
    default: screen.T({3, 4, 0, -labelHeight(w) / 2}); break;
  }
  s.point({6, -4});
  s.point({7, -3});
  s.exit({5, 0});
  s.box({-1, -4}, {6, 3});
}

// A box as long as its text: the remark when there is one, else the label,
// at TEXTFONTSIZE percent of the base size when that is given. The label is
// written once more under the box (above it when mirrored), so the component
// number shows also beside a remark.
void paintEquipment(Walker& w) {
  const TPipeObject& o = w.obj;
  Surface& surf = w.surface();
  const int savedFontSize = surf.fontSize();
  if (o.textFontSize > 0) surf.setFontSize(w.fontPercent(o.textFontSize));
  const QString shown = o.remark.isEmpty() ? o.text : o.remark;
  const int wu = textUnits(w, shown);
  const double half = wu / 2.0, quarter = wu / 4.0;
  const int halfHt = surf.textHeight(shown) / 2;

  Sketch screen = Sketch::screen(w);
  Sketch s = Sketch::standard(w);
  s.R({0, -3}, {4.0 + wu, 3});
  const QPoint inside = s.at({2 + half, 0, 0, -halfHt});
  centredText(w, inside.x(), inside.y(), shown, false);
  surf.setBrushColor(kWhite);
  const double underV = o.mirrored ? -5 : 3;
  const int underPx = o.mirrored ? -o.pen : o.pen;
  switch (o.direction) {
    case Direction::Right: screen.C({4 + quarter, underV, 0, underPx}, false); break;
    case Direction::Left: screen.C({-2 - half, underV, 0, underPx}, false); break;
    default: screen.C({1 + quarter, 6, 0, o.pen}, false); break;
  }
  surf.setFontSize(savedFontSize);

  s.point({2 + half, -3});
  s.point({2 + half, 3});
  s.exit({4.0 + wu, 0});
  if (o.direction == Direction::Down) screen.box({-3, 0}, {1.0 + wu, 4.0 + wu});
  else s.box({0, -3}, {4.0 + wu, 3});
}
