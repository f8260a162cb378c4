/*
 * Writes labels through the walker's text calls, centring them by half the measured width and
 * moving them along the object by labelShift.
 */
#include "render/labels.h"

#include "render/walker.h"

void useLabelFont(Walker& w) {
  w.surface().setFontColor(w.obj.colorValue);
  w.surface().setFontSize(w.baseFontSize());
}

void centredText(Walker& w, int x, int y, const QString& text, bool setFont) {
  Surface& s = w.surface();
  // The font is set before measuring so the width is taken in the label font. It is set even when
  // the text is empty and nothing is drawn.
  if (setFont) useLabelFont(w);
  if (text.isEmpty()) return;
  const int width = s.textWidth(text);
  const int shift = labelShift(w.obj);
  // Rotated text runs upward from its point, so starting half a width below y centres it on y.
  if (w.obj.vertical()) w.rotatedTextOut(x, y + width / 2 + shift, text);
  else w.textOut(x + shift - width / 2, y, text);
}

void centredLabel(Walker& w, int x, int y, bool setFont) { centredText(w, x, y, w.obj.text, setFont); }

void plainLabel(Walker& w, int x, int y) {
  if (w.obj.text.isEmpty()) return;
  if (w.obj.vertical()) w.rotatedTextOut(x, y, w.obj.text);
  else w.textOut(x, y, w.obj.text);
}

void pipeLabel(Walker& w) {
  const TPipeObject& o = w.obj;
  // Half the length from the start along the travel direction reaches the middle. The label sits
  // one pen width below horizontal objects and two pen widths right of vertical ones.
  const int half = o.len / 2;
  switch (o.direction) {
    case Direction::Right: centredLabel(w, o.startX + half, o.startY + o.pen); break;
    case Direction::Left: centredLabel(w, o.startX - half, o.startY + o.pen); break;
    case Direction::Down: centredLabel(w, o.startX + 2 * o.pen, o.startY + half); break;
    case Direction::Up: centredLabel(w, o.startX + 2 * o.pen, o.startY - half); break;
  }
}
