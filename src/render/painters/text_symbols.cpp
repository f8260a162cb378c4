// Text objects: a single text line, a page-reference arrow and a block of
// lines with an optional frame. The arrow and the block show the raw TEXT,
// whatever the text mode; the text line shows the label of the text mode.
#include <algorithm>

#include "render/symbol_text.h"
#include "render/labels.h"
#include "render/painters.h"
#include "render/symbol_sketch.h"
#include "render/walker.h"

namespace {

constexpr QStringView kFrameMarker = u"#|";

}  // namespace

// The text is written beside the start and the pen always goes one text line
// down, so consecutive text lines form a paragraph in any direction.
void paintTextLine(Walker& w) {
  TPipeObject& o = w.obj;
  Surface& s = w.surface();
  const QString savedColor = o.color;
  const TColor savedValue = o.colorValue;
  if (w.isSelectedLine()) {
    o.color = QStringLiteral("AQUA");
    o.colorValue = kAqua;
    s.setFontColor(kAqua);
  }
  const int tw = s.textWidth(o.text);
  const int ht = s.textHeight(o.text);
  const int p = o.pen;
  const QPoint start = w.start();
  QPoint at;
  switch (o.direction) {
    case Direction::Right: at = {p, p}; break;
    case Direction::Left: at = {-tw - p, -ht - p}; break;
    case Direction::Down: at = {-p, p}; break;
    case Direction::Up: at = {ht + 2 * p, -tw - p}; break;
  }
  plainLabel(w, start.x() + at.x(), start.y() + at.y());
  if (w.isSelectedLine()) {
    o.color = savedColor;
    o.colorValue = savedValue;
    s.setFontColor(savedValue);
  }
  w.recordHitBox(start, start + QPoint(tw, ht + p));
  w.setPenPosition(start + QPoint(0, ht + 2 * p));
}

// A page reference: the raw text in a shaft that ends in an arrow head
// pointing along the travel. The shaft is c = w + 1 units long, or w when w
// is a whole multiple of the grid unit's pixel count, as drawings made so far
// were laid out.
void paintTextArrow(Walker& w) {
  TPipeObject& o = w.obj;
  Surface& surf = w.surface();
  const int g = w.gridUnit();
  const QString& text = o.rawText;
  const int lw = labelWidthUnits(surf, text, g);
  const double c = lw % g == 0 ? lw : lw + 1;
  const int h = surf.textHeight(text) / 2;
  const int p = o.pen;

  const Sketch screen = Sketch::screen(w);
  Sketch k = Sketch::standard(w);
  const QPoint mid = k.at({1 + c / 2, 0, 0, -h});
  centredText(w, mid.x(), mid.y(), text);
  k.M({0, 0, 0, -h - p});
  k.L({c + 2, 0, 0, -h - p});
  k.M({0, 0, 0, h + p});
  k.L({c + 2, 0, 0, h + p}, At{c + 2, 1, 0, h}, At{c + 4, 0}, At{c + 2, -1, 0, -h}, At{c + 2, 0, 0, -h - p});
  k.M({0, 0, 0, -h - p});
  k.L({0, 0, 0, h + p});
  k.exit({c + 4, 0});

  // The box is recorded twice; for travel to the left the second one, which
  // reaches back over the start, is the one that stays.
  const auto record = [&](At a, At b) { w.recordHitBox(screen.at(a), screen.at(b)); };
  switch (o.direction) {
    case Direction::Right:
      record({0, -3}, {c + 4, 3});
      record({0, -3}, {c + 4, 3});
      break;
    case Direction::Left:
      record({-c - 4, -3}, {-c - 2, 3});
      record({-c - 2, -3}, {2, 3});
      break;
    case Direction::Down:
      record({-2, 0}, {2, c + 4});
      record({-2, 0}, {2, c + 4});
      break;
    case Direction::Up:
      record({-2, -c - 4}, {2, 2});
      record({-2, -c - 4}, {2, 2});
      break;
  }
}

// A block of lines below the start (above it when mirrored), split at "|".
// A leading "#|" asks for a frame; without it the block only gets its
// background filled. The block is not turned by the travel.
void paintTextFrame(Walker& w) {
  TPipeObject& o = w.obj;
  Surface& s = w.surface();
  const int g = w.gridUnit();
  if (o.textFontSize > 0) s.setFontSize(w.fontPercent(o.textFontSize));
  if (w.isSelectedLine()) s.setFontColor(kAqua);

  QString text = o.rawText;
  const bool framed = text.startsWith(kFrameMarker);
  if (framed) text.remove(0, kFrameMarker.size());
  const QStringList lines = text.split(u'|');
  // The last line of a split text is measured in whole grid units, as the
  // blocks of existing drawings were sized.
  int width = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const bool rounded = i == lines.size() - 1 && lines.size() > 1;
    width = std::max(width, rounded ? labelWidthUnits(s, lines[i], g) * g : s.textWidth(lines[i]));
  }
  const int h = s.textHeight(lines.first());
  const int b = h * int(lines.size()) / g + 1;
  const int top = o.mirrored ? -1 - b : 0;

  Sketch k = Sketch::screen(w);
  const At a{0, double(top)}, z{4, double(top + 1 + b), width, 0};
  if (framed) {
    k.R(a, z);
  } else {
    const QPoint p = k.at(a), q = k.at(z);
    w.fillRect(p.x(), p.y(), q.x(), q.y());
  }
  for (qsizetype i = 0; i < lines.size(); ++i) k.T({1, double(top), 0, g / 2 + int(i) * h}, lines[i]);
  k.exit({4, 0, width, 0});
  k.box(a, z);
  s.setFontSize(w.baseFontSize());
}
