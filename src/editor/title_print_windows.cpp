/*
 * Forwards the file commands' head-line calls to the title-fields window and the print window, and
 * shows those windows on request. The title-fields window exists from construction on. The print
 * window is made by printForm on its first use, so every print call goes through printForm and
 * none reads print_ directly.
 */
#include "editor/title_print_windows.h"

#include "editor/canvas.h"
#include "editor/diagram_print_form.h"
#include "editor/drawing_data_fields_form.h"
#include "editor/editor_menus.h"
#include "editor/pipe_draw_form.h"
#include "render/walker.h"

TitlePrintWindows::TitlePrintWindows(TPipeDrawForm& form) : QObject(&form), form_(form) {
  // Both windows belong to the editor window: they stay above it and go with it.
  fields_ = new TDrawingDataFieldsForm(&form);
  form.files().setHeadSections(*this);
  form.menus().wire(QStringLiteral("titleFields"), this, [this] { ShowTitleFields(); });
}

TDiagramPrintForm& TitlePrintWindows::printForm() {
  if (!print_) {
    // The window edits the canvas walker's print settings in place, and its change signal asks the
    // canvas to redraw; it is connected once here, since the window is then kept.
    print_ = new TDiagramPrintForm(form_.canvas().walker().ctx.print, &form_);
    connect(print_, &TDiagramPrintForm::printSettingsChanged, &form_.canvas(), &DiagramCanvas::requestRedraw);
  }
  return *print_;
}

void TitlePrintWindows::ShowTitleFields() {
  fields_->show();
  fields_->raise();
  fields_->activateWindow();
  form_.model().setModified(true);
}

bool TitlePrintWindows::ExecutePrintDialog() { return printForm().ExecutePrintDialog(); }

QString TitlePrintWindows::titleFieldsLine() { return fields_->BuildTitleFieldsLine(); }

void TitlePrintWindows::readTitleFields(const QString& line) { fields_->ReadTitleFields(line); }

void TitlePrintWindows::clearTitleFields() { fields_->ClearTitleFields(); }

QString TitlePrintWindows::printSettingsLine() { return printForm().MakePrintSettingsLine(); }

bool TitlePrintWindows::applyPrintSettings(const QString& line) { return printForm().ApplyPrintSettings(line); }

void TitlePrintWindows::titleFieldsWritten(const QString& line) { fields_->ShowSaved(line); }
