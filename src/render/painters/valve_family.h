// The VALVE family: valves that share the frame of VALVE (a body six grid
// units long on the line, an actuator on one side, the label beside it) and
// differ only in their parts. A member is one row of parts; valves.cpp holds
// the rows, valve_family.cpp the parts and the frame that draws any row.
//
// Parts draw on a Sketch. Body parts and details get the sketch of the
// standard orientation; actuators get the sketch of the actuator side, which
// is the same sketch flipped across the line when MIRRORED turns the member
// over, so an actuator is always drawn "above" (v < 0) and appends its own
// points there.
#pragma once

#include "render/symbol_sketch.h"

class Walker;

using ValvePart = void (*)(Sketch&);
using ValveLabel = void (*)(Sketch&, bool mirrored);

struct ValveMember {
  ValvePart body;
  ValvePart detail;      // drawn on the body and never turned over; may be null
  ValvePart actuator;    // drawn on the actuator side with its points; may be null
  bool turnsOver;        // MIRRORED puts the actuator below; otherwise it moves only the label
  int reach;             // the box reaches this far to the actuator side
  bool boxBehindUpright; // down and up: the box starts one grid unit behind the start
  ValveLabel label;
  int exitU;             // the pen leaves at (exitU, 0)
};

void paintValveMember(Walker& w, const ValveMember& member);

// Bodies.
void bowTie(Sketch& s);
void checkValveBody(Sketch& s);

// Details on the body.
void checkDot(Sketch& s);
void globeDot(Sketch& s);
void gateBar(Sketch& s);
void butterflyDisc(Sketch& s);
void pinchedSleeve(Sketch& s);

// Actuators.
void handWheel(Sketch& a);
void motorOnSpindle(Sketch& a);
void hydraulicHead(Sketch& a);
void thirdPort(Sketch& a);
void thirdPortWithMotor(Sketch& a);
void diaphragm(Sketch& a);
void pressurePilot(Sketch& a);
void pinchHead(Sketch& a);

// Labels.
void besideLabel(Sketch& s, bool mirrored);
void threeWayMotorLabel(Sketch& s, bool mirrored);
