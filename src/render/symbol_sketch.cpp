#include "render/symbol_sketch.h"

#include <utility>

#include "render/labels.h"
#include "render/walker.h"

Sketch::Sketch(Walker& w) : w_(w), g_(w.grid.unit()) {
  origin_ = w.grid.uv(0, 0);
  eu_ = w.grid.uv(1, 0) - origin_;
  ev_ = w.grid.uv(0, 1) - origin_;
}

Sketch Sketch::standard(Walker& w, bool flipAcross) {
  w.grid.orientStandard(w.obj.direction);
  if (flipAcross) w.grid.flipAcross();
  return Sketch(w);
}

Sketch Sketch::screen(Walker& w) { return Sketch(w); }

int Sketch::px(double units) const { return int(units * g_); }

QPoint Sketch::at(At p) const {
  // eu_ and ev_ are whole grid units with a sign; dividing by g gives the sign.
  const int su_x = eu_.x() / g_, su_y = eu_.y() / g_;
  const int sv_x = ev_.x() / g_, sv_y = ev_.y() / g_;
  const int along = px(p.u) + p.du;
  const int across = px(p.v) + p.dv;
  return origin_ + QPoint(su_x * along + sv_x * across, su_y * along + sv_y * across);
}

void Sketch::M(At p) { w_.moveTo(at(p)); }
void Sketch::lineTo(At p) { w_.lineTo(at(p)); }

void Sketch::R(At a, At b) {
  const QPoint p = at(a), q = at(b);
  w_.rectangle(p.x(), p.y(), q.x(), q.y());
}

void Sketch::E(At a, At b) {
  const QPoint p = at(a), q = at(b);
  w_.ellipse(p.x(), p.y(), q.x(), q.y());
}

// Arcs run counter-clockwise on the surface. A grid turned to a mirror image
// (left, down, flipped across) reverses the sense of rotation, so the rays
// are swapped there to keep the same piece of the ellipse.
void Sketch::A(At a, At b, At s, At e) {
  const QPoint p = at(a), q = at(b);
  QPoint ps = at(s), pe = at(e);
  const long long handedness = 1LL * eu_.x() * ev_.y() - 1LL * eu_.y() * ev_.x();
  if (handedness < 0) std::swap(ps, pe);
  w_.arc(p.x(), p.y(), q.x(), q.y(), ps.x(), ps.y(), pe.x(), pe.y());
}

void Sketch::C(At p, bool setFont) {
  const QPoint q = at(p);
  centredLabel(w_, q.x(), q.y(), setFont);
}

void Sketch::P(At p) {
  const QPoint q = at(p);
  plainLabel(w_, q.x(), q.y());
}

void Sketch::T(At p, const QString& text) {
  if (text.isEmpty()) return;
  const QPoint q = at(p);
  w_.textOut(q.x(), q.y(), text);
}

void Sketch::T(At p) { T(p, w_.obj.text); }

void Sketch::box(At a, At b) { w_.recordHitBox(at(a), at(b)); }
void Sketch::point(At p) { w_.addPoint(at(p)); }
void Sketch::exit(At p) { w_.setPenPosition(at(p)); }
