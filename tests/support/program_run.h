// Runs the command-line programs as a user would, for tests of their
// arguments, output and exit status.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct ProgramRun {
  int exitCode;
  QByteArray out, err;
};

ProgramRun runProgram(const QString& program, const QStringList& args);
// rennograf-render with the arguments.
ProgramRun render(const QStringList& args);

// Writes the bytes to the file `name` in the folder and returns its path.
QString writeTestFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content);
