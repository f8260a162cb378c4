#include "render/painters/valve_family.h"

#include "render/symbol_text.h"
#include "render/walker.h"

namespace {

// The pen two pixels wider for the thick strokes of a body, and back to the
// width it had when the scope ends.
class WiderPen {
 public:
  explicit WiderPen(Surface& s) : s_(s), width_(s.penWidth()) { s_.setPenWidth(width_ + 2); }
  ~WiderPen() { s_.setPenWidth(width_); }
  WiderPen(const WiderPen&) = delete;
  WiderPen& operator=(const WiderPen&) = delete;

 private:
  Surface& s_;
  int width_;
};

// A dot filled in the colour given; the brush colour then returns to the
// paper colour. The brush style is left alone, so after a symbol that
// cleared it the dot is an outline.
void filledDot(Sketch& s, TColor color, At a, At b) {
  Walker& w = s.walker();
  w.surface().setBrushColor(color);
  s.E(a, b);
  w.surface().setBrushColor(w.ctx.paperColor);
}

void spindle(Sketch& a, double from, double to) {
  a.M({3, from});
  a.L({3, to});
}

void bar(Sketch& a, double u1, double u2, double v) {
  a.M({u1, v});
  a.L({u2, v});
}

// A motor circle of radius 2 around (3, v) with an upright "M" centred in
// it, 3 points larger than the base size (of the scaled grid unit, so that
// it grows with the circle); the font size is set back afterwards.
void motorHead(Sketch& a, double v) {
  a.E({1, v - 2}, {5, v + 2});
  Walker& w = a.walker();
  Surface& surf = w.surface();
  const int size = surf.fontSize();
  surf.setFontSize(w.baseFontSize() + 3);
  const QString m = QStringLiteral("M");
  const QPoint c = a.at({3, v});
  w.textOut(c.x() - surf.textWidth(m) / 2, c.y() - surf.textHeight(m) / 2, m);
  surf.setFontSize(size);
}

void squareHead(Sketch& a) {
  a.R({2, -4}, {4, -2});
  bar(a, 2, 4, -3);
}

void thirdTriangle(Sketch& a) { a.L({1, -3}, {5, -3}, {3, 0}); }

int labelFontHeight(Walker& w) {
  useLabelFont(w);
  return labelHeight(w);
}

}  // namespace

void bowTie(Sketch& s) {
  s.M({3, 0});
  s.L({0, -2}, {0, 2}, {6, -2}, {6, 2}, {3, 0});
}

// Left edge, a thick diagonal, right edge.
void checkValveBody(Sketch& s) {
  s.M({0, 2});
  s.L({0, -2});
  {
    WiderPen wide(s.walker().surface());
    s.L({6, 2});
  }
  s.L({6, -2});
}

void checkDot(Sketch& s) { filledDot(s, kSilver, {-0.5, -2.5}, {0.5, -1.5}); }
void globeDot(Sketch& s) { filledDot(s, kBlack, {2, -1}, {4, 1}); }

void gateBar(Sketch& s) {
  WiderPen wide(s.walker().surface());
  s.M({3, -2});
  s.L({3, 2});
}

void butterflyDisc(Sketch& s) {
  WiderPen wide(s.walker().surface());
  s.M({0, 2});
  s.L({6, -2});
}

void pinchedSleeve(Sketch& s) {
  s.M({1, -2});
  s.L({3, -1}, {5, -2});
  s.M({1, 2});
  s.L({3, 1}, {5, 2});
}

void handWheel(Sketch& a) {
  spindle(a, 0, -3);
  bar(a, 2, 4, -3);
}

void motorOnSpindle(Sketch& a) {
  spindle(a, 0, -2);
  motorHead(a, -4);
  a.point({3, -6});
}

void hydraulicHead(Sketch& a) {
  spindle(a, 0, -3);
  squareHead(a);
  a.point({3, -4});
}

// The third port continues from the centre, where the body ends.
void thirdPort(Sketch& a) {
  thirdTriangle(a);
  a.point({3, -3});
  a.point({3, 0});
}

// The third port on the actuator side and the motor on the other side. The
// points are the motor's foot, the centre, the motor's top and the port.
// In vertical runs the motor's point keeps the screen offsets that diagrams
// drawn with this symbol have always used for branches from it, although
// they lie beside the motor rather than on it.
QPoint verticalMotorPoint(const Walker& w) {
  const bool up = w.obj.direction == Direction::Up;
  const bool mirrored = w.obj.mirrored;
  const QPoint units = up ? (mirrored ? QPoint(-3, -6) : QPoint(3, 0)) : (mirrored ? QPoint(-3, 0) : QPoint(3, 6));
  return w.start() + units * w.gridUnit();
}

void thirdPortWithMotor(Sketch& a) {
  thirdTriangle(a);
  spindle(a, 0, 2);
  motorHead(a, 4);
  a.point({3, 2});
  a.point({3, 0});
  Walker& w = a.walker();
  if (w.obj.vertical()) w.addPoint(verticalMotorPoint(w));
  else a.point({3, 6});
  a.point({3, -3});
}

void diaphragm(Sketch& a) {
  spindle(a, 0, -3);
  bar(a, 1, 5, -3);
  a.A({1, -4}, {5, -2}, {5, -3}, {1, -3});
  a.point({3, -4});
}

// A spindle under a small diaphragm fed by an impulse line from the outlet
// side; the line ends one grid unit beyond the body, where the pen leaves.
void pressurePilot(Sketch& a) {
  spindle(a, 0, -2);
  bar(a, 2, 4, -2);
  a.M({3, -4});
  a.L({7, -4}, {7, 0}, {6, 0});
  a.A({2, -3}, {4, -1}, {4, -2}, {2, -2});
  a.M({3, -3});
  a.L({3, -4});
  a.point({3, -4});
  a.point({3, -4});
}

void pinchHead(Sketch& a) {
  spindle(a, -1, -3);
  squareHead(a);
  a.point({3, -4});
}

void besideLabel(Sketch& s, bool mirrored) {
  Walker& w = s.walker();
  const int ht = labelFontHeight(w);
  if (mirrored) s.C({3, -3, 0, -ht}, false);
  else s.C({3, 2, 0, w.obj.pen}, false);
}

// On the third port's side, well clear of it; in an upright run the label
// stands at the side of the line.
void threeWayMotorLabel(Sketch& s, bool mirrored) {
  Walker& w = s.walker();
  const int ht = labelFontHeight(w), pen = w.obj.pen;
  if (w.obj.vertical()) {
    if (mirrored) s.C({3, 5, 0, ht + pen}, false);
    else s.C({3, -7, 0, -ht - pen}, false);
  } else {
    if (mirrored) s.C({3, 6, 0, pen}, false);
    else s.C({3, -6, 0, -ht - pen}, false);
  }
}

void paintValveMember(Walker& w, const ValveMember& member) {
  const bool mirrored = w.obj.mirrored;
  Sketch body = Sketch::standard(w);
  if (mirrored && member.turnsOver) w.grid.flipAcross();
  Sketch side = Sketch::screen(w);

  member.body(body);
  if (member.detail) member.detail(body);
  if (member.actuator) member.actuator(side);
  member.label(body, mirrored);
  side.box({member.boxBehindUpright && w.obj.vertical() ? -1.0 : 0.0, double(-member.reach)}, {6, 3});
  body.exit({double(member.exitU), 0});
}
