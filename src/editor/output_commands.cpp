/*
 * Runs the print and picture-export commands of the editor window. The constructor wires both to
 * the window's menu items. PrintButtonClick gives the printer a set of callbacks that reach the
 * title and print windows, the canvas and the model. Lagbitmap1Click exports the canvas's last
 * painted pass, cropped to the drawn objects.
 */
#include "editor/output_commands.h"

#include "editor/canvas.h"
#include "editor/diagram_print_form.h"
#include "editor/drawing_data_fields_form.h"
#include "editor/editor_menus.h"
#include "editor/model_list_source.h"
#include "editor/pipe_draw_form.h"
#include "editor/title_print_windows.h"
#include "framework/message_seam.h"
#include "output/picture_export.h"
#include "output/print_page.h"

OutputCommands::OutputCommands(TPipeDrawForm& form) : QObject(&form), form_(form) {
  form.menus().wire(QStringLiteral("print"), this, [this] { PrintButtonClick(); });
  form.menus().wire(QStringLiteral("bitmap"), this, [this] { Lagbitmap1Click(); });
}

void OutputCommands::PrintButtonClick() {
  TitlePrintWindows& windows = form_.titlePrint();
  ObjectListModel& model = form_.model();
  DiagramPrintSteps steps;
  // Each step is a lambda that holds references to the window's parts, so it reads their state at
  // the moment the printer calls it, not when the command starts.
  steps.printDialog = [&windows] { return windows.ExecutePrintDialog(); };
  steps.repaintCanvas = [this] { form_.canvas().requestRedraw(); };
  steps.settings = [&windows] { return windows.printForm().controlValues(); };
  // Unsaved title fields print as the window shows them.
  steps.titleBlock = [&windows, &model] {
    return configuredTitleBlockInputs(windows.drawingDataFields().fields(), model.fileName());
  };
  steps.setModified = [&model] { model.setModified(true); };
  const QStringList messages = printer_.print(form_.canvas().walker(), ModelListSource(model), model.fileName(), steps);
  for (const QString& message : messages) ShowMessage(message);
}

void OutputCommands::Lagbitmap1Click() {
  DiagramCanvas& canvas = form_.canvas();
  const DisplayList* pass = canvas.lastPass();
  const QRect box =
      pass ? pictureExportBox(canvas.areaSize(), canvas.walker().passHitBoxes(), ModelListSource(form_.model()))
           : QRect();
  // A null last pass gives an empty box, so this check also keeps the dereference of pass below
  // from running before the canvas has painted once.
  if (box.isEmpty()) {
    form_.showHint(QStringLiteral("Ingen objekt å lage bilete av"));
    return;
  }
  QString error;
  if (!exportCanvasPicture(*pass, box, canvas.walker().ctx.paperColor, pictureExportPath(form_.model().fileName()),
                           error))
    ShowMessage(error, QStringLiteral("FEIL"));
}
