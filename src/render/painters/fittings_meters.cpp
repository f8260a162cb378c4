// In-line meters: the injector, the gauge-type meter and the flow meter. A
// meter records points where branches or signal lines attach.
#include "render/painters.h"
#include "render/painters/fittings_placement.h"
#include "render/symbol_text.h"
#include "render/symbol_sketch.h"
#include "render/walker.h"

namespace {

// The gauge's middle line and texts are never turned: the label under the
// line and UNIT over it, both centred, in a smaller font.
void gaugeFace(Walker& w, QPoint centre) {
  const TPipeObject& o = w.obj;
  const int g = w.gridUnit();
  w.moveTo(centre.x() - 3 * g, centre.y());
  w.lineTo(centre.x() + 3 * g, centre.y());
  Surface& surf = w.surface();
  surf.setFontColor(o.colorValue);
  surf.setFontSize(w.fontPercent(80));
  if (!o.text.isEmpty()) {
    const int half = textUnits(w, o.text) / 2 * g;
    w.textOut(centre.x() - half, centre.y() + o.pen, o.text);
  }
  if (!o.unit.isEmpty()) {
    const int x = centre.x() - surf.textWidth(o.unit) / 2;
    w.textOut(x, centre.y() - surf.textHeight(o.unit) - o.pen, o.unit);
  }
  surf.setFontSize(w.baseFontSize());
}

}  // namespace

// An ejector body with a feed coming in from the side; the feed's end is
// recorded as the point where the dosing line attaches.
void paintInjector(Walker& w) {
  Sketch s = Sketch::standard(w);
  s.M({0, 0});
  s.L({1, 0}, {2, -1}, {4, -1}, {5, 0}, {6, 0});
  s.M({1, 0});
  s.L({2, 1}, {4, 1}, {5, 0});
  s.M({3, w.obj.mirrored ? 2.0 : -2.0});
  s.L({3, 0}, {4, 0});
  levelLabel(w, {.middle = 3, .below = 2, .belowLeft = 2});
  s.point({3, -2});
  s.exit({6, 0});
  s.box({0, -3}, {6, 3});
}

// A gauge on a stem beside a piece of pipe: above it, below when mirrored,
// and to the side of a vertical run. Its face stays level in every direction.
// Its point, where a signal line attaches, is the gauge's far side from a
// horizontal pipe and its top beside a vertical one.
void paintMeter(Walker& w) {
  const TPipeObject& o = w.obj;
  Sketch s = Sketch::standard(w, o.mirrored);
  s.M({0, 0});
  s.L({6, 0});
  s.M({3, 0});
  s.L({3, -4});
  s.E({0, -10}, {6, -4});
  const QPoint centre = s.at({3, -7});
  gaugeFace(w, centre);
  if (o.vertical())
    w.addPoint(centre - QPoint(0, 3 * w.gridUnit()));
  else
    s.point({3, -10});
  s.exit({6, 0});
  s.box({0, -9}, {6, 3});
}

// A venturi between two end bars; its points are the narrowest places.
void paintFlowMeter(Walker& w) {
  Sketch s = Sketch::standard(w);
  s.M({0, -2});
  s.L({0, 2});
  s.M({6, 2});
  s.L({6, -2});
  s.A({0, -3}, {6, -1}, {0, -2}, {6, -2});
  s.A({0, 1}, {6, 3}, {6, 2}, {0, 2});
  levelLabel(w, {.middle = 3, .below = 2, .belowLeft = 2});
  s.point({3, -1});
  s.point({3, 1});
  s.exit({6, 0});
  s.box({0, -3}, {6, 3});
}
