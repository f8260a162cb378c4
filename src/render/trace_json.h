// The JSON of one drawing pass: error, messages, point table, hit boxes,
// selected object and every surface call in order; on a printer page also
// the page's size in pixels. The document is written as the pass draws, in
// its compact form (keys in alphabetical order, no spaces), so a trace of a
// drawing of any size needs no more memory than the pass itself.
#pragma once

#include <functional>

class QIODevice;
class Surface;
class Walker;

// What the pass is recorded on: page size, printer flag and the resolution
// text is measured at, as for a RecordingSurface.
struct TraceSurface {
  int pageWidth = 0;
  int pageHeight = 0;
  bool printer = false;
  int resolution = 96;
};

// One drawing pass of the walker on the surface it is handed.
using TracedPass = std::function<void(Walker&, Surface&)>;

// Runs the pass on the walker and writes its trace to `out` while it draws.
// The members that come before the calls (error, hit boxes, messages) are
// taken from a rehearsal of the pass on a copy of the walker: it starts
// from the same state, so it finds what the pass will find. False when
// writing to `out` failed.
bool writeTrace(Walker& walker, const TracedPass& pass, const TraceSurface& surface, bool withSelected,
                QIODevice& out);
