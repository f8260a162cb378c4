// Valves: these symbols are not drawn yet; each records its points at
// the start position so that point numbers stay right.
#include "render/painters.h"

void paintValve(Walker& w) { paintNotDrawn(w); }
void paintValveNR(Walker& w) { paintNotDrawn(w); }
void paintValveM(Walker& w) { paintNotDrawn(w); }
void paintValveH(Walker& w) { paintNotDrawn(w); }
void paintValve3W(Walker& w) { paintNotDrawn(w); }
void paintValve3WM(Walker& w) { paintNotDrawn(w); }
void paintBallValve(Walker& w) { paintNotDrawn(w); }
void paintGlobeValve(Walker& w) { paintNotDrawn(w); }
void paintGateValve(Walker& w) { paintNotDrawn(w); }
void paintButterflyValve(Walker& w) { paintNotDrawn(w); }
void paintControlValve(Walker& w) { paintNotDrawn(w); }
void paintReducingValve(Walker& w) { paintNotDrawn(w); }
void paintSafetyValve(Walker& w) { paintNotDrawn(w); }
void paintPinchValve(Walker& w) { paintNotDrawn(w); }
void paintFaucet(Walker& w) { paintNotDrawn(w); }
