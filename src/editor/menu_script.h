// Menu items run by caption, for driving the editor from a script or a test
// (RENNOGRAF_RUN_MENU: one caption a line, run once the window is up).
#pragma once

#include <QStringList>

class TPipeDrawForm;

// Runs the items in order; returns the first caption no item has (nothing
// after it runs), or the empty string.
QString runMenuItems(TPipeDrawForm& form, const QStringList& captions);
