/*
 * Starts a program with QProcess, waits up to sixty seconds, and returns its exit code, standard
 * output and standard error; writeDiagram writes input files into a temporary folder for those
 * runs.
 */
#include "support/render_process.h"

#include <QFile>
#include <QProcess>

RenderRun runProgram(const QString& program, const QStringList& args, const QString& workingFolder,
                     const QProcessEnvironment& extra) {
  QProcess p;
  if (!workingFolder.isEmpty()) p.setWorkingDirectory(workingFolder);
  if (!extra.isEmpty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Extra variables are laid over the whole system environment, so same-named ones override
    // while all others are kept.
    env.insert(extra);
    p.setProcessEnvironment(env);
  }
  p.start(program, args);
  p.waitForFinished(60000);
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

RenderRun render(const QStringList& args, const QString& workingFolder, const QProcessEnvironment& extra) {
  return runProgram(QStringLiteral(RENNOGRAF_RENDER_BIN), args, workingFolder, extra);
}

QString writeDiagram(const QTemporaryDir& dir, const QByteArray& content, const QString& name) {
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(content);
  return path;
}
