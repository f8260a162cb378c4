/*
 * Maps folder names to paths stored under "<name>_folder" in section FOLDERS, and falls back to
 * defaults under the data folder, which it creates as needed. GetFolder and SetFolder go through
 * ScopedSettingsSection, so the caller's current section is kept. makeFolder skips creation when
 * frameworkReadOnly reports a run that writes nothing. InstallFolders and mkdirsafe create folders
 * without that check, and InstallFolders registers each folder of the tree.
 */
#include "framework/folders.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "framework/log.h"
#include "framework/platform.h"
#include "framework/settings_store.h"

namespace {

// A folder name's levels joined by "/"; Qt turns that into the system's form.
QString relativePath(const QString& name) {
  QString p = name;
  // Example: "data\tfm" becomes "data/tfm".
  p.replace(u'\\', u'/');
  return p;
}

QString withTrailingSeparator(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  // An empty path stays empty instead of becoming a bare separator.
  if (native.isEmpty() || native.endsWith(QDir::separator())) return native;
  return native + QDir::separator();
}

// Creates the folder with its parents, unless the run writes nothing.
void makeFolder(const QString& path) {
  if (!frameworkReadOnly()) QDir().mkpath(path);
}

QString defaultFolder(const QString& name) {
  const QString data = dataFolder();
  makeFolder(data);
  // The name "tmp\tumb" is matched without regard to case and built from APPDATA directly.
  if (name.compare(QLatin1StringView("tmp\\tumb"), Qt::CaseInsensitive) == 0)
    return withTrailingSeparator(platform::appData() + QLatin1StringView("/Ossora/tmp/tumb"));
  return withTrailingSeparator(data + relativePath(name));
}

const QString kFolders = QStringLiteral("FOLDERS");

QString folderKey(const QString& name) { return name + QLatin1StringView("_folder"); }

}  // namespace

QString dataFolder() { return withTrailingSeparator(platform::appData() + QLatin1StringView("/Ossora")); }

QString GetFolder(const QString& name) {
  QString path;
  {
    ScopedSettingsSection section(kFolders);
    path = ReadSettingPath(folderKey(name));
    // A registered path that is no longer a folder is replaced by the default, which is created
    // and written back, so a removed folder comes back.
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
      path = defaultFolder(name);
      makeFolder(path);
      WriteSetting(folderKey(name), path);
    }
    path = withTrailingSeparator(path);
    // This flush runs on every call, even when nothing was written.
    FlushSettings();
  }
  return path;
}

void SetFolder(const QString& name, const QString& path) {
  ScopedSettingsSection section(kFolders);
  WriteSetting(folderKey(name), withTrailingSeparator(path));
}

int mkdirsafe(const QString& path) {
  const std::filesystem::path p(QDir::toNativeSeparators(path).toStdU16String());
  std::error_code error;
  // An existing path, folder or file, is reported as file_exists instead of being accepted. Only
  // the last level is created, so a missing parent makes the call fail.
  if (std::filesystem::exists(p, error))
    error = std::make_error_code(std::errc::file_exists);
  else
    std::filesystem::create_directory(p, error);
  if (!error) {
    WriteLog(QStringLiteral("Oppretter mappen ") + path);
    return 0;
  }
  WriteLog(QStringLiteral("FEIL: [mkdirsafe:%1] kan ikke opprette mappen %2").arg(error.value()).arg(path));
  return error.value();
}

const QStringList& installFolderNames() {
  static const QStringList names = {
      "archive", "backup",     "data",       "data\\hexpoint", "data\\pcalc",        "data\\ff2",
      "data\\docs", "data\\tfm", "etc",       "export",          "export\\xml",        "export\\pdf",
      "export\\csv", "export\\html", "export\\html\\varer", "import", "images",       "spool",
      "tmp",     "xml",        "log",        "maler",           "maler\\docs",        "maler\\ff2"};
  return names;
}

void InstallFolders() {
  const QString programFolder = QFileInfo(platform::programPath()).absolutePath();
  // "doc" is the "doc" folder beside the program's folder; it is registered but not created.
  SetFolder(QStringLiteral("doc"), QDir::cleanPath(programFolder + QLatin1StringView("/../doc")));
  const QString data = dataFolder();
  QDir().mkpath(data);
  for (const QString& name : installFolderNames()) {
    // Parents come first in the list, so each single-level mkdirsafe finds its parent. A folder
    // that already exists is logged as an error but still registered.
    const QString path = QDir::toNativeSeparators(data + relativePath(name));
    mkdirsafe(path);
    SetFolder(name, path);
  }
}

QString LogoFile() {
  const QString local = platform::workingFolder() + QLatin1StringView("/logo.jpg");
  // The working folder's logo wins over the one of "etc".
  if (QFileInfo::exists(local)) return QDir::toNativeSeparators(local);
  return GetFolder(QStringLiteral("etc")) + QLatin1StringView("logo.jpg");
}
