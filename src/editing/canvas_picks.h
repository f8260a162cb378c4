// What the canvas decides from a mouse position, as values: the pick state,
// the point near the mouse, the field values a pick writes, the zoom step
// with its scroll correction, and the drag and wheel scrolls. The positions
// are drawing-area pixels (viewport position + scroll); the pass's results
// (points, the selected object's start and direction) come in as values.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

enum tPickType { ptNone, ptPos, ptPoint, ptLength, ptPrintPos };

// The pick in progress: an active flag and one flag per kind. Choosing a
// kind clears all five, then sets the active flag and the kind's; ptNone
// only clears.
struct PickState {
  bool PickActive = false;
  bool PickPosition = false;
  bool PickPoint = false;
  bool PickLength = false;
  bool PickPrintPos = false;

  void set(tPickType type);
  tPickType type() const;
};

// How far from a point (on each axis) the mouse may be to take it.
inline constexpr int kPointReach = 5;

// The lowest-numbered of the first `count` points within reach of p on
// both axes; -1 for none.
int pointNear(const std::vector<QPoint>& points, int count, QPoint p);

// The rectangle marking a point during a point pick.
QRect pointMarkRect(QPoint point);

// An object may refer only to points recorded before it: its own points,
// and those of later lines, are read from the previous pass and would move
// the object by its own length at every repaint.
bool pointMayBeReferenced(int point, int selectedFirstPoint);
extern const char* const kLaterPointMessage;

// "X:" and "Y:" of a position pick: the pixel in grid units, truncated.
QPoint gridPosition(QPoint p, int gridUnit);

// "Lengd:" of a length pick: the distance from the object's start along its
// direction code (1 right, 2 down, 3 left, 4 up) in grid units, truncated;
// nothing for any other code.
std::optional<int> pickedLength(QPoint p, QPoint start, int directionCode, int gridUnit);

inline constexpr int kMinimumGridUnit = 1;
inline constexpr int kMaximumGridUnit = 16;

// The grid unit after a Ctrl+wheel turn: away from the user (positive
// delta) one larger up to 16, towards the user one smaller down to 1.
int zoomedGridUnit(int gridUnit, int delta);

// How far the scroll moves when the grid unit goes from g0 to g1 in a scroll
// box of the given size: half of round((S/2/g0 - S/2/g1) * g1) on each axis,
// truncated towards zero. The drawing's centre is not kept exactly; the
// view moves as users of the program have always seen it move.
QPoint zoomScrollCorrection(int g0, int g1, QSize scrollBox);

// The scroll for a plain or Shift wheel turn: 48 pixels up (left with
// Shift) for a positive delta, down (right) for a negative one.
QPoint wheelScroll(int delta, bool shift);

// Keys that scroll a canvas with the keyboard focus: the arrow keys move
// the view one wheel step (48 pixels) that way, Page Up and Page Down move it
// by the visible height less one step, so that a strip of the previous view
// stays in sight.
enum class ScrollKey { Left, Right, Up, Down, PageUp, PageDown };
QPoint keyScroll(ScrollKey key, QSize viewport);

// A middle-button drag: the drawing follows the mouse. Positions are taken
// on the viewport, which stays put while the drawing scrolls under it.
QPoint dragScroll(QPoint startScroll, QPoint startMouse, QPoint mouse);
