#include "output/diagram_print.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <algorithm>

#include "output/print_pass.h"
#include "output/printer_setup.h"
#include "render/qpainter_surface.h"
#include "render/recording_surface.h"

namespace {

QStringList passReport(const Walker& walker) {
  QStringList messages = walker.passMessages();
  if (!walker.passError().isEmpty()) messages.append(walker.passError());
  return messages;
}

// Neither Qt's PDF engine nor its CUPS engine can withdraw a page once it is
// drawn (abort() answers false and the page goes out at the end), so a pass
// that would stop on a bad number is found on a recording page first and
// the job is never started.
bool passRunsThrough(const Walker& canvasWalker, const ObjectListSource& list, QSize page,
                     const PrintSettings& settings, Walker& trial) {
  trial = canvasWalker;
  RecordingSurface recorder(page.width(), page.height(), true, kDiagramPrintDpi);
  runPrintPass(trial, list, recorder, settings, {});
  return trial.passError().isEmpty();
}

QString destinationName(const QPrinter& printer) {
  return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

}  // namespace

void requestPaperSize(QPrinter& printer, int paperIndex) {
  static constexpr QPageSize::PageSizeId kRequested[] = {QPageSize::A4, QPageSize::A3, QPageSize::A2};
  if (paperIndex < 0 || paperIndex >= int(std::size(kRequested))) return;
  printer.setPageSize(QPageSize(kRequested[paperIndex]));
}

QString printJobTitle(const QString& fileName) {
  return QStringLiteral("DIAGRAM - ") + QFileInfo(fileName).fileName();
}

void DiagramPrinter::chooseLastDestination(QPrinter& printer) const {
  if (!lastOutputFile_.isEmpty()) printer.setOutputFileName(lastOutputFile_);
  else if (!lastPrinter_.isEmpty()) printer.setPrinterName(lastPrinter_);
}

void DiagramPrinter::rememberDestination(const QPrinter& printer) {
  lastOutputFile_ = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
  lastPrinter_ = printer.printerName();
}

DiagramPrintResult DiagramPrinter::print(const Walker& canvasWalker, const ObjectListSource& list,
                                         const QString& fileName, const DiagramPrintSteps& steps) {
  const auto markModified = qScopeGuard([&steps] { steps.setModified(); });
  DiagramPrintResult result;
  if (!steps.printDialog()) return result;
  steps.repaintCanvas();
  const PrintSettings settings = steps.settings();

  QPrinter printer(QPrinter::HighResolution);
  chooseLastDestination(printer);
  printer.setResolution(kDiagramPrintDpi);
  printer.setFullPage(false);
  requestPaperSize(printer, settings.paperIndex);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(printJobTitle(fileName));
  printer.setCopyCount(1);
  if (!runPrinterSetup(printer)) {
    result.outcome = DiagramPrintOutcome::SetupCancelled;
    return result;
  }
  rememberDestination(printer);

  Walker pageWalker;
  if (!passRunsThrough(canvasWalker, list, printer.pageLayout().paintRectPixels(printer.resolution()).size(),
                       settings, pageWalker)) {
    result.outcome = DiagramPrintOutcome::Stopped;
    result.messages = passReport(pageWalker);
    return result;
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    result.outcome = DiagramPrintOutcome::NotStarted;
    result.messages.append(QStringLiteral("Kan ikkje starte utskrifta: ") + destinationName(printer));
    return result;
  }
  // Where the driver cannot make the copies (a PDF file), each is a page.
  const int sheets = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  for (int sheet = 0; sheet < sheets; ++sheet) {
    if (sheet > 0) printer.newPage();
    pageWalker = canvasWalker;
    QPainterSurface page(painter, true);
    runPrintPass(pageWalker, list, page, settings, steps.titleBlock);
  }
  painter.end();
  result.outcome = DiagramPrintOutcome::Printed;
  result.messages = passReport(pageWalker);
  return result;
}
