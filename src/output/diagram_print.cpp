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

constexpr int kDiagramPrintDpi = 600;

// A4, A3 and A2 are asked of the printer; A1, A0 and no paper (-1) leave
// the driver's paper, which the user picks in the set-up dialog.
void requestPaperSize(QPrinter& printer, int paperIndex) {
  static constexpr QPageSize::PageSizeId kRequested[] = {QPageSize::A4, QPageSize::A3, QPageSize::A2};
  if (paperIndex < 0 || paperIndex >= int(std::size(kRequested))) return;
  printer.setPageSize(QPageSize(kRequested[paperIndex]));
}

// "DIAGRAM - " and the file name without its folder.
QString printJobTitle(const QString& fileName) {
  return QStringLiteral("DIAGRAM - ") + QFileInfo(fileName).fileName();
}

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

// A printer of 600 dpi that draws on the printable area, landscape, one
// copy unless the set-up asks for more, with the paper asked for and the
// diagram's name as the job title.
void prepareSheet(QPrinter& printer, int paperIndex, const QString& fileName) {
  printer.setResolution(kDiagramPrintDpi);
  printer.setFullPage(false);
  requestPaperSize(printer, paperIndex);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(printJobTitle(fileName));
  printer.setCopyCount(1);
}

QString destinationName(const QPrinter& printer) {
  return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

}  // namespace

void DiagramPrinter::chooseLastDestination(QPrinter& printer) const {
  if (!lastOutputFile_.isEmpty()) printer.setOutputFileName(lastOutputFile_);
  else if (!lastPrinter_.isEmpty()) printer.setPrinterName(lastPrinter_);
}

void DiagramPrinter::rememberDestination(const QPrinter& printer) {
  lastOutputFile_ = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
  lastPrinter_ = printer.printerName();
}

QStringList DiagramPrinter::print(const Walker& canvasWalker, const ObjectListSource& list, const QString& fileName,
                                  const DiagramPrintSteps& steps) {
  const auto markModified = qScopeGuard([&steps] { steps.setModified(); });
  if (!steps.printDialog()) return {};
  steps.repaintCanvas();
  const PrintSettings settings = steps.settings();

  QPrinter printer(QPrinter::HighResolution);
  chooseLastDestination(printer);
  prepareSheet(printer, settings.paperIndex, fileName);
  if (!runPrinterSetup(printer)) return {};
  rememberDestination(printer);

  Walker pageWalker;
  const QSize page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  if (!passRunsThrough(canvasWalker, list, page, settings, pageWalker)) return passReport(pageWalker);
  QPainter painter;
  if (!painter.begin(&printer)) return {QStringLiteral("Kan ikkje starte utskrifta: ") + destinationName(printer)};
  // Where the driver cannot make the copies (a PDF file), each is a page.
  const int sheets = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  for (int sheet = 0; sheet < sheets; ++sheet) {
    if (sheet > 0) printer.newPage();
    pageWalker = canvasWalker;
    QPainterSurface surface(painter, true);
    runPrintPass(pageWalker, list, surface, settings, steps.titleBlock);
  }
  painter.end();
  return passReport(pageWalker);
}
