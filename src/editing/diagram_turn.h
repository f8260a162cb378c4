// Turning the whole diagram: a quarter turn clockwise, or a mirror image in
// the vertical axis. Directions turn, and so do the offsets of POS
// references, since a branch must still start on the run it branches from.
// Absolute positions (XPOS, YPOS) and MIRRORED stay as written.
#pragma once

#include <QString>
#include <QStringList>

#include "editing/edit_result.h"

// The line turned clockwise: its first DIR of RIGHT, DOWN, LEFT or UP (looked
// for in that order) goes to the next one clockwise, and each POS n,dx,dy
// becomes n,-dy,dx (y grows downwards on the screen). A two-part POS counts
// as n,dx,0; a one-part POS, or one with a part that is not a whole number,
// stays as it is.
QString rotatedLine(const QString& line);
// The line mirrored: its first DIR:RIGHT becomes LEFT, or else its first
// DIR:LEFT becomes RIGHT; each POS n,dx,dy becomes n,-dx,dy.
QString mirroredLine(const QString& line);

// "Roter med klokka (til høgre)" and "Speilvend i vertikalaksen <--|-->" over
// every line; the document counts as modified when a line changed.
EditResult rotateDiagram(const QStringList& lines);
EditResult mirrorDiagram(const QStringList& lines);
