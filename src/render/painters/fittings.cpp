// Pipe fittings and meters: these symbols are not drawn yet; each records its points at
// the start position so that point numbers stay right.
#include "render/painters.h"

void paintIsoPipe(Walker& w) { paintNotDrawn(w); }
void paintBend(Walker& w) { paintNotDrawn(w); }
void paintHose(Walker& w) { paintNotDrawn(w); }
void paintInletPipe(Walker& w) { paintNotDrawn(w); }
void paintCompensator(Walker& w) { paintNotDrawn(w); }
void paintFlange(Walker& w) { paintNotDrawn(w); }
void paintBlindFlange(Walker& w) { paintNotDrawn(w); }
void paintThreadedCap(Walker& w) { paintNotDrawn(w); }
void paintEndCap(Walker& w) { paintNotDrawn(w); }
void paintReduction(Walker& w) { paintNotDrawn(w); }
void paintReductionR(Walker& w) { paintNotDrawn(w); }
void paintShortReduction(Walker& w) { paintNotDrawn(w); }
void paintStrainer(Walker& w) { paintNotDrawn(w); }
void paintDrain(Walker& w) { paintNotDrawn(w); }
void paintAirVent(Walker& w) { paintNotDrawn(w); }
void paintInjector(Walker& w) { paintNotDrawn(w); }
void paintMeter(Walker& w) { paintNotDrawn(w); }
void paintFlowMeter(Walker& w) { paintNotDrawn(w); }
void paintArrow(Walker& w) { paintNotDrawn(w); }
void paintArrowR(Walker& w) { paintNotDrawn(w); }
