/*
 * Pushes Qt's wait cursor on construction and pops it on destruction, only when a GUI application
 * exists.
 */
#include "framework/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

ScopedWaitCursor::ScopedWaitCursor() : set_(qGuiApp != nullptr) {
  if (set_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

ScopedWaitCursor::~ScopedWaitCursor() {
  if (set_) QGuiApplication::restoreOverrideCursor();
}
