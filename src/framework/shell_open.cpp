/*
 * Sends every open through one replaceable launcher held at file scope, with a wait cursor shown
 * for the duration of the call. The system launch starts a program detached when parameters are
 * given, and otherwise hands the file or address to the desktop's default handler.
 */
#include "framework/shell_open.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "framework/wait_cursor.h"

namespace {

ShellLauncher launcher;

void systemLaunch(const QString& file, const QString& parameters, const QString& folder) {
  if (!parameters.isEmpty()) {
    // The parameter string is split as a command line, so a quoted argument stays whole.
    QProcess::startDetached(file, QProcess::splitCommand(parameters), folder);
    return;
  }
  // Text containing "://" is taken as an address; anything else, a path included, becomes a local
  // file URL.
  const bool address = file.contains(QLatin1StringView("://"));
  QDesktopServices::openUrl(address ? QUrl(file) : QUrl::fromLocalFile(file));
}

}  // namespace

void setShellLauncher(ShellLauncher l) { launcher = std::move(l); }

void ShellOpen(const QString& file, const QString& parameters, const QString& folder) {
  const ScopedWaitCursor cursor;
  if (launcher)
    launcher(file, parameters, folder);
  else
    systemLaunch(file, parameters, folder);
}

QString urlForOpening(const QString& address) {
  if (address.contains(QLatin1StringView("://")) || address.startsWith(QLatin1StringView("\\\\"))) return address;
  return QLatin1StringView("http://") + address;
}

void OpenUrl(const QString& address) { ShellOpen(urlForOpening(address)); }
