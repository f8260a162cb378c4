// The printer set-up step before a print job: the editor installs its
// printer dialog, tests install a scripted answer. A handler may change the
// printer, the copies and the output file, and answers whether to print.
#pragma once

#include <functional>

class QPrinter;

using PrinterSetupHandler = std::function<bool(QPrinter&)>;

// Installs the handler (an empty one removes it) and returns the one
// installed before.
PrinterSetupHandler setPrinterSetupHandler(PrinterSetupHandler handler);

// True when the handler says print. Without a handler nobody can confirm the
// set-up, so the answer is false and nothing is printed.
bool runPrinterSetup(QPrinter& printer);

// Installs a handler for the life of the object and restores the previous one.
class ScopedPrinterSetupHandler {
 public:
  explicit ScopedPrinterSetupHandler(PrinterSetupHandler handler);
  ~ScopedPrinterSetupHandler();
  ScopedPrinterSetupHandler(const ScopedPrinterSetupHandler&) = delete;
  ScopedPrinterSetupHandler& operator=(const ScopedPrinterSetupHandler&) = delete;

 private:
  PrinterSetupHandler previous_;
};
