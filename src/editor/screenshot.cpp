/*
 * Drives the editor into the state described by an EditorCommandLine and saves a PNG picture of
 * it. takeScreenshot runs its steps in a fixed order: select a line, trigger menu actions by
 * caption, click buttons by object name, choose the window, redraw, then hover. Pending events are
 * processed after each step, so repaints and newly opened windows exist before the next step and
 * the grab. The first unknown action, button, window or point, or a file that cannot be written,
 * ends the run with a message on standard error; steps already run stay in effect.
 */
#include "editor/screenshot.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor/pipe_draw_form.h"

namespace {

bool fail(const QString& message) {
  QTextStream(stderr) << message << Qt::endl;
  return false;
}

QWidget* windowNamed(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) return w;
  return nullptr;
}

// The window with the pop-ups open over it (they are windows of their own,
// which a grab of the window leaves out).
QPixmap withPopups(QWidget& window) {
  QPixmap picture = window.grab();
  QPainter painter(&picture);
  // Pop-ups are placed by their offset from the window's top-left corner. For example, a window at
  // (100,50) and a pop-up at (300,200) on screen put the pop-up at (200,150) in the picture.
  const QPoint origin = window.mapToGlobal(QPoint(0, 0));
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() == Qt::Popup) painter.drawPixmap(w->mapToGlobal(QPoint(0, 0)) - origin, w->grab());
  return picture;
}

// The mouse moved onto a point of the drawing, the view scrolled to show it
// when it lies outside.
bool hoverOverPoint(DiagramCanvas& canvas, int point) {
  const Walker& walker = canvas.walker();
  // Indices at or past publishedPointCount are refused, as are negative ones.
  if (point < 0 || point >= walker.publishedPointCount())
    return fail(QStringLiteral("Finn ikkje punktet %1").arg(point));
  const QPoint at = walker.point(point);
  QWidget* view = canvas.viewport();
  if (!view->rect().contains(at - canvas.scrollPosition()))
    canvas.setScrollPosition(at - QPoint(view->width() / 2, view->height() / 2));
  const QPointF local = at - canvas.scrollPosition();
  QMouseEvent move(QEvent::MouseMove, local, view->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view, &move);
  // Lets the canvas handle the move before the picture is grabbed.
  QApplication::processEvents();
  return true;
}

}  // namespace

bool takeScreenshot(TPipeDrawForm& form, const EditorCommandLine& commandLine) {
  QApplication::processEvents();
  if (commandLine.selectLine >= 0) {
    form.model().setSelectedLine(commandLine.selectLine);
    QApplication::processEvents();
  }
  for (const QString& caption : commandLine.actionsBefore) {
    QAction* action = form.menus().actionByCaption(caption);
    if (!action) return fail(QStringLiteral("Finn ikkje menyvalet %1").arg(caption));
    action->trigger();
    QApplication::processEvents();
  }
  for (const QString& name : commandLine.clicksBefore) {
    auto* button = form.findChild<QAbstractButton*>(name);
    if (!button) return fail(QStringLiteral("Finn ikkje knappen %1").arg(name));
    button->click();
    QApplication::processEvents();
  }
  QWidget* target = &form;
  if (!commandLine.screenshotWindow.isEmpty()) {
    target = windowNamed(commandLine.screenshotWindow);
    if (!target) return fail(QStringLiteral("Finn ikkje vindauget %1").arg(commandLine.screenshotWindow));
    target->show();
    target->raise();
    QApplication::processEvents();
  }
  form.ReDraw();
  QApplication::processEvents();
  if (commandLine.hoverPoint >= 0 && !hoverOverPoint(form.canvas(), commandLine.hoverPoint)) return false;
  if (!withPopups(*target).save(commandLine.screenshot, "PNG"))
    return fail(QStringLiteral("Kan ikkje skrive fila %1").arg(commandLine.screenshot));
  return true;
}
