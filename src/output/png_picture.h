// PNG pictures of any height at a bounded memory: the drawing, recorded once
// as a display list, is painted in horizontal strips, and each strip's rows
// go to the file as soon as they are painted.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class DisplayList;
class QIODevice;

// The message for a picture larger than the PNG library writes and reads
// with its own limits (a million pixels each way); empty when it fits.
QString pngSizeError(QSize size);

// Paints `area` of the drawing on white, `stripRows` rows at a time (0: as
// many as a few megabytes hold), and writes it to `out` as an 8-bit RGB PNG,
// quickly compressed. The area must fit (pngSizeError). False when writing
// to `out` failed.
bool writePngInStrips(const DisplayList& drawing, const QRect& area, QIODevice& out, int stripRows = 0);
