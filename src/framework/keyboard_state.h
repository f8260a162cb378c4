// Whether Ctrl or Shift is held down now, from the keyboard state (not from
// the last input event, so callers outside event handlers get the truth).
#pragma once

bool CtrlDown();
bool ShiftDown();
