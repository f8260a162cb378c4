/*
 * Deletes temporary files by walking folders recursively. cleanFolder checks the path and reads
 * the keep rules from the settings. walk visits every entry, deletes the files that mayDelete
 * allows and removes subfolders left empty. deleteFile clears the read-only bit before removing
 * and logs what fails. DeleteTemporaryFiles picks the folders: old program files, the framework's
 * tmp folder and, on Windows with the switch, the system temp, Windows temp and spool folders,
 * each only when its name contains an expected word.
 */
#include "framework/temporary_files.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "framework/file_types.h"
#include "framework/folders.h"
#include "framework/log.h"
#include "framework/platform.h"
#include "framework/settings_store.h"
#include "framework/wait_cursor.h"

namespace {

struct KeepRules {
  bool pictures = false;
  bool workFiles = false;
  bool webData = false;  // walk the browser control's cache folder too
};

bool mayDelete(const QString& fileName, const KeepRules& rules) {
  const FileClasses c = FileExtensionClass(fileName);
  // Pictures and drawing or office files are kept only under their own rules; every other class is
  // deleted.
  if (c.picture && rules.pictures) return false;
  if (rules.workFiles && (c.drawing || c.office)) return false;
  return true;
}

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

void deleteFile(const QFileInfo& info) {
  const QString path = info.absoluteFilePath();
  // A file without owner write permission is made writable first so that remove can delete it; a
  // link's permissions are left alone.
  if (!info.isSymLink() && !(info.permissions() & QFileDevice::WriteOwner))
    QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
  std::error_code error;
  if (std::filesystem::remove(fsPath(path), error) && !error) return;
  // remove returns false with no error when the file is already gone; this still gives the log a
  // code.
  if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
  WriteLog(QStringLiteral("ERROR: Can not delete ") + QDir::toNativeSeparators(path) + QLatin1Char(' ') +
           QString::number(error.value()));
}

// A link to a folder is removed as a link, never followed, so the walk
// cannot reach outside the folder it was given.
void walk(const QString& folder, const KeepRules& rules) {
  const QFileInfoList entries =
      QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    if (entry.isDir() && !entry.isSymLink()) {
      // The browser control's cache folder is skipped unless DeleteWEBdata is set.
      if (!rules.webData && entry.fileName().compare(QLatin1StringView("bds.exe.WebView2"), Qt::CaseInsensitive) == 0)
        continue;
      walk(entry.absoluteFilePath(), rules);
      QDir().rmdir(entry.absoluteFilePath());  // only succeeds when it is empty now
    } else if (mayDelete(entry.fileName(), rules)) {
      deleteFile(entry);
    }
  }
}

bool longerThanAndContains(const QString& path, int length, QLatin1StringView word) {
  // The word test ignores case through toUpper. Example: "C:/TMP" has 6 characters, more than 3,
  // and contains "TMP", so it passes.
  return path.size() > length && path.toUpper().contains(word);
}

QString withTrailingSeparator(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

}  // namespace

void cleanFolder(const QString& folder) {
  if (folder.isEmpty()) return;
  const QString path = withTrailingSeparator(folder);
  // Paths of six characters or fewer are never cleaned; "/tmp/" has five.
  if (path.size() <= 6 || !QFileInfo(path).isDir()) return;
  const KeepRules rules{ReadSettingBool(QStringLiteral("PreserveTemporaryPictures")),
                        ReadSettingBool(QStringLiteral("PreserveWorkFiles")),
                        ReadSettingBool(QStringLiteral("DeleteWEBdata"))};
  const ScopedWaitCursor cursor;
  walk(path, rules);
}

void DeleteTemporaryFiles(bool systemFolders) {
  // Removes "Virka6.exe" through "Virka10.exe" from the working folder when present.
  for (int n = 6; n <= 10; ++n) {
    const QString old = platform::workingFolder() + QStringLiteral("/Virka%1.exe").arg(n);
    if (QFileInfo(old).isFile()) QFile::remove(old);
  }
  const QString tmp = GetFolder(QStringLiteral("tmp"));
  if (longerThanAndContains(tmp, 3, QLatin1StringView("TMP"))) cleanFolder(tmp);

  // The system's own temporary and spool folders exist as such only on
  // Windows; elsewhere these names could point at folders of other programs.
  if (!systemFolders || !platform::isWindows()) return;
  const QString temp = withTrailingSeparator(platform::temp());
  if (longerThanAndContains(temp, 3, QLatin1StringView("TEMP"))) {
    cleanFolder(temp);
    if (!platform::winDir().isEmpty()) cleanFolder(platform::winDir() + QLatin1StringView("/temp/"));
  }
  const QString spool = platform::spoolFolder().value_or(QString());
  // A missing registry value gives empty text, which does not contain "SPOOL", so nothing is
  // cleaned.
  if (spool.toUpper().contains(QLatin1StringView("SPOOL"))) cleanFolder(spool);
}
