// The print command's steps: the print window, a fresh printer with the
// paper of the print settings, the printer set-up, and one print pass on the
// printer page. The windows are the editor's; it hands them in as steps.
//
// The pass runs on a copy of the canvas's walker, never on the walker
// itself: the set-up dialog is modal and the canvas repaints while it is
// open, so the canvas's walker must stay a screen walker throughout. The
// copy carries the cross-reference table, so inserted diagrams hang where
// they do on the canvas.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "render/title_block.h"
#include "render/walker.h"

class QPrinter;

// What the editor supplies to one print.
struct DiagramPrintSteps {
  // The print window; true when it was left with "Skriv ut".
  std::function<bool()> printDialog;
  // Asks the canvas to repaint later.
  std::function<void()> repaintCanvas;
  // The print settings as the print window's controls hold them.
  std::function<PrintSettings()> settings;
  // The title block's values, read while the page is drawn.
  TitleBlockProvider titleBlock;
  // Marks the document as changed; called on every way out.
  std::function<void()> setModified;
};

class DiagramPrinter {
 public:
  // The whole command on the document `list` named `fileName`, drawn as the
  // canvas's walker would draw it. Every way out calls steps.setModified.
  // Returns the messages for the user, in order, with the printer released.
  QStringList print(const Walker& canvasWalker, const ObjectListSource& list, const QString& fileName,
                    const DiagramPrintSteps& steps);

 private:
  // Each print starts from the driver's defaults of the destination the
  // user chose last in this run: that printer, or that PDF file.
  void chooseLastDestination(QPrinter& printer) const;
  void rememberDestination(const QPrinter& printer);

  QString lastPrinter_;
  QString lastOutputFile_;
};
