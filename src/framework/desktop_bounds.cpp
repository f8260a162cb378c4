/*
 * Collects the monitor rectangles from the platform layer and derives the stored desktop bounds,
 * the union of all monitors and the first screen's work area. desktopBounds returns zeros until
 * updateDesktopBounds has run.
 */
#include "framework/desktop_bounds.h"

#include <algorithm>
#include <cstdlib>

namespace {

DesktopBounds bounds;

}  // namespace

DesktopBounds computeDesktopBounds(const QList<QRect>& monitors) {
  DesktopBounds b;
  for (const QRect& m : monitors) {
    b.minLeft = std::min(b.minLeft, m.left());
    b.minTop = std::min(b.minTop, m.top());
    // Example: a 1920-wide monitor at left -1920 gives 0, which does not beat a width of 0; one at
    // left 0 gives 1920 and sets the width.
    if (m.width() - std::abs(m.left()) > b.width) b.width = m.width();
    if (m.height() - std::abs(m.top()) > b.height) b.height = m.height();
  }
  return b;
}

const DesktopBounds& desktopBounds() { return bounds; }

void updateDesktopBounds() {
  QList<QRect> monitors;
  for (const ScreenArea& s : platform::screens()) monitors.append(s.geometry);
  bounds = computeDesktopBounds(monitors);
}

QRect virtualDesktop() {
  QRect all;
  for (const ScreenArea& s : platform::screens()) all = all.united(s.geometry);
  return all;
}

QRect primaryWorkArea() {
  const QList<ScreenArea> screens = platform::screens();
  // With no screens the result is an empty rectangle.
  return screens.isEmpty() ? QRect() : screens.first().workArea;
}
