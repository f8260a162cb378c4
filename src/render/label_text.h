// What an object's label says in each text mode, and where along the object
// it moves: pure rules over the prepared object, without any drawing.
#pragma once

#include <QString>
#include <QStringList>

struct TPipeObject;

// Names of the nine text modes, in the order of the editor's list.
QStringList textModeNames();

// The label of the current object for the text mode; obj.text is still the
// raw TEXT and obj.typeNumber is set.
QString labelText(int textMode, const TPipeObject& obj, int gridUnit);

// Shift along the travel direction from TEXTPOS-L: (value - 4) * (LEN / 8).
int labelShift(const TPipeObject& obj);
