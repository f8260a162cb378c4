// Where a suite window goes: the placement it remembers under its name in the
// configuration file, the rules that apply when it is created, and the
// correction that brings a remembered position back onto a monitor. These are
// plain functions so that the rules can be checked without any window.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "framework/desktop_bounds.h"
#include "framework/platform.h"

// What a window wrote under Name + "_LEFT", "_TOP", "_SIZED", "_MONITOR",
// "_WIDTH" and "_HEIGHT" in the current section (0 where missing).
struct StoredPlacement {
  int left = 0;
  int top = 0;
  int sized = 0;
  int monitor = 0;
  int width = 0;
  int height = 0;
};

StoredPlacement readPlacement(const QString& name);
// Writes left, top, sized and monitor; writePlacementSize adds the size,
// which only sizeable windows keep.
void writePlacement(const QString& name, const StoredPlacement& placement);
void writePlacementSize(const QString& name, const QSize& size);

// The monitor a rectangle belongs to: the one it overlaps most, otherwise the
// one nearest to its centre; 0 for an empty list.
int monitorIndexOf(const QRect& rect, const QList<ScreenArea>& screens);
// The monitor holding the point, otherwise the nearest one; 0 for an empty list.
int monitorIndexAt(const QPoint& point, const QList<ScreenArea>& screens);

// A stored left outside [min left, width - 100] of the desktop bounds goes to
// the left edge of `monitor` (the window's), a stored top outside
// [min top, height - 30] to its top edge; each coordinate is judged on its
// own. The desktop bounds reach only as far right and down as the primary
// monitor, so a coordinate that lies as far inside one of `monitors` is
// kept too: a window closed on a monitor right of or below the primary one
// comes back there while that monitor is attached.
QPoint keepOnDesktop(const QPoint& stored, const DesktopBounds& bounds, const QList<QRect>& monitors,
                     const QRect& monitor);

// The position that centres a window of that size in the work area.
QPoint centredIn(const QRect& workArea, const QSize& size);

struct Placement {
  QRect geometry;
  int isSized = 0;  // 1 when the placement is the user's and is to be restored
};

// The facts a window's placement at creation depends on.
struct CreationFacts {
  QRect designed;          // the window's placement as designed
  bool ctrlShift = false;  // Ctrl and Shift held down: ignore stored placement
  bool notAdjust = false;  // "NotAdjustWindowToScreen": use stored positions as they are
  StoredPlacement stored;
  DesktopBounds bounds;
  QList<QRect> monitors;  // bounds of every monitor
  QRect monitor;          // bounds of the monitor the window is on when created
  QRect workArea;  // work area of the primary monitor
  QRect winFrame;  // "WinFrameLeft", "WinFrameTop", "WinFrameWidth", "WinFrameHeight"
};

// A fixed-size window: its stored position when it was moved by the user
// (kept on the desktop), else centred in the work area.
Placement fixedWindowPlacement(const CreationFacts& facts);
// A sizeable window: the fixed-window position, then its stored size when it
// was sized by the user, else the default frame; never smaller than 200 by 55.
Placement sizeableWindowPlacement(const CreationFacts& facts);

// The four "WinFrame" keys of the current section as stored.
QRect readWinFrame();
void writeWinFrame(const QRect& frame);
// The default frame of sizeable windows: a height of 55 or less reaches down
// to the bottom of the work area, a width of 200 or less to its right edge,
// and the minimum size applies.
QRect defaultFrame(const QRect& winFrame, const QRect& workArea);
// Below 200 wide a window becomes 400 wide; below 55 high, 200 high.
QSize withMinimumSize(const QSize& size);

// A window that fills the work area from its top left corner, to the work
// area's bottom or to the screen's bottom, needs no frame of its own.
bool fillsWorkArea(const QRect& window, const QRect& workArea, const QRect& screen);

// How a sizeable window is placed when shown, by "s_SetupNewWindow".
enum class ShowPlacement {
  DockFrame,        // 0 or missing: layout 25
  DefaultIfOutside, // 1: back to the default frame when the right edge is off the work area
  BesideMenu,       // 2: the default frame less 110 pixels at the left
  Keep,             // any other value
};
ShowPlacement showPlacementFor(int setupNewWindow);
