// Runs drawing passes on a recording surface for geometry tests, and picks
// the recorded calls apart.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "render/recording_surface.h"
#include "support/object_text.h"
#include "support/qt_print.h"
#include "render/walker.h"

using Segment = std::pair<QPoint, QPoint>;

struct TestPass {
  Walker walker;
  RecordingSurface surface;
  LineList list;

  explicit TestPass(int gridUnit = 8) {
    walker.ctx.surface = &surface;
    walker.ctx.gridUnit = gridUnit;
  }
  // Draws the lines (object lines, or anything else) and returns *this.
  TestPass& draw(const QStringList& lines, int selected = -1);
  // Draws again without clearing earlier results (a second repaint).
  TestPass& redraw();

  std::vector<RecordedOp> ops(RecordedOp::Kind kind) const;
  std::vector<Segment> segments() const;         // every line drawn, in order
  std::vector<RecordedOp> texts() const;         // every text drawn
  std::vector<QPoint> points() const;            // point table of the pass
  HitBox box(int line) const;                    // hit box recorded for the line
};
