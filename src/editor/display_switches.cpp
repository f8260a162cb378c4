#include "editor/display_switches.h"

#include <QCheckBox>
#include <QSlider>

#include "editor/button_panel.h"
#include "editor/canvas.h"
#include "editor/pipe_draw_form.h"

DisplaySwitches::DisplaySwitches(TPipeDrawForm& form) : QObject(&form), form_(form) {
  ButtonPanel& b = form.buttonPanel();
  // The list closing applies the text mode whether or not it was changed; a
  // choice made with the keys while the list is shut applies at once. A
  // choice with the mouse reports both, which make one repaint.
  connect(b.TextModeCombo, &CloseUpComboBox::closedUp, this, &DisplaySwitches::applySwitches);
  connect(b.TextModeCombo, &QComboBox::activated, this, &DisplaySwitches::applySwitches);
  connect(b.ShowPos, &QCheckBox::clicked, this, &DisplaySwitches::applySwitches);
  connect(b.ShowXY, &QCheckBox::clicked, this, &DisplaySwitches::applySwitches);
  connect(&form.canvas(), &DiagramCanvas::gridUnitChanged, b.TrackBar1, &QSlider::setValue);
}

void DisplaySwitches::applySwitches() {
  ButtonPanel& b = form_.buttonPanel();
  DrawingContext& ctx = form_.canvas().walker().ctx;
  ctx.textMode = b.TextModeCombo->currentIndex();
  ctx.showPos = b.ShowPos->isChecked();
  ctx.showXY = b.ShowXY->isChecked();
  form_.canvas().requestRedraw();
}
