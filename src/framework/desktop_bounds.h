// The extent of all monitors, found once at start-up and used to keep
// restored window positions on screen.
#pragma once

#include <QList>
#include <QRect>

#include "framework/platform.h"

struct DesktopBounds {
  int minLeft = 0;  // the smallest monitor left, never more than 0
  int minTop = 0;   // the smallest monitor top, never more than 0
  int width = 0;
  int height = 0;
};

// Width and height take a monitor's size when its size less the distance of
// its edge from 0 exceeds the value so far, monitor by monitor in order.
DesktopBounds computeDesktopBounds(const QList<QRect>& monitors);

// The bounds of the platform's monitors as computed at start-up.
const DesktopBounds& desktopBounds();
void updateDesktopBounds();

// The whole virtual desktop (all monitors) and the primary monitor's work area.
QRect virtualDesktop();
QRect primaryWorkArea();
