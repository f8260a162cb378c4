// Equipment: these symbols are not drawn yet; each records its points at
// the start position so that point numbers stay right.
#include "render/painters.h"

// Each equipment painter below passes its walker straight to paintNotDrawn, so direction,
// mirroring and text change nothing these types produce.
void paintPump(Walker& w) { paintNotDrawn(w); }
void paintCooler(Walker& w) { paintNotDrawn(w); }
void paintFan(Walker& w) { paintNotDrawn(w); }
void paintPumpSump(Walker& w) { paintNotDrawn(w); }
void paintFilter(Walker& w) { paintNotDrawn(w); }
void paintSieve(Walker& w) { paintNotDrawn(w); }
void paintUvFilter(Walker& w) { paintNotDrawn(w); }
void paintBandFilter(Walker& w) { paintNotDrawn(w); }
// The general box takes no width from its text here; its points stay where the walker stands.
void paintEquipment(Walker& w) { paintNotDrawn(w); }
void paintExchanger(Walker& w) { paintNotDrawn(w); }
void paintExchanger2(Walker& w) { paintNotDrawn(w); }
void paintHeatPump(Walker& w) { paintNotDrawn(w); }
void paintElBoiler(Walker& w) { paintNotDrawn(w); }
// Vessels leave the pen at the start, so the next object begins where the vessel began.
void paintTub(Walker& w) { paintNotDrawn(w); }
void paintTank(Walker& w) { paintNotDrawn(w); }
void paintFishTank(Walker& w) { paintNotDrawn(w); }
void paintCone(Walker& w) { paintNotDrawn(w); }
void paintDegasser(Walker& w) { paintNotDrawn(w); }
void paintAerator(Walker& w) { paintNotDrawn(w); }
void paintBioFilter(Walker& w) { paintNotDrawn(w); }
void paintMixer(Walker& w) { paintNotDrawn(w); }
