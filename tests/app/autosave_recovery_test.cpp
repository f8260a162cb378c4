#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

#include "support/file_bytes.h"

namespace {

// The editor as a user starts it, on the offscreen platform, with its own
// home, configuration and temporary folders so nothing of the real user's
// is read or written.
class EditorProcess {
 public:
  EditorProcess(const QTemporaryDir& home, const QString& diagram, const QString& answers, const QString& menuItems) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("APPDATA"));
    for (auto [name, sub] : {std::pair{"HOME", ""}, std::pair{"XDG_CONFIG_HOME", "/config"},
                             std::pair{"XDG_DATA_HOME", "/data"}, std::pair{"XDG_CACHE_HOME", "/cache"},
                             std::pair{"XDG_RUNTIME_DIR", "/run"}, std::pair{"TMPDIR", "/tmp"}}) {
      const QString path = home.path() + QLatin1StringView(sub);
      QDir().mkpath(path);
      env.insert(QLatin1StringView(name), path);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("RENNOGRAF_AUTOSAVE_SECONDS"), QStringLiteral("1"));
    env.insert(QStringLiteral("RENNOGRAF_ANSWERS"), answers);
    env.insert(QStringLiteral("RENNOGRAF_RUN_MENU"), menuItems);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path());
    process.start(QStringLiteral(RENNOGRAF_EDITOR_BIN), {diagram});
  }

  // Waits, while the editor runs, until the condition holds.
  bool waitFor(const std::function<bool()>& condition) {
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired();) {
      if (condition()) return true;
      if (process.state() == QProcess::NotRunning) return false;
      process.waitForFinished(100);
    }
    return false;
  }

  // SIGTERM; the exit status the editor ends with.
  int terminate() {
    process.terminate();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return -1;
    return process.exitCode();
  }

  QString errors() { return QString::fromUtf8(process.readAllStandardError()); }

  QProcess process;
};

QByteArray afterHead(const QByteArray& file) { return file.mid(file.indexOf("PRINTSETTINGS END;")); }

}  // namespace

TEST(AutosaveRecovery, KilledEditorOffersItsCopyAtTheNextStartAndRestoresEveryLine) {
  QTemporaryDir home;
  const QString diagram = home.filePath(QStringLiteral("pumpestasjon.tubx"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(RENNOGRAF_SOURCE_DIR "/examples/pumpestasjon.tubx"), diagram));
  const QByteArray original = readBytes(diagram);
  const QString copy = diagram + QStringLiteral("~");

  // A change, then the copy on the short timer, then the end from outside.
  EditorProcess first(home, diagram, {}, QStringLiteral("Roter med klokka (til h\u00f8gre)"));
  ASSERT_TRUE(first.waitFor([&] { return QFile::exists(copy); })) << first.errors().toStdString();
  EXPECT_EQ(first.terminate(), 128 + SIGTERM) << "the signal ends the editor through its event loop";
  const QByteArray modified = readBytes(copy);
  ASSERT_NE(afterHead(modified), afterHead(original));
  ASSERT_EQ(readBytes(diagram), original) << "the file itself is untouched";

  // The next start asks, restores on yes, and the save writes the real file.
  EditorProcess second(home, diagram, QStringLiteral("ja"), QStringLiteral("Lagre"));
  ASSERT_TRUE(second.waitFor([&] { return !QFile::exists(copy); })) << second.errors().toStdString();
  EXPECT_EQ(second.terminate(), 128 + SIGTERM);
  EXPECT_TRUE(second.errors().contains(
      QStringLiteral("Det finst ein nyare autolagra kopi av pumpestasjon.tubx. Vil du hente han inn? ja")));
  EXPECT_EQ(afterHead(readBytes(diagram)), afterHead(modified));
  EXPECT_FALSE(QFile::exists(copy));
}
