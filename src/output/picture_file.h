// Picture files of what the renderer draws: PNG, SVG or PDF by the file's
// extension, written through a temporary file so that a failed write leaves
// an old file as it was.
#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QPainter;

// Writes a picture of the given size; `draw` paints it on a white page whose
// top-left corner is (0, 0). On failure returns false with a Norwegian message.
bool writePictureFile(const QString& path, QSize size, const std::function<void(QPainter&)>& draw, QString& error);
