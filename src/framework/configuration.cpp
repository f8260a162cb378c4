/*
 * Finds, opens and switches the program's settings file. It keeps bookkeeping keys in section
 * INI_SELF, resets a stored window frame that no longer fits, and writes first-run defaults and a
 * desktop shortcut for a new file. locateConfiguration is the entry point: it picks the folder,
 * opens the file through OpenConfiguration, and may then switch to a logon file through
 * SwitchConfiguration, which flushes and closes the current file first.
 */
#include "framework/configuration.h"

#include <QDir>
#include <QFileInfo>

#include "framework/date_text.h"
#include "framework/desktop_bounds.h"
#include "framework/folders.h"
#include "framework/ini_file.h"
#include "framework/log.h"
#include "framework/platform.h"
#include "framework/settings_store.h"
#include "framework/user_names.h"

namespace {

const QString kIniVersion = QStringLiteral("11.69/64");
const QString kBuild = QStringLiteral("3361");

// The seven bookkeeping keys under the prefix "CREATED_" or "MODIFIED_".
void writeBookkeeping(const QString& prefix, const QString& path, const QString& login) {
  const auto put = [&](const char* key, const QString& value) { WriteSetting(prefix + QLatin1StringView(key), value); };
  put("TIME", localeDateTimeText());
  put("NAME", path);
  put("PROGRAM", QDir::toNativeSeparators(platform::programPath()));
  put("USER", CurrentUserName());
  put("INIVERSION", kIniVersion);
  put("BUILD", kBuild);
  put("LOGIN", login);
}

// Hour, locale time separator, "00": with ':' as separator, "08" gives "08:00".
QString clockText(const char* hours) { return QLatin1StringView(hours) + TimeSeparator() + QLatin1StringView("00"); }

QString etcFolderOfAppData() { return platform::appData() + QLatin1StringView("/Ossora/etc/"); }

}  // namespace

void OpenConfiguration(const QString& path) {
  const QString login = loginDescription();
  // The new-file flag comes from the disk before loading; it later decides whether defaults and a
  // shortcut are written.
  if (!QFileInfo::exists(path)) setNewConfigurationFlag();
  loadSettingsFile(path);

  {
    ScopedSettingsSection section(QStringLiteral("INI_SELF"));
    // An empty MODIFIED_TIME marks a file without bookkeeping, so the CREATED_ keys are written
    // once, while the MODIFIED_ keys are rewritten on every open.
    if (ReadSetting(QStringLiteral("MODIFIED_TIME")).isEmpty())
      writeBookkeeping(QStringLiteral("CREATED_"), path, login);
    writeBookkeeping(QStringLiteral("MODIFIED_"), path, login);
  }

  // Runs after INI_SELF is left, so the frame keys are read outside that section.
  checkWindowFrame();
  if (newConfigurationFlag()) {
    writeFirstRunDefaults();
    // On abort the defaults are still written, but no shortcut is made.
    if (!abortFlag()) createDesktopShortcut();
  }
}

void SwitchConfiguration(const QString& fileName) {
  // Unsaved settings go to the old file before the path changes.
  FlushSettings();
  closeSettings();
  const QString path = QDir::toNativeSeparators(configurationFolder() + fileName);
  setConfigurationPath(path);
  OpenConfiguration(path);
}

void locateConfiguration() {
  const QString name = QLatin1StringView(kConfigurationFileName);
  const QString local = platform::workingFolder() + QLatin1Char('/') + name;
  // A configuration file in the working folder wins; otherwise the etc folder under the
  // application data is used.
  QString folder = QFileInfo(local).isFile() ? platform::workingFolder() : etcFolderOfAppData();
  // A missing folder falls back to the application-data folder, which is created unless read-only,
  // and the configuration counts as new.
  if (!QFileInfo(folder).isDir()) {
    folder = etcFolderOfAppData();
    if (!frameworkReadOnly()) QDir().mkpath(folder);
    setNewConfigurationFlag();
  }
  const QFileInfo file(QDir(folder).absoluteFilePath(name));
  const QString path = QDir::toNativeSeparators(QDir::cleanPath(file.absoluteFilePath()));
  setConfigurationPath(path);
  setConfigurationFolder(QFileInfo(path).absolutePath());
  OpenConfiguration(path);

  // The first file can redirect to LogonIniFile, or to the standard name when that key is empty,
  // both in the configuration folder.
  if (ReadSettingBool(QStringLiteral("UseLogonIniFile"))) {
    const QString logon = ReadSetting(QStringLiteral("LogonIniFile"));
    SwitchConfiguration(logon.isEmpty() ? name : logon);
  }
  SetFolder(QStringLiteral("etc"), configurationFolder());
}

// The new name goes first, then the stored names in order, skipping empty ones and repeats of it,
// up to kRecentFileCount. With a count of 3 and stored "a", "b", "c", recording "b" gives "b",
// "a", "c".
void RecordRecentFile(const QString& section, const QString& fileName) {
  ScopedSettingsSection scope(section);
  QStringList files = {fileName};
  for (int i = 1; i <= kRecentFileCount; ++i) {
    const QString f = ReadSetting(QStringLiteral("SISTEFIL%1").arg(i));
    if (!f.isEmpty() && f != fileName && files.size() < kRecentFileCount) files.append(f);
  }
  // Slots past the new list's length are removed, so no stale name stays.
  for (int i = 1; i <= kRecentFileCount; ++i) {
    const QString key = QStringLiteral("SISTEFIL%1").arg(i);
    if (i <= files.size())
      WriteSetting(key, files[i - 1]);
    else
      settingsFile().removeKey(section, key);
  }
}

