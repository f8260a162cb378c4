// The rules of the input line that hold whoever answers it (the real dialog,
// a script or a program without a user): which prompts are secret, what the
// field starts with, and what is remembered afterwards: the last input, its
// numeric flag, "LastInputStr" and the input history.
#pragma once

#include <QString>

#include "framework/message_seam.h"

// The default "BLANK" stands for an empty field.
inline constexpr const char* kBlankDefault = "BLANK";

// Prompts for passwords and card codes, whose answers are never remembered.
bool isSecretPrompt(const QString& prompt);
// Every character a digit, ",", "-" or "."; true for the empty text.
bool isNumericInput(const QString& text);

// What the field shows: an empty default of an ordinary prompt becomes the
// last confirmed input ("LastInputStr"), and "BLANK" an empty field.
QString inputDefault(const QString& prompt, const QString& defaultText);

// Remembers the answer and gives the result of the prompt: a confirmed
// ordinary answer becomes the last input, "LastInputStr" and the newest
// history entry; a cancel empties the last input. A secret prompt gives the
// field's text, confirmed or not; an ordinary one the last input.
QString finishInput(const QString& prompt, const InputAnswer& answer);

// The text of the last confirmed ordinary prompt (empty after a cancel).
QString lastInput();
bool lastInputIsNumeric();
void resetLastInput();
