// Opening files and addresses with the program the system associates with
// them, and starting programs with arguments. The launch itself can be
// replaced, so tests see what would be opened without starting anything.
#pragma once

#include <QString>
#include <functional>

// Opens the file (or address) with its default action. With parameters the
// file is started as a program with those arguments in the working folder
// (an empty folder keeps the current one).
void ShellOpen(const QString& file, const QString& parameters = {}, const QString& folder = {});

// An address without "://" that does not start with two backslashes gets
// "http://" in front; then ShellOpen.
void OpenUrl(const QString& address);
QString urlForOpening(const QString& address);

using ShellLauncher = std::function<void(const QString& file, const QString& parameters, const QString& folder)>;
// Replaces the launch (an empty launcher restores the system's).
void setShellLauncher(ShellLauncher launcher);
