// Drawing steps in grid coordinates, so that a painter reads like its row of
// the symbol table: M (move to), L (lines to), R (rectangle), E (ellipse),
// A (arc), C (centred label), P (plain label), T (text at a top-left corner),
// plus the box, the points and the exit of the symbol.
//
// A position is (u, v) in grid units, u along the travel and v across it
// (v > 0 below the line for travel to the right), plus optional pixel terms
// along the same axes: {3, 2, 0, pen} is (3, 2 + PEN px). Fractions of a grid
// unit are whole pixel divisions, so 5/2 at grid unit 8 is 20 pixels.
//
// The axes come from the symbol grid as the painter left it: after
// orientStandard() they follow the travel direction; Sketch::screen() uses the
// unturned grid, where u is x to the right and v is y downward (the "screen
// grid units" of symbols that are not turned).
#pragma once

#include <QPoint>
#include <QString>

class Walker;

struct At {
  double u = 0;
  double v = 0;
  int du = 0;  // pixels added along u
  int dv = 0;  // pixels added along v
  At() = default;
  At(double u_, double v_, int du_ = 0, int dv_ = 0) : u(u_), v(v_), du(du_), dv(dv_) {}
};

class Sketch {
 public:
  // Orients the freshly built grid by the object's direction, turned over
  // across the line of travel with flipAcross (v > 0 then lies on the other
  // side), then sketches on it.
  static Sketch standard(Walker& w, bool flipAcross = false);
  // Sketches on the grid as it is (screen axes when it has not been turned).
  static Sketch screen(Walker& w);

  QPoint at(At p) const;
  int px(double units) const;  // grid units to whole pixels

  void M(At p);
  // Fixed numbers of positions, so that braced positions such as
  // L({0, -2}, {0, 2}) need no type names.
  void L(At a) { lineTo(a); }
  void L(At a, At b) { lineTo(a); lineTo(b); }
  void L(At a, At b, At c) { L(a, b); lineTo(c); }
  void L(At a, At b, At c, At d) { L(a, b, c); lineTo(d); }
  void L(At a, At b, At c, At d, At e) { L(a, b, c, d); lineTo(e); }
  void L(At a, At b, At c, At d, At e, At f) { L(a, b, c, d, e); lineTo(f); }
  void L(At a, At b, At c, At d, At e, At f, At g) { L(a, b, c, d, e, f); lineTo(g); }
  void R(At a, At b);
  void E(At a, At b);
  void A(At a, At b, At s, At e);
  void C(At p, bool setFont = true);
  void P(At p);
  void T(At p, const QString& text);
  void T(At p);  // the label

  void box(At a, At b);
  void point(At p);
  void exit(At p);

  Walker& walker() { return w_; }

 private:
  Sketch(Walker& w);
  void lineTo(At p);

  Walker& w_;
  QPoint origin_;
  QPoint eu_;  // one grid unit along u, in pixels
  QPoint ev_;  // one grid unit along v
  int g_;
};
