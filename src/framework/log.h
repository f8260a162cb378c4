// The program's log: time-stamped lines held in memory for the whole run.
// At start the existing log file is loaded, every module adds its lines,
// and at the end the whole list is written back, so the file grows across
// runs until a run clears it. A run that ends abnormally leaves the file as
// it was at its start.
#pragma once

#include <QString>
#include <QStringList>

// Start of the run: creates the in-memory log, sets the log switch from
// "LogToFile", clears the log when "ClearLogFileOnStartup" is set, and loads
// the lines of the log file.
void startLog();
// End of the run: when the switch is on, writes the start-up trace and saves
// the log; then releases the in-memory log.
void finishLog();

// Adds "date time text" and returns 0; returns -1 and adds nothing when the
// log switch is off or the log does not exist yet.
int WriteLog(const QString& text);
// Empties the log to one line saying it was cleared and re-creates the log
// file with that line, whatever the log switch says.
void ClearLog();
// Replaces the log file's content with the in-memory log.
void SaveLog();
// The log folder + the program's file name with the extension ".log";
// computed once per run.
QString LogFileName();
// Writes the trace, saves the log, records it as a recent file and opens it
// in the suite's log viewer or the system's program for it.
void ShowLog();

bool logSwitch();
void setLogSwitch(bool on);
// Whether modules should write their extra lines.
bool verboseLogging();
void setVerboseLogging(bool on);

const QStringList& logLines();
// Forgets the log and its file name, as at program start.
void resetLog();
