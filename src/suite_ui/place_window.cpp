/*
 * Maps layout numbers to rectangles on a monitor and applies them to a window. layoutRect computes
 * the rectangle from the monitor's geometry, minus the task bar height when asked. PlaceWindow
 * chooses the monitor, clears minimized and maximized states, and sets the geometry.
 */
#include "suite_ui/place_window.h"

#include <QWidget>

namespace {

// Cell (column, row) of a grid of `columns` by `rows` equal cells.
QRect cell(int left, int top, int w, int h, int columns, int rows, int column, int row) {
  // Integer division drops the remainder. For example, a 1366-pixel width in 3 columns gives cells
  // 455 wide, leaving 1 pixel uncovered at the right.
  return QRect(left + column * (w / columns), top + row * (h / rows), w / columns, h / rows);
}

}  // namespace

std::optional<QRect> layoutRect(int layout, const ScreenArea& monitor, bool taskbar) {
  const int l = monitor.geometry.left();
  const int t = monitor.geometry.top();
  const int w = monitor.geometry.width();
  int h = monitor.geometry.height();
  // Only the height shrinks and the top stays. For example, a geometry height of 1080 and a work
  // area height of 1040 give h = 1040.
  if (taskbar) h -= monitor.geometry.height() - monitor.workArea.height();

  switch (layout) {
    case 0: return QRect(l, t, w, h);
    case 1: return cell(l, t, w, h, 1, 2, 0, 0);
    case 2: return cell(l, t, w, h, 1, 2, 0, 1);
    case 3: return cell(l, t, w, h, 2, 1, 0, 0);
    case 4: return cell(l, t, w, h, 2, 1, 1, 0);
    // Leaves an eighth on each side. On a 1920x1080 monitor this gives left +240, top +135, and a
    // size of 1440x810.
    case 5: return QRect(l + w / 8, t + h / 8, w - w / 4, h - h / 4);
    case 6: case 7: case 8: return cell(l, t, w, h, 3, 1, layout - 6, 0);
    case 9: case 10: case 11: return cell(l, t, w, h, 1, 3, 0, layout - 9);
    // Quarters in reading order: 12 is (0,0), 13 is (1,0), 14 is (0,1) and 15 is (1,1).
    case 12: case 13: case 14: case 15: return cell(l, t, w, h, 2, 2, (layout - 12) % 2, (layout - 12) / 2);
    // This is a fixed frame at the origin that ignores the monitor and the taskbar switch.
    case kDockLayout: return QRect(0, 0, 1024, 640);
    default: break;
  }
  // Ninths in reading order. For example, layout 20 gives index 4, which is column 1, row 1: the
  // centre cell.
  if (layout >= 16 && layout <= 24) return cell(l, t, w, h, 3, 3, (layout - 16) % 3, (layout - 16) / 3);
  return std::nullopt;
}

void PlaceWindow(QWidget* window, int layout, bool taskbar, int monitor) {
  if (!window) return;
  const QList<ScreenArea> screens = platform::screens();
  ScreenArea target;
  // With no screens at all, target stays default-constructed, and only the dock layout, which
  // ignores the monitor, goes on.
  if (monitor >= 0 && monitor < screens.size()) target = screens[monitor];
  else if (!screens.isEmpty()) target = screens.first();
  else if (layout != kDockLayout) return;
  if (const auto r = layoutRect(layout, target, taskbar)) {
    // Only the minimized and maximized bits are cleared, so the new geometry is what gets shown;
    // other state bits are kept.
    window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window->setGeometry(*r);
  }
}
