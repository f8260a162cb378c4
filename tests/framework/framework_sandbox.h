// A sandbox for the framework: a temporary folder holds APPDATA, the home
// folder, the working directory and the program's folder, the platform
// layer sees only this fake environment, messages are recorded instead of
// shown and nothing is launched. The real home folder is never touched.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "framework/keyboard_state.h"
#include "framework/message_seam.h"
#include "framework/platform.h"
#include "framework/settings_store.h"
#include "framework/shell_open.h"
#include "framework/startup.h"

class FrameworkSandbox {
 public:
  FrameworkSandbox() {
    for (const char* sub : {"appdata", "home", "work", "bin", "tmp"}) QDir(root.path()).mkpath(QLatin1StringView(sub));
    fake.environment = {{"APPDATA", path("appdata")}, {"HOME", path("home")},     {"USERPROFILE", path("home")},
                        {"TMPDIR", path("tmp")},      {"USERNAME", "kari"},       {"COMPUTERNAME", "MASKIN1"},
                        {"USERDOMAIN", "HEIM"}};
    fake.programPath = path("bin/rennograf");
    fake.workingFolder = path("work");
    fake.screens = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};
    resetFramework();
    installPlatformFake(&fake);
    previousHandler = setMessageHandler(&messages);
    setShellLauncher([this](const QString& file, const QString& parameters, const QString&) {
      launched.append(file + QLatin1Char('|') + parameters);
    });
  }

  ~FrameworkSandbox() {
    resetFramework();
    installPlatformFake(nullptr);
    setMessageHandler(previousHandler);
    setShellLauncher({});
    setKeyboardState({});
  }

  QString path(const QString& relative) const { return root.path() + QLatin1Char('/') + relative; }
  QString etcIni() const { return path("appdata/Ossora/etc/ossora.ini"); }

  // One whole program run: start-up, then exit.
  void run(const QStringList& arguments = {}, RunMode mode = RunMode::Editor) {
    resetFramework();
    startFramework(arguments, mode);
    finishFramework();
  }

  static QByteArray bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  static void write(const QString& file, const QByteArray& content) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }

  // The value a file on disk holds for the key, read as the program would.
  static QString iniValue(const QString& file, const QString& section, const QString& key) {
    IniFile ini;
    ini.load(file);
    return ini.value(section, key).value_or(QStringLiteral("<missing>"));
  }

  QTemporaryDir root;
  PlatformFake fake;
  ScriptedMessageHandler messages;
  QStringList launched;

 private:
  MessageHandler* previousHandler = nullptr;
};
