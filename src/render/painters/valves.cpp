// The members of the VALVE family, one row each. Every member draws a body
// and an actuator above it (below when MIRRORED turns it over), writes its
// label beside the body and hands the pen on at its far end. BALLVALVE,
// SAFETYVALVE and the faucets have shapes of their own: valve_unmirrored.cpp.
#include "render/painters.h"
#include "render/painters/valve_family.h"

namespace {

// clang-format off
//                                     body            detail         actuator            turns  reach  box     label               exit
//                                                                                        over          behind
constexpr ValveMember kValve          {bowTie,         nullptr,       handWheel,          true,  3,     false,  besideLabel,        6};
constexpr ValveMember kValveNR        {checkValveBody, checkDot,      nullptr,            false, 3,     false,  besideLabel,        6};
constexpr ValveMember kValveM         {bowTie,         nullptr,       motorOnSpindle,     true,  6,     true,   besideLabel,        6};
constexpr ValveMember kValveH         {bowTie,         nullptr,       hydraulicHead,      true,  4,     true,   besideLabel,        6};
constexpr ValveMember kValve3W        {bowTie,         nullptr,       thirdPort,          true,  3,     false,  besideLabel,        6};
constexpr ValveMember kValve3WM       {bowTie,         nullptr,       thirdPortWithMotor, true,  3,     false,  threeWayMotorLabel, 6};
constexpr ValveMember kGlobeValve     {bowTie,         globeDot,      handWheel,          true,  3,     false,  besideLabel,        6};
constexpr ValveMember kGateValve      {bowTie,         gateBar,       handWheel,          true,  3,     false,  besideLabel,        6};
constexpr ValveMember kButterflyValve {bowTie,         butterflyDisc, handWheel,          true,  3,     false,  besideLabel,        6};
constexpr ValveMember kControlValve   {bowTie,         nullptr,       diaphragm,          true,  4,     false,  besideLabel,        6};
constexpr ValveMember kReducingValve  {bowTie,         nullptr,       pressurePilot,      false, 4,     false,  besideLabel,        7};
constexpr ValveMember kPinchValve     {bowTie,         pinchedSleeve, pinchHead,          true,  4,     true,   besideLabel,        6};
// clang-format on

}  // namespace

void paintValve(Walker& w) { paintValveMember(w, kValve); }
void paintValveNR(Walker& w) { paintValveMember(w, kValveNR); }
void paintValveM(Walker& w) { paintValveMember(w, kValveM); }
void paintValveH(Walker& w) { paintValveMember(w, kValveH); }
void paintValve3W(Walker& w) { paintValveMember(w, kValve3W); }
void paintValve3WM(Walker& w) { paintValveMember(w, kValve3WM); }
void paintGlobeValve(Walker& w) { paintValveMember(w, kGlobeValve); }
void paintGateValve(Walker& w) { paintValveMember(w, kGateValve); }
void paintButterflyValve(Walker& w) { paintValveMember(w, kButterflyValve); }
void paintControlValve(Walker& w) { paintValveMember(w, kControlValve); }
void paintReducingValve(Walker& w) { paintValveMember(w, kReducingValve); }
void paintPinchValve(Walker& w) { paintValveMember(w, kPinchValve); }
