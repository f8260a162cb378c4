// The page outline on the canvas: a dashed frame showing which part of the
// drawing falls on the printed page and where its title block will sit.
// Drawn at the end of a screen pass while ShowPaper is on.
#pragma once

#include <optional>

class Walker;

// A landscape sheet in grid units at print scale 32.
struct PaperGridSize {
  int width;
  int height;
};

// The sheet of paper index 0..4 (A4..A0); none for any other index.
std::optional<PaperGridSize> paperGridSize(int paperIndex);

// Draws the outline for the walker's print settings at its grid unit. An
// index outside 0..4 takes the paper the walker's outline used last.
void drawPrintAreaOutline(Walker& walker);

// Makes the walker draw the outline at the end of its screen passes.
void installPageOutline(Walker& walker);
