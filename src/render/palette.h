// The symbol palette: one sample of every object type but DOUBLEFAUCET,
// in two columns, drawn by the types' own painters so that the samples look
// exactly like the symbols in drawings. Each sample records its hit box under
// its slot number (1 to 66) with the sample's type number; the editor finds
// the clicked sample from those boxes.
#pragma once

#include <array>
#include <functional>

class Walker;

struct PaletteSlot {
  const char* keyword;  // type of the sample
  int column;           // c: the sample starts at x = (c + 1) * grid
  int step;             // room above the sample, in grid units, less the gap of 2
  const char* text;     // TEXT the sample is drawn with (UTF-8)
};

constexpr int kPaletteSlotCount = 66;
constexpr int kPaletteGridUnit = 6;

// The samples in drawing order: slot n is element n - 1.
const std::array<PaletteSlot, kPaletteSlotCount>& paletteSlots();

// Draws the palette on the walker's surface; the walker's palette mode calls it.
void drawPalette(Walker& w);
// The same layout with paintSample called for every sample in place of its
// type's painter, the walker prepared as for that painter.
void drawPalette(Walker& w, const std::function<void(Walker&)>& paintSample);

// Makes drawPalette the walker's palette drawing.
void installPalette(Walker& w);
