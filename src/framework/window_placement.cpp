/*
 * Turns a window's remembered placement, kept in settings under its name, into the geometry it
 * gets at creation. fixedWindowPlacement picks the position from stored values or by centring.
 * sizeableWindowPlacement builds on it, adding the stored size or the default frame, and the
 * minimum size. The monitor lookups and keepOnDesktop work on rectangles handed in, so no live
 * window is needed.
 */
#include "framework/window_placement.h"

#include <limits>

#include "framework/settings_store.h"

namespace {

QString key(const QString& name, const char* suffix) { return name + QLatin1StringView(suffix); }

// Squared distance from a point to the nearest point of a rectangle.
long long distanceSquared(const QPoint& p, const QRect& r) {
  // Each axis is zero inside the rectangle's span, and right() and bottom() are its last pixels.
  // For point (0, 0) and a rectangle from (10, 5), dx is 10, dy is 5 and the result is 125.
  const long long dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
  const long long dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
  return dx * dx + dy * dy;
}

}  // namespace

StoredPlacement readPlacement(const QString& name) {
  StoredPlacement p;
  p.left = ReadSettingInt(key(name, "_LEFT"));
  p.top = ReadSettingInt(key(name, "_TOP"));
  p.sized = ReadSettingInt(key(name, "_SIZED"));
  p.monitor = ReadSettingInt(key(name, "_MONITOR"));
  p.width = ReadSettingInt(key(name, "_WIDTH"));
  p.height = ReadSettingInt(key(name, "_HEIGHT"));
  return p;
}

void writePlacement(const QString& name, const StoredPlacement& p) {
  WriteSettingInt(key(name, "_LEFT"), p.left);
  WriteSettingInt(key(name, "_TOP"), p.top);
  WriteSettingInt(key(name, "_SIZED"), p.sized);
  WriteSettingInt(key(name, "_MONITOR"), p.monitor);
}

void writePlacementSize(const QString& name, const QSize& size) {
  WriteSettingInt(key(name, "_WIDTH"), size.width());
  WriteSettingInt(key(name, "_HEIGHT"), size.height());
}

int monitorIndexOf(const QRect& rect, const QList<ScreenArea>& screens) {
  int best = -1;
  long long bestArea = 0;
  for (int i = 0; i < screens.size(); ++i) {
    const QRect overlap = rect.intersected(screens[i].geometry);
    // The area is taken in 64 bits so that large overlaps cannot overflow int. The strict
    // comparison keeps the earlier screen on a tie.
    const long long area = static_cast<long long>(overlap.width()) * overlap.height();
    if (!overlap.isEmpty() && area > bestArea) {
      best = i;
      bestArea = area;
    }
  }
  // When no screen overlaps, the rectangle's centre decides, and an empty list gives 0 from
  // monitorIndexAt.
  return best >= 0 ? best : monitorIndexAt(rect.center(), screens);
}

