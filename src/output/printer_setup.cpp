/*
 * Keeps one process-wide printer set-up handler in a function-local static, so it exists before
 * first use and is shared by every caller. setPrinterSetupHandler swaps it and hands back the old
 * one. ScopedPrinterSetupHandler saves that old one and puts it back on destruction, so nested
 * scopes unwind in reverse order.
 */
#include "output/printer_setup.h"

#include <utility>

namespace {

PrinterSetupHandler& installedHandler() {
  static PrinterSetupHandler handler;
  return handler;
}

}  // namespace

PrinterSetupHandler setPrinterSetupHandler(PrinterSetupHandler handler) {
  return std::exchange(installedHandler(), std::move(handler));
}

bool runPrinterSetup(QPrinter& printer) {
  const PrinterSetupHandler& handler = installedHandler();
  // An empty std::function converts to false, so with no handler installed the answer is "do not
  // print".
  return handler ? handler(printer) : false;
}

ScopedPrinterSetupHandler::ScopedPrinterSetupHandler(PrinterSetupHandler handler)
    : previous_(setPrinterSetupHandler(std::move(handler))) {}

ScopedPrinterSetupHandler::~ScopedPrinterSetupHandler() { setPrinterSetupHandler(std::move(previous_)); }
