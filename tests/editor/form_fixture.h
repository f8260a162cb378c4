// The real editor window, offscreen, on a fresh configuration in a sandbox,
// with every question answered from a script; documents are written as files
// and loaded the way the user opens them.
#pragma once

#include <QDir>
#include <QStringList>
#include <QTest>
#include <memory>

#include "editor/pipe_draw_form.h"
#include "framework/framework_sandbox.h"
#include "render/walker.h"
#include "support/file_bytes.h"
#include "support/object_text.h"

class FormFixture {
 public:
  static inline const QStringList kHead{"INFORMATION BEGIN;INFORMATION END;", "TITLEFIELDS BEGIN;TITLEFIELDS END;",
                                        "PRINTSETTINGS BEGIN;PAPERSIZE:0;PRINTSETTINGS END;"};

  FormFixture() : previousFolder_(QDir::currentPath()) {
    QDir::setCurrent(box.path("work"));
    startFramework({}, RunMode::Editor);
    form = std::make_unique<TPipeDrawForm>(walker);
    form->resize(1400, 900);
    form->show();
    QApplication::processEvents();
  }
  ~FormFixture() {
    form.reset();
    QDir::setCurrent(previousFolder_);
  }

  // Writes the head lines and `body` as a diagram file and loads it; the
  // line at `selected` is selected and the pending repaint done.
  void load(const QStringList& body, int selected = -1, const QString& name = QStringLiteral("d.tubx")) {
    const QString path = box.path("work/") + name;
    writeBytes(path, (kHead + body).join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    ASSERT_TRUE(form->Load(path));
    model().setSelectedLine(selected);
    QApplication::processEvents();
  }

  // The window active, so that its shortcuts reach it.
  void activate() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  ObjectListModel& model() { return form->model(); }
  QStringList lines() { return form->model().lines(); }
  QStringList body() { return lines().mid(3); }
  ScriptedMessageHandler& script() { return box.messages; }
  template <typename T>
  T* child(const char* name) {
    return form->findChild<T*>(QLatin1StringView(name));
  }

  FrameworkSandbox box;
  Walker walker;
  std::unique_ptr<TPipeDrawForm> form;

 private:
  QString previousFolder_;
};
