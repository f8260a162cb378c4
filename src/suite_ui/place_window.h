// Screen layouts: a window is placed on a monitor by a layout number 0-25
// (whole screen, halves, thirds, quarters, ninths, centred, and the fixed
// docking frame 25). All divisions drop the remainder.
#pragma once

#include <QRect>
#include <optional>

#include "framework/platform.h"

class QWidget;

inline constexpr int kLayoutCount = 26;
inline constexpr int kDockLayout = 25;

// The layout's rectangle on the monitor; with the taskbar switch on, the
// height loses what the monitor's task bars take (its height minus the height
// of its work area). Nothing for a number outside 0-25.
std::optional<QRect> layoutRect(int layout, const ScreenArea& monitor, bool taskbar);

// Places the window by layoutRect on monitor number `monitor` of
// platform::screens() (the primary monitor when there is no such monitor).
// Any other layout number leaves the window where it is.
void PlaceWindow(QWidget* window, int layout, bool taskbar, int monitor);
