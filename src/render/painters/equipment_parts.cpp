/*
 * Helpers that turn grid-unit figures into sketch calls, converting positions to pixels through
 * the sketch.
 */
#include "render/painters/equipment_parts.h"

#include "render/walker.h"

void path(Sketch& s, std::initializer_list<At> points) {
  bool first = true;
  for (const At& p : points) {
    // Only the first point moves the pen; an empty list draws nothing.
    if (first) s.M(p);
    else s.L(p);
    first = false;
  }
}

void roundRectangle(Sketch& s, At a, At b, double rw, double rh) {
  const QPoint p = s.at(a), q = s.at(b);
  s.walker().roundRect(p.x(), p.y(), q.x(), q.y(), s.px(rw), s.px(rh));
}

void circle(Sketch& s, At c, double diameter) {
  const int r = s.px(diameter / 2);
  s.E({c.u, c.v, c.du - r, c.dv - r}, {c.u, c.v, c.du + r, c.dv + r});
}
