// Point references follow the points they name. A line's objects record
// points in the drawing pass; when a line's count changes (insert, delete,
// type change), the POS references of the lines after it are shifted so that
// every branch stays on the point it was drawn from.
#pragma once

#include <QString>
#include <QStringList>

#include "editing/line_change.h"

// What one line recorded in a drawing pass: the number of its first point
// and how many points it recorded (0 for a line that draws nothing).
struct LinePoints {
  int first = 0;
  int count = 0;
};

// The point number n after the line with first point F changed from c0 to
// c1 points: points before F stay; points after the line move by c1 - c0;
// the line's own points keep their numbers while it still has them, the rest
// (its old exit always) go to its new exit F + c1 - 1.
int renumberedPoint(int n, int first, int countBefore, int countAfter);

// The line with every POS reference renumbered (only the number before the
// first comma changes); the line itself when nothing changes or when a POS
// number is not a whole number.
QString renumberLine(const QString& line, int first, int countBefore, int countAfter);

// The replacements for the lines from `fromLine` to the end whose POS
// references change; one splice per changed line.
LineChange renumberLinesFrom(const QStringList& lines, int fromLine, int first, int countBefore,
                             int countAfter);
