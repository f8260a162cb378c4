// What is done to the log as a whole: clearing it and showing it to the
// user. These sit above the log itself, because they write through the text
// file routines (with their messages), record the file among the recent
// files of the configuration and open a viewer.
#pragma once

// Empties the log to one line saying it was cleared and re-creates the log
// file with that line, whatever the log switch says.
void ClearLog();

// Writes the trace, saves the log, records it as a recent file and opens it
// in the suite's log viewer or the system's program for it.
void ShowLog();