int monitorIndexAt(const QPoint& point, const QList<ScreenArea>& screens) {
  int best = 0;
  long long bestDistance = std::numeric_limits<long long>::max();
  for (int i = 0; i < screens.size(); ++i) {
    const long long d = distanceSquared(point, screens[i].geometry);
    // A point inside a screen has distance 0, so the first screen holding it wins. With no screens
    // the loop never runs and 0 is returned.
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

QPoint keepOnDesktop(const QPoint& stored, const DesktopBounds& bounds, const QList<QRect>& monitors,
                     const QRect& monitor) {
  bool leftShown = stored.x() >= bounds.minLeft && stored.x() <= bounds.width - 100;
  bool topShown = stored.y() >= bounds.minTop && stored.y() <= bounds.height - 30;
  for (const QRect& m : monitors) {
    leftShown = leftShown || (stored.x() >= m.left() && stored.x() <= m.left() + m.width() - 100);
    topShown = topShown || (stored.y() >= m.top() && stored.y() <= m.top() + m.height() - 30);
  }
  // With bounds 1920 wide and a second monitor at left 1920, also 1920 wide, a stored left of 2500
  // fails the desktop test. It lies within 1920..3740, so it is kept.
  return {leftShown ? stored.x() : monitor.left(), topShown ? stored.y() : monitor.top()};
}

QPoint centredIn(const QRect& workArea, const QSize& size) {
  return {workArea.left() + workArea.width() / 2 - size.width() / 2,
          workArea.top() + workArea.height() / 2 - size.height() / 2};
}

Placement fixedWindowPlacement(const CreationFacts& f) {
  Placement p{f.designed, 0};
  // With ctrlShift the designed geometry comes back unchanged and isSized stays 0.
  if (f.ctrlShift) return p;
  if (f.stored.sized != 1) {
    p.geometry.moveTopLeft(centredIn(f.workArea, f.designed.size()));
    return p;
  }
  const QPoint stored(f.stored.left, f.stored.top);
  p.geometry.moveTopLeft(f.notAdjust ? stored : keepOnDesktop(stored, f.bounds, f.monitors, f.monitor));
  p.isSized = 1;
  return p;
}

Placement sizeableWindowPlacement(const CreationFacts& f) {
  Placement p = fixedWindowPlacement(f);
  if (!f.ctrlShift) {
    if (f.stored.sized == 1) {
      p.geometry.setSize(QSize(f.stored.width, f.stored.height));
      p.isSized = 1;
    } else {
      // The default frame replaces the whole geometry, position included, so the centring done by
      // fixedWindowPlacement does not survive here.
      p.geometry = defaultFrame(f.winFrame, f.workArea);
      p.isSized = 0;
    }
  }
  // This applies even with ctrlShift, so a designed size below the minimum is raised too.
  p.geometry.setSize(withMinimumSize(p.geometry.size()));
  return p;
}

QRect readWinFrame() {
  return QRect(ReadSettingInt(QStringLiteral("WinFrameLeft")), ReadSettingInt(QStringLiteral("WinFrameTop")),
               ReadSettingInt(QStringLiteral("WinFrameWidth")), ReadSettingInt(QStringLiteral("WinFrameHeight")));
}

void writeWinFrame(const QRect& frame) {
  WriteSettingInt(QStringLiteral("WinFrameLeft"), frame.left());
  WriteSettingInt(QStringLiteral("WinFrameHeight"), frame.height());
  WriteSettingInt(QStringLiteral("WinFrameTop"), frame.top());
  WriteSettingInt(QStringLiteral("WinFrameWidth"), frame.width());
}

QRect defaultFrame(const QRect& winFrame, const QRect& workArea) {
  QRect r = winFrame;
  // For a frame at (10, 20) of size 0 by 0 and a work area at the origin of 1920 by 1040, the
  // height becomes 1040 - 20 = 1020. The width becomes 1920 - 10 = 1910.
  if (r.height() <= 55) r.setHeight(workArea.top() + workArea.height() - r.top());
  if (r.width() <= 200) r.setWidth(workArea.left() + workArea.width() - r.left());
  r.setSize(withMinimumSize(r.size()));
  return r;
}

QSize withMinimumSize(const QSize& size) {
  // The thresholds are strict: a height of exactly 55 stays, and 54 becomes 200.
  return {size.width() < 200 ? 400 : size.width(), size.height() < 55 ? 200 : size.height()};
}

bool fillsWorkArea(const QRect& window, const QRect& workArea, const QRect& screen) {
  return window.topLeft() == workArea.topLeft() && window.width() == workArea.width() &&
         (window.height() == workArea.height() || window.height() == screen.height());
}

ShowPlacement showPlacementFor(int setupNewWindow) {
  switch (setupNewWindow) {
    case 0: return ShowPlacement::DockFrame;
    case 1: return ShowPlacement::DefaultIfOutside;
    case 2: return ShowPlacement::BesideMenu;
    default: return ShowPlacement::Keep;
  }
}
