/*
 * Runs a program, waiting up to a minute, and returns its exit code and both of its outputs;
 * writeTestFile returns the path whether or not the write worked.
 */
#include "support/program_run.h"

#include <QFile>
#include <QProcess>

ProgramRun runProgram(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

ProgramRun render(const QStringList& args) { return runProgram(QStringLiteral(RENNOGRAF_RENDER_BIN), args); }

QString writeTestFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
  const QString path = dir.filePath(name);
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(content);
  return path;
}
