/*
 * Routes the canvas's presses and the panel's pick requests to the selected object. A plain press
 * selects the line whose box from the last pass holds the pixel, reloads the panel when that line
 * was already selected, redraws, and shows the button panel for object lines. A pick press writes
 * a point number, a grid position or a length into the property fields and applies them. Point and
 * length picks rely on the walker's facts about the selected object, so a pass that stopped before
 * that object leaves them with less to go on.
 */
#include "editor/canvas_commands.h"

#include <QComboBox>
#include <QLineEdit>

#include "document/object_line.h"
#include "editor/button_panel.h"
#include "editor/canvas.h"
#include "editor/object_editor.h"
#include "editor/object_popup_menu.h"
#include "editor/pipe_draw_form.h"
#include "framework/message_seam.h"
#include "render/walker.h"

namespace {

const QString kCanvasHint = QStringLiteral("Klikk på eit objekt for å endre/redigere");

}  // namespace

CanvasCommands::CanvasCommands(TPipeDrawForm& form) : QObject(&form), form_(form) {
  DiagramCanvas& canvas = form.canvas();
  connect(&canvas, &DiagramCanvas::objectPressed, this, &CanvasCommands::objectPressed);
  connect(&canvas, &DiagramCanvas::pickPressed, this, &CanvasCommands::pickPressed);
  connect(&canvas, &DiagramCanvas::entered, this, &CanvasCommands::entered);
  connect(&form.objectEditor(), &ObjectEditor::pickRequested, this, &CanvasCommands::startPick);
  // Ends any pick in progress when a document loads, so the first press afterwards is a plain
  // selection press.
  connect(&form, &TPipeDrawForm::documentLoaded, &canvas, [&canvas] { canvas.PickPos(ptNone); });
}

int CanvasCommands::GetObjectPos(QPoint p) {
  ObjectListModel& model = form_.model();
  const int line = hitLineAt(form_.canvas().walker(), p, model.lineCount());
  if (line >= 0) model.setSelectedLine(line);
  return line;
}

void CanvasCommands::objectPressed(QPoint p, Qt::MouseButton button, QPoint globalPosition) {
  // Read before GetObjectPos changes the selection, to tell a press on the already selected line
  // from a new selection.
  const int before = form_.model().selectedLine();
  const int line = GetObjectPos(p);
  if (line < 0) return;
  // A new selection has loaded the panel already; a press on the line that
  // was selected loads it again, dropping edits not applied.
  if (line == before) form_.objectEditor().LoadObject();
  // The point and length picks compare walker.selected().line with the model's selection, so they
  // depend on a pass made after the selection changed.
  form_.ReDraw();
  if (isObjectLine(form_.model().line(line))) form_.buttonPanel().show();
  // The menu opens at the screen position after the selection, so it acts on the line that was
  // pressed.
  if (button == Qt::RightButton) form_.objectPopupMenu().popupAt(globalPosition);
}

void CanvasCommands::pickPressed(tPickType kind, QPoint p) {
  // With no object selected there is nothing to write to.
  if (!form_.objectEditor().ObjectIsSelected()) return;
  switch (kind) {
    case ptPoint: pickPoint(p); break;
    case ptPos: pickPosition(p); break;
    case ptLength: pickLength(p); break;
    default: break;
  }
}

void CanvasCommands::pickPoint(QPoint p) {
  const Walker& walker = form_.canvas().walker();
  // Only published points are searched; when none is near, the pick ends with no change.
  const int n = pointNear(walker.points(), walker.publishedPointCount(), p);
  if (n < 0) return;
  // A pass that stopped before the selected object recorded only points
  // that come before it.
  const bool drawn = walker.selected().line == form_.model().selectedLine();
  // The limit given to pointMayBeReferenced is the selected object's own first point when the pass
  // drew it. Otherwise it is the published count, since every recorded point then comes before the
  // object.
  const int firstPoint = drawn ? walker.selected().firstPoint : walker.publishedPointCount();
  if (!pointMayBeReferenced(n, firstPoint)) {
    ShowMessage(QString::fromUtf8(kLaterPointMessage));
    return;
  }
  PropertyFields& f = form_.objectEditor().fields();
  // A point reference replaces a coordinate position: X and Y are cleared and the mode set to
  // Point before Apply writes the fields.
  f.ePos->setText(QString::number(n));
  f.eX->clear();
  f.eY->clear();
  f.PositionCombo->setCurrentIndex(PositionItem::Point);
  form_.objectEditor().Apply();
}

void CanvasCommands::pickPosition(QPoint p) {
  // The press is converted with the current grid unit, so the fields hold grid coordinates rather
  // than canvas pixels.
  const QPoint at = gridPosition(p, form_.canvas().gridUnit());
  PropertyFields& f = form_.objectEditor().fields();
  f.eX->setText(QString::number(at.x()));
  f.eY->setText(QString::number(at.y()));
  // The mirror of pickPoint: the point reference is cleared and the mode set to XY.
  f.ePos->clear();
  f.PositionCombo->setCurrentIndex(PositionItem::XY);
  form_.objectEditor().Apply();
}

// Without the selected object's facts (a pass that stopped before it) the
// length is left as it is, as for an object without a direction.
void CanvasCommands::pickLength(QPoint p) {
  const SelectedObject& s = form_.canvas().walker().selected();
  if (s.line == form_.model().selectedLine()) {
    // Measured from the selected object's recorded start along its direction; when pickedLength
    // gives nothing, eLen keeps its text.
    const auto length = pickedLength(p, {s.x, s.y}, int(s.direction), form_.canvas().gridUnit());
    if (length) form_.objectEditor().fields().eLen->setText(QString::number(*length));
  }
  // Apply runs even when the length was left alone, so the panel's other fields are still written.
  form_.objectEditor().Apply();
}

void CanvasCommands::entered() {
  const ObjectListModel& model = form_.model();
  // The button panel appears only for a selected object line; the hint is shown on every entry.
  if (model.selectedLine() >= 0 && isObjectLine(model.line(model.selectedLine()))) form_.buttonPanel().show();
  form_.showHint(kCanvasHint);
}

// Each panel pick maps to a canvas pick kind; the canvas then hands the next press back through
// pickPressed.
void CanvasCommands::startPick(PanelPick pick) {
  switch (pick) {
    case PanelPick::Position: form_.canvas().PickPos(ptPos); break;
    case PanelPick::Point: form_.canvas().PickPos(ptPoint); break;
    case PanelPick::Length: form_.canvas().PickPos(ptLength); break;
  }
}
