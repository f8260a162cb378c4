// The checks of a diagram that need a drawing pass: the number that stops
// the pass, the messages of the pass, POS references to points not recorded
// before the object, objects outside the printed sheet, and pipe ends that
// meet nothing. The checks on the lines alone are editing/diagram_check.h.
#pragma once

#include <QSize>
#include <QStringList>
#include <vector>

#include "document/finding.h"
#include "document/section_lines.h"

class Walker;

// The grid unit of the check's pass.
constexpr int kCheckGridUnit = 8;

// Runs one pass of the lines on a recording surface (the walker is lent for
// it and put back as it was) and returns the findings in line order. The
// sheet is the document's paper at its print scale, its top-left corner at
// grid position (0, 0).
std::vector<Finding> passFindings(Walker& walker, const QStringList& lines, const PrintSettingsLine& print);

// The landscape sheet of paper index 0..4 (A4..A0; any other index A4) in
// pixels at grid unit g: its size in the paper table, scaled by 32 / print
// scale.
QSize sheetPixels(int paperIndex, int printScale, int gridUnit);
