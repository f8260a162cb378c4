/*
 * Holds the run's log in a process-wide state. startLog creates the line list and loads the old
 * file, WriteLog appends while the list exists, and finishLog saves it and drops it. An empty
 * optional marks a log not yet started or already finished. The file's encoding is remembered on
 * load and reused on save.
 */
#include "framework/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "framework/date_text.h"
#include "framework/startup_trace.h"
#include "framework/text_codec.h"

namespace {

struct LogState {
  std::optional<QStringList> lines;  // exists from start to end of the run
  bool on = false;
  bool verbose = false;
  bool readOnly = false;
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
  // An unreadable file leaves the list empty, so the next save replaces the old file with only
  // this run's lines.
  if (!file.open(QIODevice::ReadOnly)) return;
  *state().lines = splitTextLines(decodeText(file.readAll(), &state().encoding));
}

bool writeLogFile(const QStringList& lines) {
  // The encoding used is stored back into the state, so later saves keep it.
  const QByteArray bytes = encodeText(joinTextLines(lines), state().encoding, &state().encoding);
  QSaveFile file(LogFileName());
  // QSaveFile writes to a temporary file, and commit replaces the log only when every byte was
  // written; otherwise cancelWriting keeps the old file.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  file.cancelWriting();
  return false;
}

}  // namespace

void startLog(const LogSetup& setup) {
  state().lines = QStringList();
  state().on = setup.on;
  state().readOnly = setup.readOnly;
  state().fileName = setup.fileName;
  // A read-only run does not load the file, and finishLog does not save it, so its log lives only
  // in memory.
  if (setup.readOnly) return;
  if (QFileInfo::exists(LogFileName())) loadLogFile();
}

void finishLog() {
  if (state().on && state().lines) {
    WriteLog(startupTrace());
    if (!state().readOnly) SaveLog();
  }
  // Dropped even when the switch is off, so WriteLog returns -1 once the run has ended.
  state().lines.reset();
}

int WriteLog(const QString& text) {
  if (!state().on || !state().lines) return -1;
  state().lines->append(localeDateTimeText() + QLatin1Char(' ') + text);
  return 0;
}

void replaceLogLines(const QStringList& lines) {
  state().lines = lines;
  // Back to Windows-1252, since the new lines do not come from the old file.
  state().encoding = TextEncoding::Windows1252;
}

// A log file that cannot be written is not reported: the run's lines are
// lost, and the old file stays as it was.
void SaveLog() {
  if (state().lines) writeLogFile(*state().lines);
}

QString LogFileName() { return state().fileName; }

bool logSwitch() { return state().on; }
void setLogSwitch(bool on) { state().on = on; }
bool verboseLogging() { return state().verbose; }
void setVerboseLogging(bool on) { state().verbose = on; }

const QStringList& logLines() { return state().lines ? *state().lines : kNoLines; }

void resetLog() { state() = LogState(); }
