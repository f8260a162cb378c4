// Pictures of the editor for documentation and tests: the window (or one of
// its windows) after the named menu items ran, saved as PNG.
#pragma once

#include "editing/editor_command_line.h"

class TPipeDrawForm;

// Runs the menu items, grabs the window and writes the picture; false (with
// a message on standard error) when an item or window is unknown or the
// file cannot be written.
bool takeScreenshot(TPipeDrawForm& form, const EditorCommandLine& commandLine);
