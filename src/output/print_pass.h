// One print pass: the whole document drawn once on a printer page in print
// mode, closed by the page frame and title block. The editor's print command
// and the headless renderer's page output both go through here.
#pragma once

#include <QString>

#include "render/title_block.h"
#include "render/walker.h"

class QPaintDevice;

// Lends the walker to one pass on the page: printing on, grid unit = print
// scale, white paper and black ink whatever the canvas uses, the page frame
// hook set from the provider. The walker's context and hooks are as before
// on return; the pass's results and messages stay on the walker.
void runPrintPass(Walker& walker, const ObjectListSource& list, Surface& page, const PrintSettings& settings,
                  const TitleBlockProvider& inputs);

// Begins a painter on the device (a printer, a PDF writer, an image) and runs
// the print pass on it. False with a Norwegian message when the device cannot
// be painted on; the walker is not touched then.
bool printOnDevice(Walker& walker, const ObjectListSource& list, QPaintDevice& device, const PrintSettings& settings,
                   const TitleBlockProvider& inputs, QString& error);
