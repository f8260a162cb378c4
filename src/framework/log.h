// The program's log: time-stamped lines held in memory for the whole run.
// At start the existing log file is loaded, every module adds its lines,
// and at the end the whole list is written back, so the file grows across
// runs until a run clears it. A run that ends abnormally leaves the file as
// it was at its start.
//
// The log is a leaf of the framework: it knows no settings and no folders.
// Start-up works out its set-up and hands it over; showing the log to the
// user lives above the configuration (log_commands.h).
#pragma once

#include <QString>
#include <QStringList>

struct LogSetup {
  QString fileName;           // the log file
  bool on = false;        // the log switch ("LogToFile")
  bool readOnly = false;  // a run that writes no files
};

// Start of the run: creates the in-memory log with the set-up and loads the
// lines of the log file.
void startLog(const LogSetup& setup);
// End of the run: when the switch is on, writes the start-up trace and saves
// the log; then releases the in-memory log.
void finishLog();

// Adds "date time text" and returns 0; returns -1 and adds nothing when the
// log switch is off or the log does not exist yet.
int WriteLog(const QString& text);
// The in-memory log becomes these lines, to be written as a new file.
void replaceLogLines(const QStringList& lines);
// Replaces the log file's content with the in-memory log.
void SaveLog();
// The log file of the run, as start-up set it.
QString LogFileName();

bool logSwitch();
void setLogSwitch(bool on);
// Whether modules should write their extra lines.
bool verboseLogging();
void setVerboseLogging(bool on);

const QStringList& logLines();
// Forgets the log and its file name, as at program start.
void resetLog();
