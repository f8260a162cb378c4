// The settings store: the configuration file held in memory, with a current
// section that the key operations act on. A module that needs another
// section switches to it through a ScopedSettingsSection, which puts the
// previous section back on every way out; everywhere else the current
// section is "STANDARD".
//
// Reads and writes act on the memory copy; FlushSettings writes it back.
// One store per process, used on the user-interface thread only.
#pragma once

#include <QString>

#include "framework/ini_file.h"

QString ReadSetting(const QString& key);
void WriteSetting(const QString& key, const QString& value);
// A whole number other than 0 is true, 0 is false; anything else gives the default.
bool ReadSettingBool(const QString& key, bool defaultValue = false);
void WriteSettingBool(const QString& key, bool value);
// The stored whole number, or the default when missing or not a number.
int ReadSettingInt(const QString& key, int defaultValue = 0);
void WriteSettingInt(const QString& key, int value);
// ReadSetting with the first "%APPDATA%" and then the first "%USERPROFILE%"
// replaced by those folders.
QString ReadSettingPath(const QString& key);
// "%APPDATA%" and "%USERPROFILE%" replaced as ReadSettingPath does.
QString expandFolderVariables(const QString& path);

void SetSettingsSection(const QString& section);
void ResetSettingsSection();
QString currentSettingsSection();

// Makes `section` current for its lifetime and restores the section that was
// current before, however the scope is left.
class ScopedSettingsSection {
 public:
  explicit ScopedSettingsSection(const QString& section) : previous_(currentSettingsSection()) {
    SetSettingsSection(section);
  }
  ~ScopedSettingsSection() { SetSettingsSection(previous_); }
  ScopedSettingsSection(const ScopedSettingsSection&) = delete;
  ScopedSettingsSection& operator=(const ScopedSettingsSection&) = delete;

 private:
  QString previous_;
};

// Loads the file into the store (an absent file gives an empty store).
// A file that exists but cannot be read is never written back, so that its
// content cannot be replaced by an empty store.
void loadSettingsFile(const QString& path);
// Writes the store to the configuration path unless the file is read-only,
// the run is read-only or the file could not be read (when it was loaded,
// or now). What another program wrote to the file since it was read is
// kept, with this program's own writes on top. A failed write keeps the
// old file and is logged.
void FlushSettings();
// Empties the store (the configuration path stays).
void closeSettings();

QString configurationPath();
// The folder of the configuration file with a trailing separator.
QString configurationFolder();
void setConfigurationPath(const QString& path);
void setConfigurationFolder(const QString& folder);

// Set when the configuration folder or file did not exist when opened; it
// stays set for the rest of the run.
bool newConfigurationFlag();
void setNewConfigurationFlag();
// Set by windows that end the program early: string reads give "", the exit
// writes the file only once, and no desktop shortcut is made.
bool abortFlag();
void setAbortFlag();

// A read-only run (the headless renderer) reads the configuration but writes
// no file of the framework: no configuration, folders, shortcut or log.
bool frameworkReadOnly();
void setFrameworkReadOnly(bool readOnly);

// The store itself, for bookkeeping and tests.
IniFile& settingsFile();

// Forgets the store and every flag, as at program start.
void resetSettingsStore();
