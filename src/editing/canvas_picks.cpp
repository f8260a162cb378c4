/*
 * Computes the canvas's pick and scroll arithmetic as pure functions of pixel positions, the grid
 * unit and the pass's point list; no widget is read or written. PickState keeps the current pick
 * as flags that set() always rebuilds from a fresh state, and type() reads them back in a fixed
 * order.
 */
#include "editing/canvas_picks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

const char* const kLaterPointMessage =
    "Dette punktet kjem fyrst etter at valt objekt er teikna. Vel eit anna tidlegare punkt.";

// Resetting to a fresh PickState first means no flag of an earlier pick survives, so at most one
// kind flag is set.
void PickState::set(tPickType type) {
  *this = PickState{};
  if (type == ptNone) return;
  PickActive = true;
  PickPosition = type == ptPos;
  PickPoint = type == ptPoint;
  PickLength = type == ptLength;
  PickPrintPos = type == ptPrintPos;
}

tPickType PickState::type() const {
  if (!PickActive) return ptNone;
  if (PickPosition) return ptPos;
  if (PickPoint) return ptPoint;
  if (PickLength) return ptLength;
  if (PickPrintPos) return ptPrintPos;
  return ptNone;
}

// The first hit in index order wins, so of two points both within reach the lower-numbered is
// taken even when the other is closer; the search never runs past the vector's end.
int pointNear(const std::vector<QPoint>& points, int count, QPoint p) {
  const int n = std::min(count, int(points.size()));
  for (int i = 0; i < n; ++i) {
    const QPoint d = points[std::size_t(i)] - p;
    if (std::abs(d.x()) <= kPointReach && std::abs(d.y()) <= kPointReach) return i;
  }
  return -1;
}

QRect pointMarkRect(QPoint point) {
  return QRect(point - QPoint(kPointReach, kPointReach), point + QPoint(kPointReach, kPointReach));
}

// Strictly below the selected object's first point: with a first point of 7, points 0 to 6 may be
// taken and 7 onwards may not.
bool pointMayBeReferenced(int point, int selectedFirstPoint) { return point >= 0 && point < selectedFirstPoint; }

QPoint gridPosition(QPoint p, int gridUnit) { return {p.x() / gridUnit, p.y() / gridUnit}; }

std::optional<int> pickedLength(QPoint p, QPoint start, int directionCode, int gridUnit) {
  switch (directionCode) {
    // Integer division truncates towards zero: with a grid unit of 4, a pick 10 pixels right of
    // the start gives 2 under code 1, one 10 pixels left gives -2.
    case 1: return (p.x() - start.x()) / gridUnit;
    case 2: return (p.y() - start.y()) / gridUnit;
    case 3: return (start.x() - p.x()) / gridUnit;
    case 4: return (start.y() - p.y()) / gridUnit;
    default: return std::nullopt;
  }
}

int zoomedGridUnit(int gridUnit, int delta) {
  if (delta > 0 && gridUnit < kMaximumGridUnit) return gridUnit + 1;
  if (delta < 0 && gridUnit > kMinimumGridUnit) return gridUnit - 1;
  return gridUnit;
}

namespace {

// With size 800 going from g0 4 to g1 5: 800/2/4 - 800/2/5 = 100 - 80 = 20, times 5 is 100, halved
// to 50.
int halfCorrection(double size, int g0, int g1) {
  const long shift = std::lround((size / 2 / g0 - size / 2 / g1) * g1);
  return int(shift / 2);
}

}  // namespace

QPoint zoomScrollCorrection(int g0, int g1, QSize scrollBox) {
  return {halfCorrection(scrollBox.width(), g0, g1), halfCorrection(scrollBox.height(), g0, g1)};
}

namespace {
constexpr int kScrollStep = 48;
}  // namespace

QPoint wheelScroll(int delta, bool shift) {
  constexpr int kStep = kScrollStep;
  if (delta == 0) return {};
  const int step = delta > 0 ? -kStep : kStep;
  return shift ? QPoint(step, 0) : QPoint(0, step);
}

QPoint keyScroll(ScrollKey key, QSize viewport) {
  // Never less than one step, so a viewport under 96 pixels high still pages by 48.
  const int page = std::max(kScrollStep, viewport.height() - kScrollStep);
  switch (key) {
    case ScrollKey::Left: return {-kScrollStep, 0};
    case ScrollKey::Right: return {kScrollStep, 0};
    case ScrollKey::Up: return {0, -kScrollStep};
    case ScrollKey::Down: return {0, kScrollStep};
    case ScrollKey::PageUp: return {0, -page};
    case ScrollKey::PageDown: return {0, page};
  }
  // Reached only for a value outside the enumeration.
  return {};
}

// Moving the mouse 10 pixels right scrolls 10 pixels left, so the drawing follows the mouse.
QPoint dragScroll(QPoint startScroll, QPoint startMouse, QPoint mouse) { return startScroll + (startMouse - mouse); }
