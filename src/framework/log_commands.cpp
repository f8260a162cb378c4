/*
 * Clears or shows the log as a whole, going through the text file routines, the recent-file list
 * and a viewer, which lie above the log module itself.
 */
#include "framework/log_commands.h"

#include <QDir>
#include <QFileInfo>

#include "framework/configuration.h"
#include "framework/date_text.h"
#include "framework/log.h"
#include "framework/platform.h"
#include "framework/shell_open.h"
#include "framework/startup_trace.h"
#include "framework/text_files.h"

void ClearLog() {
  const QString line = localeDateTimeText() + QStringLiteral(" LOGGFIL TØMT (TextFile.ClearLog).");
  // Memory is replaced first, so a later SaveLog writes the same single line even when re-creating
  // the file fails here.
  replaceLogLines({line});
  TextFile file;
  if (CreateText(file, LogFileName()) != 0) return;
  WriteTextLine(file, line);
  CloseText(file);
}

void ShowLog() {
  WriteLog(startupTrace());
  SaveLog();
  RecordRecentFile(QStringLiteral("log"), LogFileName());
  const QString viewer = platform::workingFolder() + QLatin1StringView("/kronoskop.exe");
  // The viewer is looked for in the working folder; the log file name is passed in quotes so a
  // path with spaces arrives as one argument.
  if (QFileInfo(viewer).isFile())
    ShellOpen(QDir::toNativeSeparators(viewer), QLatin1Char('"') + LogFileName() + QLatin1Char('"'), QString());
  else
    ShellOpen(LogFileName());
}
