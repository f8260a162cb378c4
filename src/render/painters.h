// The painter of every object type, named in the catalogue's painter column.
// A painter draws its symbol for the current object of the walker, appends
// its intermediate points, records the hit box and moves the pen to its exit.
#pragma once

class Walker;

// painters/pipe_point.cpp
void paintPipe(Walker& w);
void paintPoint(Walker& w);

// painters/fittings*.cpp: pipe fittings and meters
void paintIsoPipe(Walker& w);
void paintBend(Walker& w);
void paintHose(Walker& w);
void paintInletPipe(Walker& w);
void paintCompensator(Walker& w);
void paintFlange(Walker& w);
void paintBlindFlange(Walker& w);
void paintThreadedCap(Walker& w);
void paintEndCap(Walker& w);
void paintReduction(Walker& w);
void paintReductionR(Walker& w);
void paintShortReduction(Walker& w);
void paintStrainer(Walker& w);
void paintDrain(Walker& w);
void paintAirVent(Walker& w);
void paintInjector(Walker& w);
void paintMeter(Walker& w);
void paintFlowMeter(Walker& w);
void paintArrow(Walker& w);
void paintArrowR(Walker& w);

// painters/valves.cpp
void paintValve(Walker& w);
void paintValveNR(Walker& w);
void paintValveM(Walker& w);
void paintValveH(Walker& w);
void paintValve3W(Walker& w);
void paintValve3WM(Walker& w);
void paintBallValve(Walker& w);
void paintGlobeValve(Walker& w);
void paintGateValve(Walker& w);
void paintButterflyValve(Walker& w);
void paintControlValve(Walker& w);
void paintReducingValve(Walker& w);
void paintSafetyValve(Walker& w);
void paintPinchValve(Walker& w);
void paintFaucet(Walker& w);  // FAUCET and DOUBLEFAUCET

// painters/equipment_*.cpp
void paintPump(Walker& w);
void paintCooler(Walker& w);
void paintFan(Walker& w);
void paintPumpSump(Walker& w);
void paintFilter(Walker& w);
void paintSieve(Walker& w);
void paintUvFilter(Walker& w);
void paintBandFilter(Walker& w);
void paintEquipment(Walker& w);
void paintExchanger(Walker& w);
void paintExchanger2(Walker& w);
void paintHeatPump(Walker& w);
void paintElBoiler(Walker& w);
void paintTub(Walker& w);
void paintTank(Walker& w);
void paintFishTank(Walker& w);
void paintCone(Walker& w);
void paintDegasser(Walker& w);
void paintAerator(Walker& w);
void paintBioFilter(Walker& w);
void paintMixer(Walker& w);

// painters/shapes.cpp
void paintCircle(Walker& w);
void paintSquare(Walker& w);
void paintRektangel(Walker& w);
void paintEllipse(Walker& w);
void paintDiamond(Walker& w);

// painters/text_symbols.cpp
void paintTextArrow(Walker& w);
void paintTextLine(Walker& w);
void paintTextFrame(Walker& w);

// A type whose symbol is not drawn yet: it records its points at the start
// position, leaves the pen there and draws nothing.
void paintNotDrawn(Walker& w);
