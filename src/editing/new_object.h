// "Nytt objekt": an empty object line the user then gives a type and applies.
#pragma once

#include <QStringList>

// The new line: an object without a type, which draws nothing and records
// no points until Apply writes its type.
extern const char* const kNewObjectLine;

// Where the new line goes: directly after the selected line when that is an
// object line, otherwise after the last line of the document.
int newObjectIndex(const QStringList& lines, int selected);
