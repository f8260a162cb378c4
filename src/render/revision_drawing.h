// The picture of what a revision changed: the removed objects of the old
// revision as light red ghosts where they stood, the new revision over them
// with added objects green, changed ones orange and the others grey, and a
// legend of the three colours above the drawing's top-left corner.
#pragma once

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <optional>
#include <vector>

#include "render/marked_surface.h"

class Walker;
class Surface;

struct RevisionDrawing {
  QStringList oldLines, newLines;
  std::vector<LineMark> oldMarks;  // Removed for the ghosts; every other line is left out
  std::vector<LineMark> newMarks;  // Added, Changed or Unchanged
};

// Where the drawing lies and where its legend goes, measured by drawing it
// once on a recording surface at the walker's grid unit.
struct RevisionLayout {
  QRect area;     // drawing and legend together
  QPoint legend;  // top-left corner of the legend
};
RevisionLayout revisionLayout(Walker& walker, const RevisionDrawing& drawing);

// The two passes and the legend on the surface; the walker is lent for them
// and keeps the results of the pass over the new revision.
void drawRevisionDiff(Walker& walker, Surface& surface, const RevisionDrawing& drawing, QPoint legend);

// Where a pass starts each line's object (none for lines it does not draw),
// for matching the objects of two revisions.
std::vector<std::optional<QPoint>> objectStarts(Walker& walker, const QStringList& lines);
