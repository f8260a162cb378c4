// The picture of what a revision changed (render/revision_drawing.h) as a
// PNG, SVG or PDF file.
#pragma once

#include <QString>

class Walker;
struct RevisionDrawing;

// Sized to the drawing and its legend plus a margin. On failure returns
// false with a Norwegian message.
bool writeRevisionPicture(Walker& walker, const RevisionDrawing& drawing, const QString& path, QString& error);
