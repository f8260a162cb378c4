#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "framework/log.h"
#include "framework/message_seam.h"
#include "framework/settings_store.h"
#include "output/printer_setup.h"
#include "output/text_page.h"
#include "output/text_print.h"
#include "output/text_print_job.h"

namespace {

// Only a printer the system knows is selected; any other name would turn the
// printer object into a PDF writer without a file.
bool selectPrinter(QPrinter& printer, const QString& name) {
  if (QPrinterInfo::printerInfo(name).isNull()) return false;
  printer.setPrinterName(name);
  return printer.printerName() == name;
}

// The printer, its orientation and the set-up step. False when the user
// cancelled the set-up.
bool preparePrinter(QPrinter& printer) {
  const QString name = ReadSetting(QStringLiteral("DefaultPrinterName"));
  if (!name.isEmpty()) {
    WriteLog(QStringLiteral("PRINT: Setter WinSpool til ") + name);
    if (!selectPrinter(printer, name)) WriteLog(QStringLiteral("PRINT: Kan ikke sette printer til ") + name);
  }
  WriteLog(QStringLiteral("PRINT: Setter rotering"));
  const bool landscape = ReadSettingBool(QStringLiteral("RotatedView"));
  if (!printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait)) {
    WriteLog(QStringLiteral("PRINT: Ikkje mogeleg å rotere sida på ") + printer.printerName());
    ShowMessage(QStringLiteral("Det er ikkje mogeleg å rotere sida på denne skrivaren - ") + printer.printerName());
  }
  // The log line names landscape whatever the orientation; readers of the
  // log know it by this text.
  if (ReadSettingInt(QStringLiteral("Skriver_VisDialog")) == 1) {
    WriteLog(QStringLiteral("PRINT: Direkte utskrift, Orientering=Landskap"));
    return true;
  }
  return runPrinterSetup(printer);
}

// One document. A driver that makes copies itself gets the routine once;
// otherwise each copy follows on a new page from a fresh set-up, so that
// every copy starts at page 1.
bool printCopies(QPrinter& printer, TextPage& page, const PageGeometry& geometry) {
  const int runs = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  for (int copy = 0; copy < runs; ++copy) {
    if (copy > 0 && !page.newPage()) return false;
    setUpPrintPage(geometry);
    if (!runPageRoutine()) return false;
  }
  return true;
}

}  // namespace

bool PrintToPrinter() {
  QPrinter printer(QPrinter::HighResolution);
  return PrintToPrinter(printer);
}

bool PrintToPrinter(QPrinter& printer) {
  WriteLog(QStringLiteral("PRINT: Skriver ut ") + PrintTitle());
  if (!preparePrinter(printer)) {
    endPrintJob();
    return false;
  }
  printer.setDocName(PrintTitle());
  const PageGeometry geometry = printerPageGeometry(QSize(printer.width(), printer.height()),
                                                    printer.pageLayout().fullRect(QPageLayout::Millimeter).width());
  QPainter painter;
  bool ok = painter.begin(&printer);
  if (ok) {
    PainterTextPage page(painter, printer);
    beginPrintJob(page, PageKind::Printer);
    ok = printCopies(printer, page, geometry);
    ok = painter.end() && ok;
  }
  endPrintJob();
  if (!ok) {
    const QString target = printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
    WriteLog(QStringLiteral("FEIL: Kan ikkje skrive ut på ") + target);
    ShowMessage(QStringLiteral("Kan ikkje tilordne printpeker"));
  }
  return ok;
}
