// Runs the headless renderer as a user would, and writes the small diagram
// files its tests feed it.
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

// Runs rennograf-render with the arguments, in the working folder and with
// the extra environment variables when given.
RenderRun render(const QStringList& args, const QString& workingFolder = {},
                 const QProcessEnvironment& extra = QProcessEnvironment());

// Writes the content to the file name in the folder and returns its path.
QString writeDiagram(const QTemporaryDir& dir, const QByteArray& content,
                     const QString& name = QStringLiteral("d.tubx"));
