/*
 * Runs menu actions looked up by caption, one after another, letting pending events run after each
 * so its effects settle before the next starts.
 */
#include "editor/menu_script.h"

#include <QAction>
#include <QApplication>

#include "editor/editor_menus.h"
#include "editor/pipe_draw_form.h"

QString runMenuItems(TPipeDrawForm& form, const QStringList& captions) {
  for (const QString& caption : captions) {
    QAction* action = form.menus().actionByCaption(caption);
    if (!action) return caption;
    action->trigger();
    QApplication::processEvents();
  }
  return {};
}
