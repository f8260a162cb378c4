#include "framework/keyboard_state.h"

#include <QGuiApplication>

namespace {

bool held(Qt::KeyboardModifier key) { return qGuiApp && (QGuiApplication::queryKeyboardModifiers() & key); }

}  // namespace

bool CtrlDown() { return held(Qt::ControlModifier); }
bool ShiftDown() { return held(Qt::ShiftModifier); }
