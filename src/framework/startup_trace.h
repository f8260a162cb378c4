// The start-up trace: one line that records when each framework unit began
// and ended its initialisation. It is written to the log at exit, so a slow
// start can be read from the log afterwards.
#pragma once

#include <QString>

// "LOGSTRING: " followed by the marks appended so far.
const QString& startupTrace();
// Appends the mark and the current date and time.
void appendStartupMark(const QString& mark);
void resetStartupTrace();
