// Pieces that several equipment painters share: open polylines, rounded
// rectangles and small circles named in grid units, and the colours the
// symbols draw details in.
#pragma once

#include <initializer_list>

#include "document/colors.h"
#include "render/symbol_sketch.h"

constexpr TColor kGrey = rgbColor(0x80, 0x80, 0x80);
constexpr TColor kOrange = rgbColor(0xFF, 0xA5, 0x00);
constexpr TColor kGreen = rgbColor(0x00, 0x80, 0x00);
constexpr TColor kRed = rgbColor(0xFF, 0x00, 0x00);

// M to the first position, then L through the others.
void path(Sketch& s, std::initializer_list<At> points);

// A rounded rectangle from a to b whose corners are quarters of an ellipse
// rw by rh grid units.
void roundRectangle(Sketch& s, At a, At b, double rw, double rh);

// A circle of the given diameter in grid units around a grid position. The
// radius is whole pixels so that every dot of a row has the same size.
void circle(Sketch& s, At centre, double diameter);
