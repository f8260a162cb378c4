// The input history of the input line: 21 keys "InputStr0" to "InputStr20"
// of the current section, number 0 the newest.
#pragma once

#include <QStringList>

inline constexpr int kInputHistorySize = 21;

// The non-empty values from number 0 to number 20.
QStringList readInputHistory();
// Puts the text under number 0 and moves the others one number up (the
// oldest falls off); an empty text or one already stored changes nothing.
void addToInputHistory(const QString& text);
