#include "editor/hint_line.h"

#include <QCheckBox>
#include <QEvent>
#include <QSlider>
#include <QToolButton>

#include "editor/button_panel.h"
#include "editor/canvas.h"
#include "editor/pipe_draw_form.h"

HintLine::HintLine(TPipeDrawForm& form) : QObject(&form), form_(form) {
  ButtonPanel& b = form.buttonPanel();
  // Every tool on the toolbar: object tools, block and navigation buttons,
  // reset and update; not those of pop-ups, which are windows of their own.
  for (QToolButton* tool : b.findChildren<QToolButton*>())
    if (tool->window() == &form) watch(tool);
  for (QWidget* control : std::initializer_list<QWidget*>{b.TextModeCombo, b.ShowPos, b.ShowXY, b.TrackBar1})
    watch(control);
}

void HintLine::watch(QWidget* control) { control->installEventFilter(this); }

QString HintLine::hintOf(QWidget* control) const {
  const ButtonPanel& b = form_.buttonPanel();
  if (control == b.ShowPos || control == b.ShowXY)
    return control->toolTip() + QLatin1Char(' ') + form_.canvas().walker().selected().info;
  return control->toolTip();
}

bool HintLine::eventFilter(QObject* watched, QEvent* event) {
  auto* control = static_cast<QWidget*>(watched);
  const bool slider = control == form_.buttonPanel().TrackBar1;
  if (event->type() == (slider ? QEvent::FocusIn : QEvent::Enter)) form_.showHint(hintOf(control));
  return false;
}
