// The drawn diagram as a PNG picture beside its file: the smallest box of
// canvas pixels that holds every object the canvas's last pass drew, cut out
// of that pass pixel for pixel.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "document/colors.h"
#include "render/walker.h"

class DisplayList;

// The box over the boxes the last pass recorded for lines that begin with
// "OBJECT BEGIN", each clipped to the canvas, from left to right and top to
// bottom with the right and bottom edges left out. Boxes of lines beyond the
// document (deleted since the pass) and boxes wholly off the canvas do not
// count. Empty when nothing is left.
QRect pictureExportBox(QSize canvas, const std::vector<RecordedHitBox>& passBoxes, const ObjectListSource& list);

// The diagram's file name with ".png" after its own extension.
QString pictureExportPath(const QString& diagramFileName);

// The box of the canvas as the pass drew it on paper of the given colour,
// one picture pixel per canvas pixel and without transparency.
QImage canvasPicture(const DisplayList& pass, const QRect& box, TColor paper);

// The box of the pass written as PNG in place of any file of that name; a
// failed write leaves an old file as it was. A box too large to hold in
// memory is refused. False with a Norwegian message.
bool exportCanvasPicture(const DisplayList& pass, const QRect& box, TColor paper, const QString& path,
                         QString& error);
