// The real editor window on a fresh configuration, offscreen, with every
// question answered from a script and the working folder in a sandbox.
#pragma once

#include <QDir>
#include <QStringList>
#include <memory>

#include "editor/pipe_draw_form.h"
#include "framework/framework_sandbox.h"
#include "render/walker.h"
#include "support/file_bytes.h"

class EditorFixture {
 public:
  explicit EditorFixture(const QStringList& fileArguments = {}) : previousFolder_(QDir::currentPath()) {
    QDir::setCurrent(box.path("work"));
    startFramework({}, RunMode::Editor);
    open(fileArguments);
  }
  ~EditorFixture() {
    form.reset();
    QDir::setCurrent(previousFolder_);
  }

  // A new window, as at the next start of the program.
  void open(const QStringList& fileArguments = {}) {
    form.reset();
    form = std::make_unique<TPipeDrawForm>(walker, fileArguments);
    form->resize(1400, 900);
    form->show();
  }

  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = box.path("work/") + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeBytes(path, bytes);
    return path;
  }

  ObjectListModel& model() { return form->model(); }
  QStringList lines() { return form->model().lines(); }
  ScriptedMessageHandler& script() { return box.messages; }

  FrameworkSandbox box;
  Walker walker;
  std::unique_ptr<TPipeDrawForm> form;

 private:
  QString previousFolder_;
};
