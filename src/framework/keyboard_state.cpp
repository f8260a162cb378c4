/*
 * Answers CtrlDown and ShiftDown from a replaceable source, falling back to the system's modifier
 * state.
 */
#include "framework/keyboard_state.h"

#include <QGuiApplication>

namespace {

KeyboardState replaced;

Qt::KeyboardModifiers heldKeys() {
  if (replaced) return replaced();
  // Without a QGuiApplication there is no keyboard to ask, so no key counts as held.
  return qGuiApp ? QGuiApplication::queryKeyboardModifiers() : Qt::NoModifier;
}

}  // namespace

bool CtrlDown() { return heldKeys() & Qt::ControlModifier; }
bool ShiftDown() { return heldKeys() & Qt::ShiftModifier; }

void setKeyboardState(KeyboardState state) { replaced = std::move(state); }
