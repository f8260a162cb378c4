// Runs the command-line programs as a user would, and writes the small
// diagram files their tests feed them.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct RenderRun {
  int exitCode;
  QByteArray out, err;
};

// Runs the program with the arguments, in the working folder and with the
// extra environment variables when given.
RenderRun runProgram(const QString& program, const QStringList& args, const QString& workingFolder = {},
                     const QProcessEnvironment& extra = QProcessEnvironment());
// rennograf-render.
RenderRun render(const QStringList& args, const QString& workingFolder = {},
                 const QProcessEnvironment& extra = QProcessEnvironment());

// Writes the content to the file name in the folder and returns its path.
QString writeDiagram(const QTemporaryDir& dir, const QByteArray& content,
                     const QString& name = QStringLiteral("d.tubx"));
