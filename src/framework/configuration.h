// The configuration file "ossora.ini": where it is found, how it is opened
// with its bookkeeping, and the first-run work for a new file. The file is
// shared by all programs of the suite; this program writes the suite's
// bookkeeping and first-run defaults and otherwise only its own keys.
#pragma once

#include <QString>

inline constexpr const char* kConfigurationFileName = "ossora.ini";

// Finds "ossora.ini" (the working directory wins over APPDATA/Ossora/etc),
// creates the folder of a first run, opens the file, follows
// "UseLogonIniFile" and registers the configuration folder as "etc".
void locateConfiguration();

// Loads the file into the store and writes the INI_SELF bookkeeping, checks
// the window frame, and on a new configuration writes the first-run
// defaults and the desktop shortcut.
void OpenConfiguration(const QString& path);
// Flushes and closes the store and opens the file of that name in the
// configuration folder.
void SwitchConfiguration(const QString& fileName);

// Puts the file name first in the list "SISTEFIL1", "SISTEFIL2", ... of the
// section, without repeating it; the current section is kept.
void RecordRecentFile(const QString& section, const QString& fileName);
inline constexpr int kRecentFileCount = 10;

// The four "WinFrame" keys of "STANDARD" are kept when the frame is at least
// 800 by 600 and starts on the virtual desktop; otherwise they become the
// work area of the primary monitor at 0, 0.
void checkWindowFrame();
void writeFirstRunDefaults();
// USERPROFILE/Desktop (or Skrivebord) + program file name + ".URL".
QString desktopShortcutPath();
void createDesktopShortcut();
