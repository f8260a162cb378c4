// The extent of what a recorded pass drew, labels included: the picture
// area of exported diagrams.
#pragma once

#include <QRect>
#include <vector>

#include "render/recording_surface.h"

// The smallest rectangle holding every line, shape and text of the
// operations; an empty rectangle when nothing was drawn.
QRect drawnBounds(const std::vector<RecordedOp>& ops);
