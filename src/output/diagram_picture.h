// Pictures of a diagram for the headless renderer: PNG, SVG or PDF, sized to
// what the pass draws plus a margin, on a white background.
#pragma once

#include <QString>

class Walker;
class ObjectListSource;

// The file type follows the extension (.png, .svg, .pdf). A PNG or SVG
// picture is drawn in one pass, which also gives its size; a PDF page needs
// its size first and takes a pass to measure and one to draw. On failure
// returns false with a Norwegian message, and an old file is left as it was.
bool writeDiagramPicture(Walker& walker, const ObjectListSource& list, bool paletteMode, const QString& path,
                         QString& error);
