// The diagram font and its measurements, shared by every surface so that a
// trace measures text exactly as the picture it describes.
#pragma once

#include <QFont>
#include <QString>

QFont diagramFont(int points, bool bold);

// Width and height in pixels at the given dots per inch: 96 is the
// resolution of pictures and of the canvas, printed pages have more.
int diagramTextWidth(const QFont& font, const QString& text, int dpi = 96);
int diagramTextHeight(const QFont& font, const QString& text, int dpi = 96);
