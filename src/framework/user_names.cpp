/*
 * Fixes the user name on first use: the command-line override, else the logon name, else
 * "anonymous", cached until resetUserNames.
 */
#include "framework/user_names.h"

#include <optional>

#include "framework/platform.h"

namespace {

QString userOverride;
std::optional<QString> currentName;

}  // namespace

void setUserOverride(const QString& name) { userOverride = name; }

QString CurrentUserName() {
  if (!currentName) {
    // An override set after the first call has no effect until resetUserNames clears the cache.
    QString name = userOverride.isEmpty() ? LogonUserName() : userOverride;
    currentName = name.isEmpty() ? QStringLiteral("anonymous") : name;
  }
  return *currentName;
}

QString LogonUserName() { return platform::logonUserName().value_or(platform::userName()); }

QString loginDescription() {
  return QStringLiteral("LOGIN: ") + LogonUserName() + QStringLiteral("  node: ") + platform::computerName() +
         QLatin1Char('.') + platform::userDomain();
}

void resetUserNames() {
  userOverride.clear();
  currentName.reset();
}
