// The editor window on a diagram written for the test: a fresh framework
// configuration, scripted answers to every question, the window shown
// offscreen with its own walker.
#pragma once

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <memory>

#include "editor/list_panel.h"
#include "editor/object_editor.h"
#include "editor/object_memo.h"
#include "editor/pipe_draw_form.h"
#include "framework/framework_sandbox.h"
#include "render/walker.h"
#include "support/object_text.h"

// The three head lines every diagram starts with.
inline QStringList headLines() {
  return {"INFORMATION BEGIN;INFORMATION END;", "TITLEFIELDS BEGIN;TITLEFIELDS END;",
          "PRINTSETTINGS BEGIN;PRINTSETTINGS END;"};
}

class PanelFixture : public testing::Test {
 protected:
  PanelFixture() {
    form = std::make_unique<TPipeDrawForm>(walker);
    form->show();
    QApplication::processEvents();
  }

  // Opens a diagram of the head lines followed by `body` (so body line i is
  // document line 3 + i).
  void open(const QStringList& body) {
    const QString file = box.path("work/skjema.tubx");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((headLines() + body).join("\r\n").toUtf8() + "\r\n");
    f.close();
    ASSERT_TRUE(form->Load(file));
    QApplication::processEvents();
  }

  // A line chosen in ObjectMemo, as the user clicks it.
  void select(int line) {
    ObjectMemo& memo = *form->listPanel().objectMemo;
    memo.setCurrentIndex(form->model().index(line));
    QApplication::processEvents();
  }

  ObjectEditor& editor() { return form->objectEditor(); }
  PropertyFields& fields() { return editor().fields(); }
  const QStringList& lines() { return form->model().lines(); }
  QString line(int i) { return form->model().line(i); }

  FrameworkSandbox box;
  Walker walker;
  std::unique_ptr<TPipeDrawForm> form;
};
