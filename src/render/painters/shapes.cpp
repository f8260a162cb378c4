// Free shapes: the square, circle, rectangle and ellipse grow with their
// label so that a short text sits inside them; the diamond has a fixed size.
// Square and circle turn with the travel; the rectangle and the ellipse stay
// flat boxes in every direction, with their own coordinates per direction.
#include <algorithm>

#include "render/symbol_text.h"
#include "render/labels.h"
#include "render/painters.h"
#include "render/symbol_sketch.h"
#include "render/walker.h"

namespace {

// The label written horizontally whatever the travel, centred on x with its
// top at y; TEXTPOS-L still moves it along the travel.
void uprightCentredLabel(Walker& w, QPoint p) {
  const QString& text = w.obj.text;
  if (text.isEmpty()) return;
  const int width = w.surface().textWidth(text);
  const int shift = labelShift(w.obj);
  if (w.obj.vertical()) w.textOut(p.x() - width / 2, p.y() + shift, text);
  else w.textOut(p.x() + shift - width / 2, p.y(), text);
}

// SQUARE and CIRCLE: a figure of side s = 4 + w just ahead of the start,
// centred on the line of travel, with the label in its middle.
void paintSizedFigure(Walker& w, bool round) {
  const TPipeObject& o = w.obj;
  const int ht = w.surface().textHeight(o.text);
  const double s = 4 + labelWidthUnits(w);
  const double h = s / 2;
  const auto outline = [round](Sketch& k, At a, At b) { round ? k.E(a, b) : k.R(a, b); };

  if (!o.vertical()) {
    Sketch k = Sketch::standard(w);
    outline(k, {0, -h}, {s, h});
    k.C({h, 0, 0, -ht / 2});
    k.point({h, h});
    k.point({h, -h});
    k.exit({s, 0});
    k.box({0, -h}, {s, h});
    return;
  }
  // For vertical travel the points are the far and near ends of the figure,
  // the lower one first.
  const double d = o.direction == Direction::Down ? 1 : -1;
  const double nearY = 0, farY = d * s;
  Sketch k = Sketch::screen(w);
  outline(k, {-h, nearY}, {h, farY});
  k.C({-2, d * h, ht / 2, 0});
  k.point({0, std::max(nearY, farY)});
  k.point({0, std::min(nearY, farY)});
  k.exit({0, farY});
  k.box({-h, nearY}, {h, farY});
}

}  // namespace

void paintSquare(Walker& w) { paintSizedFigure(w, false); }
void paintCircle(Walker& w) { paintSizedFigure(w, true); }

// A flat text box two units taller than the label's whole grid units. Its
// points, exit and box are the square's for travel to the right; the other
// directions keep the positions existing drawings were laid out with, oddities
// included (travel up hands the pen on one unit to the right).
void paintRektangel(Walker& w) {
  const TPipeObject& o = w.obj;
  const int g = w.gridUnit();
  const double lw = labelWidthUnits(w);
  const double half = lw / 2;
  const int hg2 = w.surface().textHeight(o.text) / g * g / 2;  // Hg/2 in pixels
  Sketch k = Sketch::screen(w);
  switch (o.direction) {
    case Direction::Right:
      k.R({0, -1, 0, -hg2}, {2 + lw, 1, 0, hg2});
      k.C({1 + half, 0, 0, -hg2});
      k.point({2 + half, 2 + half});
      k.point({2 + half, -2 - half});
      k.exit({4 + lw, 0});
      k.box({0, -2 - half}, {4 + lw, 2 + half});
      break;
    case Direction::Left:
      k.R({-2 - lw, -1, 0, -hg2}, {0, 1, 0, hg2});
      k.C({-1 - half, 0, 0, -hg2});
      k.point({-half, 2 + half});
      k.point({-half, -2 - half});
      k.exit({-2 - lw, 0});
      k.box({-2 - lw, -2 - half}, {2, 2 + half});
      break;
    // The box stays flat for vertical travel, so its label stays horizontal
    // too: a rotated label would stick out of it.
    case Direction::Down:
      k.R({-2 - half, 1 + half, 0, -hg2}, {half, 3 + half, 0, hg2});
      uprightCentredLabel(w, k.at({-1, 2 + half, 0, -hg2}));
      k.point({0, 4 + lw});
      k.point({0, 0});
      k.exit({0, 4 + lw});
      k.box({-2 - half, 0}, {2 + half, 4 + lw});
      break;
    case Direction::Up:
      k.R({-1 - half, -2 - half, 0, -hg2}, {1 + half, -half, 0, hg2});
      uprightCentredLabel(w, k.at({0, -1 - half, 0, -hg2}));
      k.point({1, 1});
      k.point({1, -3 - lw});
      k.exit({1, -3 - lw});
      k.box({-1 - half, -3 - lw}, {3 + half, 1});
      break;
  }
}

// An ellipse six units high and 4 + w long with the label written plainly
// inside; its box keeps the six-unit length of the unlabelled symbol.
void paintEllipse(Walker& w) {
  const TPipeObject& o = w.obj;
  const int ht2 = w.surface().textHeight(o.text) / 2;
  const double lw = labelWidthUnits(w);
  const double half = lw / 2;
  Sketch k = Sketch::screen(w);
  switch (o.direction) {
    case Direction::Right:
      k.E({0, -3}, {4 + lw, 3});
      k.T({2, 0, 0, -ht2});
      k.exit({4 + lw, 0});
      k.box({0, -3}, {6, 3});
      break;
    case Direction::Left:
      k.E({-4 - lw, -3}, {0, 3});
      k.T({-2 - lw, 0, 0, -ht2});
      k.exit({-4 - lw, 0});
      k.box({-4 - lw, -3}, {2 - lw, 3});
      break;
    case Direction::Down:
      k.E({-2 - half, 0}, {2 + half, 6});
      k.T({-half, 3, 0, -ht2});
      k.exit({0, 6});
      k.box({-2 - half, 0}, {4 - half, 6});
      break;
    case Direction::Up:
      k.E({-2 - half, -6}, {2 + half, 0});
      k.T({-half, -3, 0, -ht2});
      k.exit({0, -6});
      k.box({-2 - half, -6}, {4 - half, 0});
      break;
  }
}

void paintDiamond(Walker& w) {
  const Direction d = w.obj.direction;
  Sketch screen = Sketch::screen(w);
  Sketch k = Sketch::standard(w);
  k.M({0, 0});
  k.L({3, -3}, At{6, 0}, At{3, 3}, At{0, 0});
  // Vertical travel puts the label beside the diamond, on the left.
  if (d == Direction::Down) screen.C({-3, 3});
  else if (d == Direction::Up) screen.C({-3, -3});
  else k.C({3, 3});
  k.point({3, -3});
  k.point({3, 3});
  k.exit({6, 0});
  k.box({0, -3}, {6, 3});
}
