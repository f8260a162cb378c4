// The editor's output commands: the print command (menu "Skriv ut ...",
// Ctrl+P, and the tree's "[Utskriftsoppsett]" node) and "Lag bitmap". Made
// by the editor window; wires its menu items itself.
#pragma once

#include <QObject>

#include "output/diagram_print.h"

class TPipeDrawForm;

class OutputCommands : public QObject {
  Q_OBJECT

 public:
  explicit OutputCommands(TPipeDrawForm& form);

  // Prints the diagram on one sheet: the print window, the printer set-up,
  // the page. The document counts as changed afterwards, printed or not.
  void PrintButtonClick();
  // Writes what the canvas shows of the drawn objects as a PNG beside the
  // diagram's file.
  void Lagbitmap1Click();

 private:
  TPipeDrawForm& form_;
  DiagramPrinter printer_;
};
