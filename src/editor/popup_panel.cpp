/*
 * Qt::Popup gives the close on a press outside; this class adds the close on Escape and the
 * optional close when the mouse leaves.
 */
#include "editor/popup_panel.h"

#include <QKeyEvent>

PopupPanel::PopupPanel(const QString& name, bool closeOnLeave, QWidget* parent)
    : QWidget(parent, Qt::Popup), closeOnLeave_(closeOnLeave) {
  setObjectName(name);
  setAttribute(Qt::WA_NoMouseReplay);
}

void PopupPanel::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (closeOnLeave_) close();
}

void PopupPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) close();
  else QWidget::keyPressEvent(event);
}
