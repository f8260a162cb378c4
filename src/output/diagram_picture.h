// Pictures of a diagram for the headless renderer: PNG, SVG or PDF, sized to
// what the pass draws plus a margin, on a white background.
#pragma once

#include <QString>

class Walker;
class ObjectListSource;

// Runs a pass to measure, then one on the picture. The file type follows the
// extension (.png, .svg, .pdf). On failure returns false with a Norwegian message.
bool writeDiagramPicture(Walker& walker, const ObjectListSource& list, bool paletteMode, const QString& path,
                         QString& error);
