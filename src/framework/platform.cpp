/*
 * Answers questions about the system (environment, folders, user, screens) from the real system,
 * or from the fake's fields once installPlatformFake has been given one. Folder values pass
 * through folderValue, so they use forward slashes and carry no trailing slash. The fake is not
 * owned and is read on every call.
 */
#include "framework/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace {

const PlatformFake* fake = nullptr;

QString folderValue(const QString& path) {
  QString p = QDir::fromNativeSeparators(path);
  while (p.size() > 1 && p.endsWith(QLatin1Char('/')) && !p.endsWith(QLatin1StringView(":/"))) p.chop(1);
  return p;
}

// Gives the first variable, in the order given, that is set and non-empty, or the empty string
// when none is.
QString firstSet(std::initializer_list<const char*> names) {
  for (const char* n : names) {
    const QString v = platform::environment(QLatin1StringView(n));
    if (!v.isEmpty()) return v;
  }
  return {};
}

#ifdef Q_OS_WIN
std::optional<QString> registryValue(const QString& key, const QString& name) {
  QSettings reg(QStringLiteral("HKEY_LOCAL_MACHINE\\") + key, QSettings::NativeFormat);
  // A key that cannot be opened or holds no values gives nothing; an existing key without this
  // name gives the empty string.
  if (reg.status() != QSettings::NoError || reg.childKeys().isEmpty()) return std::nullopt;
  return reg.value(name).toString();
}
#endif

}  // namespace

void installPlatformFake(const PlatformFake* f) { fake = f; }

namespace platform {

bool isWindows() {
  if (fake) return fake->windows;
#ifdef Q_OS_WIN
  return true;
#else
  return false;
#endif
}

QString environment(const QString& name) {
  // With a fake, a variable missing from its map reads as empty.
  if (fake) return fake->environment.value(name);
  return qEnvironmentVariable(name.toLocal8Bit().constData());
}

// APPDATA is never empty: without the variable the per-user data folder of
// the system is used, so that nothing is ever created at the file system root.
QString appData() {
  QString v = environment(QStringLiteral("APPDATA"));
  if (v.isEmpty()) {
    if (isWindows()) {
      const QString profile = userProfile();
      if (!profile.isEmpty()) v = profile + QLatin1StringView("/AppData/Roaming");
    } else {
      v = environment(QStringLiteral("XDG_DATA_HOME"));
      const QString home = userProfile();
      if (v.isEmpty() && !home.isEmpty()) v = home + QLatin1StringView("/.local/share");
    }
  }
  // As a last resort the temporary folder stands in, and temp itself falls back to a system
  // default.
  if (v.isEmpty()) v = temp();
  return folderValue(v);
}

QString userProfile() {
  return folderValue(isWindows() ? environment(QStringLiteral("USERPROFILE")) : environment(QStringLiteral("HOME")));
}

QString temp() {
  const QString v = isWindows() ? firstSet({"TEMP", "TMP"}) : firstSet({"TMPDIR"});
  // Without the variables, Windows uses Qt's temporary path and other systems use /tmp.
  return folderValue(v.isEmpty() ? (isWindows() ? QDir::tempPath() : QStringLiteral("/tmp")) : v);
}

QString winDir() { return isWindows() ? folderValue(environment(QStringLiteral("WINDIR"))) : QString(); }

QString computerName() {
  const QString v = environment(QStringLiteral("COMPUTERNAME"));
  // The host name stands in for an unset COMPUTERNAME only outside Windows.
  return v.isEmpty() && !isWindows() ? QSysInfo::machineHostName() : v;
}

QString userDomain() { return environment(QStringLiteral("USERDOMAIN")); }

QString userName() { return isWindows() ? environment(QStringLiteral("USERNAME")) : firstSet({"USERNAME", "USER"}); }

std::optional<QString> logonUserName() {
  if (fake) return fake->logonUserName;
#ifdef Q_OS_WIN
  return registryValue(QStringLiteral("Network\\Logon"), QStringLiteral("Username"));
#else
  return std::nullopt;
#endif
}

std::optional<QString> spoolFolder() {
  if (fake) return fake->spoolFolder;
#ifdef Q_OS_WIN
  return registryValue(QStringLiteral("System\\CurrentControlSet\\Control\\Print\\Printers"),
                       QStringLiteral("DefaultSpoolDirectory"));
#else
  return std::nullopt;
#endif
}

QString programPath() {
  if (fake) return fake->programPath;
  // Empty before a QCoreApplication exists, since applicationFilePath needs one.
  return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QString workingFolder() { return fake ? fake->workingFolder : QDir::currentPath(); }

QList<ScreenArea> screens() {
  if (fake) return fake->screens;
  QList<ScreenArea> list;
  if (!qGuiApp) return list;
  // The primary screen comes first and the rest follow in Qt's order, so with a primary screen
  // index 0 is always that screen.
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) list.append({primary->geometry(), primary->availableGeometry()});
  for (QScreen* s : QGuiApplication::screens())
    if (s != primary) list.append({s->geometry(), s->availableGeometry()});
  return list;
}

bool isReadOnlyFile(const QString& path) {
  const QFileInfo info(path);
  // A missing file does not count as read-only; only the owner's write permission is checked.
  return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

}  // namespace platform
