// Label placement: the shared placements (centred, plain, beside a pipe)
// the painters call. What a label says is in label_text.h.
#pragma once

#include <QString>

#include "render/label_text.h"

class Walker;

// The label's font: the object's colour at the base size of the grid unit in
// force. The walker sets it before a SCALE step changes the grid unit, so a
// painter that measures its label at the scaled size sets it again first.
void useLabelFont(Walker& w);

// Centred label at (x, y): horizontal travel writes it centred on x, vertical
// travel writes it rotated, reading upward, centred on y. With setFont the
// font first takes the object's colour and the base size.
void centredLabel(Walker& w, int x, int y, bool setFont = true);
void centredText(Walker& w, int x, int y, const QString& text, bool setFont = true);

// Plain label: top-left at (x, y), or rotated from (x, y) for vertical travel.
void plainLabel(Walker& w, int x, int y);

// Centred label at the middle of a straight object, just beside it.
void pipeLabel(Walker& w);
