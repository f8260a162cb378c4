/*
 * Runs the framework's start and exit in a fixed order over state held by other units: the store,
 * the log, the user names and the trace. Start sets the read-only mode before anything reads it
 * and brackets the configuration lookup with trace marks. It then starts the log from settings
 * that configuration just gave, and only then may create folders. Exit writes back and closes the
 * configuration, opens it again to decide on temporary files, and finishes the log last.
 */
#include "framework/startup.h"

#include <QDir>
#include <QFileInfo>

#include "framework/basic_helpers.h"
#include "framework/configuration.h"
#include "framework/desktop_bounds.h"
#include "framework/folders.h"
#include "framework/log.h"
#include "framework/log_commands.h"
#include "framework/platform.h"
#include "framework/settings_store.h"
#include "framework/temporary_files.h"
#include "framework/user_names.h"

namespace {

// The first log lines of the run.
void logStart() {
  WriteLog(QStringLiteral("START: ") + QDir::toNativeSeparators(platform::programPath()));
  WriteLog(QStringLiteral("INIFIL: ") + configurationPath());
  WriteLog(QStringLiteral("BRUKER: ") + CurrentUserName());
  if (verboseLogging()) WriteLog(loginDescription());
}

void flushAndClose() {
  FlushSettings();
  closeSettings();
}

}  // namespace

CommandLineSwitches parseCommandLine(const QStringList& arguments) {
  CommandLineSwitches s;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1StringView("--debug")) s.debug = true;
    if (a == QLatin1StringView("-install")) s.install = true;
    // A "--user" at the end leaves the override empty; its value is not skipped, so "--user
    // --debug" also sets debug.
    if (a == QLatin1StringView("--user")) s.userOverride = i + 1 < arguments.size() ? arguments[i + 1] : QString();
  }
  return s;
}

namespace {

// The log's file and switches, read from the configuration just opened.
LogSetup logSetup() {
  LogSetup setup;
  // The log is named after the program file without its last extension: a program "draw.exe" logs
  // to "draw.log" in the log folder.
  setup.fileName = GetFolder(QStringLiteral("log")) + QFileInfo(platform::programPath()).completeBaseName() +
                   QLatin1StringView(".log");
  setup.on = ReadSettingBool(QStringLiteral("LogToFile"));
  setup.readOnly = frameworkReadOnly();
  return setup;
}

}  // namespace

void startFramework(const QStringList& arguments, RunMode mode) {
  initBasicHelpers();
  // Set first, so that everything below (log setup, log clearing, flushing) sees the read-only
  // mode.
  setFrameworkReadOnly(mode == RunMode::ReadOnly);

  appendStartupMark(QStringLiteral(" zq_reg_Start: "));
  updateDesktopBounds();
  const CommandLineSwitches switches = parseCommandLine(arguments);
  setUserOverride(switches.userOverride);
  locateConfiguration();
  appendStartupMark(QStringLiteral(" zq_reg_Stop: "));

  // The log starts after locateConfiguration because its file name and on switch come from the
  // configuration.
  startLog(logSetup());
  if (!frameworkReadOnly() && ReadSettingBool(QStringLiteral("ClearLogFileOnStartup"))) ClearLog();
  const bool forcedVerbose = switches.debug || switches.install;
  setVerboseLogging(forcedVerbose || ReadSettingBool(QStringLiteral("VerboseLogging")));
  logStart();

  // The tree needs the store and the log: it registers every folder and
  // logs every folder it creates.
  if (switches.install && mode == RunMode::Editor) InstallFolders();
}

void finishFramework() {
  if (!frameworkReadOnly()) {
    // Written to the store before the flush, so they reach the file.
    WriteSettingBool(QStringLiteral("TemperaryAutoLogon"), false);
    WriteSetting(QStringLiteral("LogonIniFile"), QStringLiteral("localhost.ini"));
    flushAndClose();
    // Opened again from the path just flushed, so the reads below see the file as it was just
    // saved.
    OpenConfiguration(configurationPath());
    if (ReadSettingBool(QStringLiteral("DeleteTemporaryFiles")) &&
        platform::programPath().contains(QLatin1StringView("Virka11")))
      DeleteTemporaryFiles(ReadSettingBool(QStringLiteral("DeleteSystemTemporaryFiles")));
    // With the abort flag set, the file is written only once, by the first flushAndClose.
    if (!abortFlag()) flushAndClose();
  }
  // The log is finished in every run mode and after everything else, so it holds the exit's own
  // lines.
  finishLog();
}

void resetFramework() {
  resetSettingsStore();
  resetLog();
  resetUserNames();
  resetStartupTrace();
}
