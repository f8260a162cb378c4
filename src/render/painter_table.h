// The painter of each catalogue type, in catalogue order.
#pragma once

class Walker;
using PainterFn = void (*)(Walker&);

PainterFn painterOf(int typeNumber);
