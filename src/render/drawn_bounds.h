// The extent of what a pass draws, labels included: the picture area of
// exported diagrams. The recorder keeps the rectangle and nothing else, so
// measuring a drawing of any size takes no memory.
#pragma once

#include <QRect>

#include "render/drawn_extent.h"
#include "render/recording_surface.h"

class DrawnBoundsRecorder : public RecordingSurface {
 public:
  // The smallest rectangle holding every line, shape and text drawn; an
  // empty rectangle when nothing was drawn.
  QRect bounds() const { return bounds_.rect(); }

 protected:
  void record(RecordedOp&& op) override;

 private:
  DrawnExtent bounds_;
};
