// Shapes and texts: these symbols are not drawn yet; each records its points at
// the start position so that point numbers stay right.
#include "render/painters.h"

void paintCircle(Walker& w) { paintNotDrawn(w); }
void paintSquare(Walker& w) { paintNotDrawn(w); }
void paintRektangel(Walker& w) { paintNotDrawn(w); }
void paintEllipse(Walker& w) { paintNotDrawn(w); }
void paintDiamond(Walker& w) { paintNotDrawn(w); }
void paintTextArrow(Walker& w) { paintNotDrawn(w); }
void paintTextLine(Walker& w) { paintNotDrawn(w); }
void paintTextFrame(Walker& w) { paintNotDrawn(w); }
