// Tab order taken from the layouts: Qt moves the focus in the order the
// widgets were made, which differs from what the user sees as soon as a
// field is made before its row, or is moved into a cell of its own. This
// walks the layouts instead: rows top to bottom, cells left to right.
#pragma once

#include <QList>

class QWidget;

// The widgets below `root` that take the focus with Tab, in the order their
// layouts place them (grids by row, then column; box layouts in order),
// looking into the layouts of plain container widgets.
QList<QWidget*> widgetsInLayoutOrder(QWidget* root);

// Sets the Tab order of those widgets to that order.
void orderTabsByLayout(QWidget* root);
