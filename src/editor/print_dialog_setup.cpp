#include "editor/print_dialog_setup.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

bool showPrintDialogSetup(QPrinter& printer) {
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  // One sheet is printed: no page ranges to offer.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  return dialog.exec() == QDialog::Accepted;
}
