/*
 * Fills in two environment variables Qt reads, each only when unset, before any application object
 * exists.
 */
#include "app/headless_environment.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

void prepareHeadlessEnvironment() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    // The user id in the folder name keeps users of one temp folder apart.
    const QString dir = QDir::tempPath() + QStringLiteral("/rennograf-runtime-") + QString::number(getuid());
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
  }
}
