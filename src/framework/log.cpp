#include "framework/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "framework/configuration.h"
#include "framework/date_text.h"
#include "framework/folders.h"
#include "framework/platform.h"
#include "framework/settings_store.h"
#include "framework/shell_open.h"
#include "framework/startup_trace.h"
#include "framework/text_codec.h"
#include "framework/text_files.h"

namespace {

struct LogState {
  std::optional<QStringList> lines;  // exists from start to end of the run
  bool on = false;
  bool verbose = false;
  QString fileName;
  TextEncoding encoding = TextEncoding::Windows1252;  // the log file's, kept when it is rewritten
};

LogState& state() {
  static LogState s;
  return s;
}

const QStringList kNoLines;

void loadLogFile() {
  QFile file(LogFileName());
  if (!file.open(QIODevice::ReadOnly)) return;
  *state().lines = splitTextLines(decodeText(file.readAll(), &state().encoding));
}

}  // namespace

void startLog() {
  state().lines = QStringList();
  state().on = ReadSettingBool(QStringLiteral("LogToFile"));
  if (frameworkReadOnly()) return;
  if (ReadSettingBool(QStringLiteral("ClearLogFileOnStartup"))) ClearLog();
  if (QFileInfo::exists(LogFileName())) loadLogFile();
}

void finishLog() {
  if (state().on && state().lines) {
    WriteLog(startupTrace());
    if (!frameworkReadOnly()) SaveLog();
  }
  state().lines.reset();
}

int WriteLog(const QString& text) {
  if (!state().on || !state().lines) return -1;
  state().lines->append(localeDateTimeText() + QLatin1Char(' ') + text);
  return 0;
}

void ClearLog() {
  const QString line = localeDateTimeText() + QStringLiteral(" LOGGFIL TØMT (TextFile.ClearLog).");
  state().lines = QStringList{line};
  state().encoding = TextEncoding::Windows1252;
  TextFile file;
  if (CreateText(file, LogFileName()) != 0) return;
  WriteTextLine(file, line);
  CloseText(file);
}

// A log file that cannot be written is not reported: the run's lines are
// lost, and the old file stays as it was.
void SaveLog() {
  if (!state().lines) return;
  const QByteArray bytes = encodeText(joinTextLines(*state().lines), state().encoding, &state().encoding);
  QSaveFile file(LogFileName());
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) file.cancelWriting();
}

QString LogFileName() {
  QString& name = state().fileName;
  if (name.isEmpty())
    name = GetFolder(QStringLiteral("log")) + QFileInfo(platform::programPath()).completeBaseName() +
           QLatin1StringView(".log");
  return name;
}

void ShowLog() {
  WriteLog(startupTrace());
  SaveLog();
  RecordRecentFile(QStringLiteral("log"), LogFileName());
  const QString viewer = platform::workingFolder() + QLatin1StringView("/kronoskop.exe");
  if (QFileInfo(viewer).isFile())
    ShellOpen(QDir::toNativeSeparators(viewer), QLatin1Char('"') + LogFileName() + QLatin1Char('"'), QString());
  else
    ShellOpen(LogFileName());
}

bool logSwitch() { return state().on; }
void setLogSwitch(bool on) { state().on = on; }
bool verboseLogging() { return state().verbose; }
void setVerboseLogging(bool on) { state().verbose = on; }

const QStringList& logLines() { return state().lines ? *state().lines : kNoLines; }

void resetLog() { state() = LogState(); }
