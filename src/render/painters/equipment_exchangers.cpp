// Heat exchangers and heaters: EXCHANGER (two crossing flows), EXCHANGER2
// (two flows that turn back), HEATPUMP and EL-BOILER.
#include <initializer_list>

#include "render/painters.h"
#include "render/painters/equipment_parts.h"
#include "render/symbol_sketch.h"
#include "render/walker.h"

namespace {

// What an exchanger draws and records besides its outline, in the grid of the
// run's direction: the standard grid for horizontal runs and screen axes for
// vertical ones, where the exchanger stands beside the run.
struct ExchangerFigure {
  std::initializer_list<At> flowA, flowB;
  At label, pointA, pointB, exit;
};

// The outline and the figure, with the outline drawn `widen` pixels wider
// than the pen. Travelling up, the outline is our own: the same six units
// wide as travelling down, and as tall as the flows, so that the run comes
// in through its bottom and leaves through its top.
void paintExchangerFigure(Walker& w, int widen, const ExchangerFigure& right, const ExchangerFigure& down,
                          const ExchangerFigure& up) {
  const Direction d = w.obj.direction;
  Sketch s = isVertical(d) ? Sketch::screen(w) : Sketch::standard(w);
  At a{0, -10}, b{6, 2}, boxA{0, -10}, boxB{6, 3};
  const ExchangerFigure* f = &right;
  if (d == Direction::Down) {
    a = boxA = {-4, -6};
    b = {2, 6};
    boxB = {3, 6};
    f = &down;
  } else if (d == Direction::Up) {
    a = boxA = {-4, -10};
    b = {2, 0};
    boxB = {3, 0};
    f = &up;
  }
  Surface& surf = w.surface();
  if (widen != 0) surf.setPenWidth(w.obj.pen + widen);
  s.R(a, b);
  if (widen != 0) surf.setPenWidth(w.obj.pen);
  path(s, f->flowA);
  path(s, f->flowB);
  s.C(f->label);
  s.point(f->pointA);
  s.point(f->pointB);
  s.exit(f->exit);
  s.box(boxA, boxB);
}

// The heating element, a zigzag ending in a small loop, moved by (dx, dy)
// screen units; `mirror` -1 turns it left to right.
void heatingElement(Sketch& s, double dx, double dy, int mirror) {
  auto at = [&](double x, double y) { return At{dx + mirror * x, dy + y}; };
  path(s, {at(2, -2), at(3, -1), at(4, -2), at(5, -1), at(5.5, -1.5), at(5.5, -0.5), at(4.5, -0.5), at(5, -1)});
}

}  // namespace

// The run enters at the lower left and leaves at the upper right; the other
// circuit crosses it.
void paintExchanger(Walker& w) {
  paintExchangerFigure(w, 0,
                       {{{0, 0}, {1, 0}, {5, -8}, {6, -8}}, {{0, -8}, {1, -8}, {5, 0}, {6, 0}}, {3, 2}, {0, -8},
                        {6, 0}, {6, -8}},
                       {{{0, 0}, {0, 1}, {-4, 1}, {-4, 2}}, {{-4, -4}, {-4, -3}, {0, 5}, {0, 6}}, {2, 3},
                        {-4, -4}, {0, 6}, {-4, 2}},
                       {{{0, 0}, {0, -1}, {-4, -9}, {-4, -10}}, {{-4, -4}, {-4, -5}, {0, -5}, {0, -6}}, {2, -3},
                        {-4, -4}, {0, -6}, {-4, -10}});
}

// Both flows turn back, so the run comes out on the side it went in.
void paintExchanger2(Walker& w) {
  paintExchangerFigure(w, 2,
                       {{{0, 0}, {1, 0}, {4, -2}, {4, -6}, {1, -8}, {0, -8}},
                        {{6, 0}, {5, 0}, {2, -2}, {2, -6}, {5, -8}, {6, -8}},
                        {3, 2},
                        {6, 0},
                        {6, -8},
                        {0, -8}},
                       {{{0, 0}, {0, 1}, {-2, 4}, {-4, 2}, {-4, -3}, {-4, -4}},
                        {{0, 6}, {0, 5}, {-2, 2}, {-2, -2}, {-4, 1}, {-4, 2}},
                        {2, 3},
                        {0, 6},
                        {-4, 2},
                        {-4, -4}},
                       {{{0, 0}, {0, -1}, {-2, -4}, {-4, -6}, {-4, -5}, {-4, -4}},
                        {{0, -6}, {0, -5}, {-2, -2}, {-2, -6}, {-4, -9}, {-4, -10}},
                        {2, -3},
                        {0, -6},
                        {-4, -10},
                        {-4, -4}});
}

// Two circuits as rounded boxes, the compressor between them and the heavy
// expansion line. Vertical runs get the figure of the right-hand run beside
// them, and the pen stays where it came in.
void paintHeatPump(Walker& w) {
  const int pen = w.obj.pen;
  const bool upright = isVertical(w.obj.direction);
  Sketch s = upright ? Sketch::screen(w) : Sketch::standard(w);
  Surface& surf = w.surface();
  roundRectangle(s, {0, -2}, {14, 2}, 4, 4);
  roundRectangle(s, {0, -7}, {14, -3}, 4, 4);
  s.E({2, -4.5}, {6, -0.5});
  path(s, {{2.5, -3.5}, {3, -1}});
  path(s, {{5.5, -3.5}, {5, -1}});
  surf.setPenWidth(2 * pen);
  path(s, {{11, -6}, {11, 1}});
  surf.setPenWidth(1);
  s.L({5, 1});
  path(s, {{11, 0}, {5, 0}});
  surf.setPenStyle(PenStyle::Dot);
  path(s, {{11, -6}, {5, -6}});
  path(s, {{11, -5}, {5, -5}});
  surf.setPenStyle(PenStyle::Solid);
  surf.setPenWidth(pen);
  s.C({7, 3, 0, pen});
  s.point({0, -5});
  s.point({14, -5});
  s.exit(upright ? At{0, 0} : At{14, 0});
  s.box({0, -7}, {14, 3});
}

// An upright boiler with its heating element. It keeps its shape in every
// direction and only moves: travelling left it lies behind the start (with
// the element mirrored), travelling down or up it hangs below or stands above
// the start and the run leaves through its bottom or top.
void paintElBoiler(Walker& w) {
  const int pen = w.obj.pen;
  Sketch s = Sketch::screen(w);
  double dx = 0, dy = 0;
  int mirror = 1;
  At exit{8, 0};
  switch (w.obj.direction) {
    case Direction::Left:
      dx = -8;
      mirror = -1;
      exit = {-8, 0};
      break;
    case Direction::Down:
      dx = -4;
      dy = 4;
      exit = {0, 11};
      break;
    case Direction::Up:
      dx = -4;
      dy = -7;
      exit = {0, -11};
      break;
    case Direction::Right: break;
  }
  roundRectangle(s, {dx, dy - 4}, {dx + 8, dy + 7}, 1, 1);
  heatingElement(s, mirror < 0 ? 0 : dx, dy, mirror);
  s.T({dx + 3, dy + 1}, QStringLiteral("EL"));
  if (isVertical(w.obj.direction)) s.C({dx + 8, dy + 1, pen, 0});
  else s.C({dx + 4, dy + 7, 0, pen});
  s.point({dx, dy + 4});
  s.point({dx + 8, dy + 4});
  s.point({dx + 2, dy + 7});
  s.point({dx + 2, dy - 4});
  s.exit(exit);
  s.box({dx, dy - 4}, {dx + 8, dy + 7});
}
