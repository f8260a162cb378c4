#include "output/print_pass.h"

#include <QPainter>
#include <algorithm>

#include "render/pass_scope.h"
#include "render/qpainter_surface.h"

void runPrintPass(Walker& walker, const ObjectListSource& list, Surface& page, const PrintSettings& settings,
                  const TitleBlockProvider& inputs) {
  ScopedPass pass(walker, page);
  pass.ctx().printing = true;
  pass.ctx().print = settings;
  pass.ctx().gridUnit = std::max(1, settings.printScale);
  // Paper is white: a dark canvas must not print a black title block with
  // white lines, nor white gaps on black.
  pass.ctx().paperColor = kWhite;
  pass.ctx().inkColor = kBlack;
  installPageFrame(walker, inputs);
  walker.DrawDiagram(list, false);
}

bool printOnDevice(Walker& walker, const ObjectListSource& list, QPaintDevice& device, const PrintSettings& settings,
                   const TitleBlockProvider& inputs, QString& error) {
  QPainter painter;
  if (!painter.begin(&device)) {
    error = QStringLiteral("Kan ikkje teikne på utskriftssida");
    return false;
  }
  QPainterSurface page(painter, true);
  runPrintPass(walker, list, page, settings, inputs);
  return true;
}
