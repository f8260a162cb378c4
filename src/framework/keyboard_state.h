// Whether Ctrl or Shift is held down now, from the keyboard state (not from
// the last input event, so callers outside event handlers get the truth).
// The state can be replaced, so tests hold keys down without a keyboard.
#pragma once

#include <QtCore/qnamespace.h>
#include <functional>

bool CtrlDown();
bool ShiftDown();

using KeyboardState = std::function<Qt::KeyboardModifiers()>;
// Replaces where the held keys come from (an empty state restores the system's).
void setKeyboardState(KeyboardState state);