void checkWindowFrame() {
  // Without any monitor (a program without a screen) there is nothing to check against.
  if (platform::screens().isEmpty()) return;
  const int left = ReadSettingInt(QStringLiteral("WinFrameLeft"));
  const int top = ReadSettingInt(QStringLiteral("WinFrameTop"));
  const int width = ReadSettingInt(QStringLiteral("WinFrameWidth"));
  const int height = ReadSettingInt(QStringLiteral("WinFrameHeight"));
  const QRect desktop = virtualDesktop();
  // Fits when at least 800 by 600 and placed so such a window stays on the virtual desktop; on
  // 1920 by 1080 at origin, left may be 0 to 1120 and top 0 to 480.
  const bool fits = height >= 600 && width >= 800 && top >= desktop.top() && left >= desktop.left() &&
                    top <= desktop.height() - 600 && left <= desktop.width() - 800;
  if (fits) return;
  const QRect work = primaryWorkArea();
  WriteSettingInt(QStringLiteral("WinFrameLeft"), 0);
  WriteSettingInt(QStringLiteral("WinFrameHeight"), work.height());
  WriteSettingInt(QStringLiteral("WinFrameTop"), 0);
  WriteSettingInt(QStringLiteral("WinFrameWidth"), work.width());
}

void writeFirstRunDefaults() {
  for (const char* key :
       {"SQL_SlowLine", "LoadDBGridValues", "DB_Version", "UseCloseMenu", "AutoDocumentInsertData",
        "AutoDocumentCreateTumb", "AutoDocumentConfirmOverwrite", "AutoDocument_PrivateEmail",
        "AutoDocument_UseDatePrefix", "AutoDocument_UsePicturePrefix"})
    WriteSettingBool(QLatin1StringView(key), true);
  for (const char* key : {"Skriver_ToppMarg", "Skriver_BunnMarg", "Skriver_VenstreMarg", "Skriver_HoyreMarg"})
    WriteSettingInt(QLatin1StringView(key), 10);
  WriteSettingBool(QStringLiteral("PrintOwnerInfo"), true);
  WriteSettingInt(QStringLiteral("Skriver_BrevSidenummer"), 1);
  for (const char* key : {"SumHourInOrder", "CheckHourInOrder", "CheckCostCenterInOrder", "ORP_ShowCalReg",
                          "ORP_ShowCal", "ORP_UseCalReg"})
    WriteSettingBool(QLatin1StringView(key), true);
  WriteSetting(QStringLiteral("FakturaDager"), QStringLiteral("10 dager"));
  WriteSetting(QStringLiteral("Arbeid_ArbeidstidStart"), clockText("08"));
  WriteSetting(QStringLiteral("Arbeid_ArbeidstidSlutt"), clockText("16"));
  WriteSettingInt(QStringLiteral("Arbeid_PauseLengd1"), 30);
  WriteSettingInt(QStringLiteral("Arbeid_PauseLengd2"), 30);
  WriteSetting(QStringLiteral("Arbeid_PauseTid1"), clockText("12"));
  WriteSetting(QStringLiteral("Arbeid_PauseTid2"), clockText("16"));
  WriteSettingBool(QStringLiteral("AutoCorrectHours"), true);
  WriteSettingBool(QStringLiteral("SynkRekursiv"), true);
  WriteSettingBool(QStringLiteral("DocumentShowOnlyNew"), false);
  WriteSettingBool(QStringLiteral("DocumentShowOnlyNew2"), true);
}

// Uses "Desktop" under the profile, else "Skrivebord"; a program file "draw.exe" gives
// "draw.exe.URL".
QString desktopShortcutPath() {
  const QString profile = platform::userProfile();
  const QString desktop = profile + QLatin1StringView("/Desktop");
  const QString folder = QFileInfo(desktop).isDir() ? desktop : profile + QLatin1StringView("/Skrivebord");
  return QDir::toNativeSeparators(folder + QLatin1Char('/') + QFileInfo(platform::programPath()).fileName() +
                                  QLatin1StringView(".URL"));
}

void createDesktopShortcut() {
  if (frameworkReadOnly()) return;
  const QString program = QDir::toNativeSeparators(platform::programPath());
  QString target = program;
  if (target.startsWith(u'/')) target.remove(0, 1);  // "file:///" already has the root's slash
  // An INI-style file with section InternetShortcut: the URL points at the program, which also
  // supplies the icon, at index 0.
  IniFile shortcut;
  const QString section = QStringLiteral("InternetShortcut");
  shortcut.setValue(section, QStringLiteral("URL"), QStringLiteral("file:///") + target);
  shortcut.setValue(section, QStringLiteral("IconIndex"), QStringLiteral("0"));
  shortcut.setValue(section, QStringLiteral("IconFile"), program);
  const QString path = desktopShortcutPath();
  QString error;
  // A failed save is only logged.
  if (!shortcut.save(path, &error))
    WriteLog(QStringLiteral("FEIL: Kan ikkje lage snarvegen %1 (%2)").arg(path, error));
}
