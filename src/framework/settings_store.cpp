/*
 * Holds the settings store as one function-local static state: the parsed file, its path and
 * folder, the current section and the run's flags. Key reads and writes act on the current section
 * of the memory copy. loadSettingsFile fills it and records whether the file could be read.
 * FlushSettings merges in what is on disk before saving, and does nothing when the run is
 * read-only, the file was unreadable, the path is empty or the file is read-only.
 * resetSettingsStore replaces the whole state with a fresh one.
 */
#include "framework/settings_store.h"

#include <QDir>

#include "framework/log.h"
#include "framework/platform.h"

namespace {

const QString kStandard = QStringLiteral("STANDARD");

struct StoreState {
  IniFile ini;
  QString path;
  QString folder;
  QString section = kStandard;
  bool unreadable = false;  // the file exists but could not be read
  bool newConfiguration = false;
  bool abort = false;
  bool readOnlyRun = false;
};

StoreState& state() {
  static StoreState s;
  return s;
}

// Accepts only text that toInt reads as a decimal whole number; empty text or "1.5" give nothing,
// so the typed readers fall back to their defaults.
std::optional<int> wholeNumber(const QString& text) {
  bool ok = false;
  const int n = text.toInt(&ok, 10);
  return ok ? std::optional<int>(n) : std::nullopt;
}

QString withTrailingSeparator(const QString& folder) {
  // An empty folder stays empty rather than becoming a lone separator; either separator counts as
  // trailing, so none is doubled.
  if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(QDir::separator())) return folder;
  return folder + QDir::separator();
}

}  // namespace

QString ReadSetting(const QString& key) {
  // Once the abort flag is set, string reads give empty text; the typed readers below read the
  // file directly and are not affected.
  if (state().abort) return {};
  return state().ini.value(state().section, key).value_or(QString());
}

void WriteSetting(const QString& key, const QString& value) { state().ini.setValue(state().section, key, value); }

bool ReadSettingBool(const QString& key, bool defaultValue) {
  // Example: "2" gives true, "0" gives false, "yes" gives the default.
  const auto n = wholeNumber(state().ini.value(state().section, key).value_or(QString()));
  return n ? *n != 0 : defaultValue;
}

void WriteSettingBool(const QString& key, bool value) {
  WriteSetting(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

int ReadSettingInt(const QString& key, int defaultValue) {
  return wholeNumber(state().ini.value(state().section, key).value_or(QString())).value_or(defaultValue);
}

void WriteSettingInt(const QString& key, int value) { WriteSetting(key, QString::number(value)); }

QString expandFolderVariables(const QString& path) {
  QString p = path;
  // Only the first occurrence of each marker is replaced; 9 and 13 are the lengths of "%APPDATA%"
  // and "%USERPROFILE%". Example: "%APPDATA%/a/%APPDATA%" keeps its second marker.
  const qsizetype a = p.indexOf(QLatin1StringView("%APPDATA%"));
  if (a >= 0) p.replace(a, 9, QDir::toNativeSeparators(platform::appData()));
  const qsizetype u = p.indexOf(QLatin1StringView("%USERPROFILE%"));
  if (u >= 0) p.replace(u, 13, QDir::toNativeSeparators(platform::userProfile()));
  return p;
}

QString ReadSettingPath(const QString& key) { return expandFolderVariables(ReadSetting(key)); }

void SetSettingsSection(const QString& section) { state().section = section; }
void ResetSettingsSection() { state().section = kStandard; }
QString currentSettingsSection() { return state().section; }

void loadSettingsFile(const QString& path) {
  QString error;
  // The unreadable flag set here is what later stops FlushSettings from overwriting the file with
  // an empty store.
  state().unreadable = !state().ini.load(path, &error);
  if (state().unreadable)
    WriteLog(QStringLiteral("FEIL: Kan ikkje lese innstillingsfila %1 (%2)").arg(QDir::toNativeSeparators(path), error));
}

void FlushSettings() {
  StoreState& s = state();
  // The file's read-only attribute is checked at each flush, not when the file is loaded.
  if (s.readOnlyRun || s.unreadable || s.path.isEmpty() || platform::isReadOnlyFile(s.path)) return;
  QString error;
  // Another program of the suite, or another running copy of this one, may
  // have written the file since this store read it.
  if (!s.ini.takeInChangesOnDisk(s.path, &error)) {
    WriteLog(QStringLiteral("FEIL: Kan ikkje lese innstillingsfila %1 (%2)").arg(QDir::toNativeSeparators(s.path), error));
    // When the merge fails nothing is saved, so the file on disk is not replaced by a copy without
    // the other writers' changes.
    return;
  }
  if (!s.ini.save(s.path, &error))
    WriteLog(QStringLiteral("FEIL: Kan ikkje lagre innstillingsfila %1 (%2)").arg(QDir::toNativeSeparators(s.path), error));
}

void closeSettings() {
  // Path, folder, section and flags stay as they were; only the content and the unreadable flag
  // are forgotten.
  state().ini.clear();
  state().unreadable = false;
}

QString configurationPath() { return state().path; }
QString configurationFolder() { return state().folder; }
void setConfigurationPath(const QString& path) { state().path = path; }
void setConfigurationFolder(const QString& folder) {
  state().folder = withTrailingSeparator(QDir::toNativeSeparators(folder));
}

bool newConfigurationFlag() { return state().newConfiguration; }
void setNewConfigurationFlag() { state().newConfiguration = true; }
bool abortFlag() { return state().abort; }
void setAbortFlag() { state().abort = true; }
bool frameworkReadOnly() { return state().readOnlyRun; }
void setFrameworkReadOnly(bool readOnly) { state().readOnlyRun = readOnly; }

IniFile& settingsFile() { return state().ini; }

// Assigning a fresh StoreState also returns the section to STANDARD.
void resetSettingsStore() { state() = StoreState(); }
