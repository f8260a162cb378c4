// The printer set-up the user sees: the system's print dialog, with output
// to a PDF file beside the printers, so that a machine without a printer
// can still print to a file. The editor installs it as the printer set-up.
#pragma once

class QPrinter;

// True when the user chose to print; the dialog has set the printer, the
// copies, the paper or the output file on `printer`.
bool showPrintDialogSetup(QPrinter& printer);
