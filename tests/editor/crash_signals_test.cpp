/*
 * Checks two crash paths: a termination signal is only recorded by its handler and delivered later
 * as a Qt signal from the event loop, and a fault after a snapshot has been published still writes
 * that snapshot to disk.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

#include "editing/crash_snapshot.h"
#include "editor/crash_signals.h"
#include "support/file_bytes.h"

TEST(CrashSignals, TerminationArrivesThroughTheEventLoop) {
  TerminationSignals termination;
  QList<int> received;
  QObject::connect(&termination, &TerminationSignals::received, [&](int s) { received.append(s); });
  ::raise(SIGTERM);
  ::raise(SIGHUP);
  // Right after raise the slot has not run, so delivery cannot have happened inside the signal
  // handler itself.
  EXPECT_TRUE(received.isEmpty()) << "nothing runs inside the handler";
  // Pumps events in 50 ms slices until both signals arrive or 10 seconds pass.
  for (QDeadlineTimer deadline(10000); received.size() < 2 && !deadline.hasExpired();)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(received, QList<int>({SIGTERM, SIGHUP}));
}

TEST(CrashSignals, FaultWritesThePublishedSnapshot) {
  // The child is a fork, so it writes into this test's folder.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "fast");
  QTemporaryDir dir;
  // The freshly made temporary folder has no such subfolder, so this first target cannot be
  // written and the copy beside it must receive the bytes.
  const QString blocked = dir.filePath(QStringLiteral("finst-ikkje/a.tubx~"));
  const QString copy = dir.filePath(QStringLiteral("a.tubx~"));
  DiagramText text;
  text.lines = QStringList({QStringLiteral("OBJECT BEGIN;TYPE:PIPE;TEXT:R\u00f8yr;OBJECT END;"), QStringLiteral("x")});
  EXPECT_EXIT(
      {
        installFaultSnapshotHandlers();
        publishCrashSnapshot(makeCrashSnapshot({blocked, copy}, text));
        std::abort();
      },
      testing::KilledBySignal(SIGABRT), "");
  // Restores the style so later death tests keep the configured one.
  GTEST_FLAG_SET(death_test_style, style);
  // Lines are joined and ended by CRLF, and the ø is written as the single byte 0xF8.
  EXPECT_EQ(readBytes(copy), QByteArray("OBJECT BEGIN;TYPE:PIPE;TEXT:R\xF8yr;OBJECT END;\r\nx\r\n"));
  EXPECT_FALSE(QFile::exists(copy + ".part"));
}
