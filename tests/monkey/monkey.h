// The monkey: the real editor window, offscreen, in a sandbox, driven for a
// number of random steps from a seed. A step is what a user does in one go:
// a menu item, a toolbar button, a press or a wheel turn on the drawing, a
// press on the palette, a field of the property panel, "Bruk", a line of the
// list, a node of the tree, a key. Every question is answered at random,
// modal windows are answered by the ModalAnswerer and printing goes to PDF
// files in the sandbox (or is cancelled). After every step the window's
// state is checked (monkey_checks.h); a check that fails ends the run with
// the seed, the step and the steps that led there.
#pragma once

#include <QDir>
#include <QHash>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/framework_sandbox.h"
#include "monkey/hang_guard.h"
#include "monkey/modal_answerer.h"
#include "monkey/monkey_checks.h"
#include "monkey/monkey_random.h"
#include "monkey/random_answers.h"
#include "output/printer_setup.h"

class QWidget;
class TPipeDrawForm;
class Walker;

class Monkey {
 public:
  // A step that runs longer than `hangSeconds` ends the program with the
  // run's report (HangGuard).
  Monkey(std::uint64_t seed, int hangSeconds);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Runs up to `steps` steps; the failure that stopped the run (with the
  // seed, the step and the last steps), or nothing.
  std::optional<QString> run(int steps);
  int stepsRun() const { return stepsRun_; }
  // How often each kind of step ran, and the saves checked, for the report.
  QString summary() const;
  // Writes each step to standard error as it runs.
  void setEcho(bool echo) { echo_ = echo; }

 private:
  using StepFunction = QString (Monkey::*)();
  struct StepKind {
    const char* name;
    int weight;
    StepFunction run;
  };
  static const std::vector<StepKind>& stepKinds();

  // A window as at a program start: the last file used, else `file`.
  void start(const QString& file = {});
  void restart();
  void copyExamples();
  QString step();
  QString report(int step, const QString& what) const;
  void settle();
  // `questions`: the yes/no questions, prompts and file dialogs of the step.
  std::optional<QString> checkAfterStep(const StepWatch& watch, const QStringList& questions);
  QString chooseFile(bool forSave);
  QStringList diagramFiles() const;

  // Steps (monkey_steps.cpp).
  QString menuItem();
  QString documentCommand();
  QString toolbarButton();
  QString toolbarSlider();
  QString canvasPress();
  QString canvasWheel();
  QString canvasDrag();
  QString palettePress();
  QString toolPanelEdit();
  QString panelEdit();
  QString applyButton();
  QString pickButton();
  QString listRow();
  QString listPanelEdit();
  QString treeNode();
  QString key();
  QString titleFieldEdit();
  QString textWindowEdit();
  QString closeWindows();
  QString popupChoice();
  QString clickWidget(QWidget* widget, const QString& name, Qt::MouseButton button = Qt::LeftButton);
  // One of the buttons at random, or `none` when there is none.
  QString clickOneOf(const QList<class QAbstractButton*>& buttons, const QString& none);
  QString typeInto(class QLineEdit* edit, const QString& name);
  Qt::KeyboardModifiers randomModifiers(int percent);
  QWidget* visiblePopup() const;

  FrameworkSandbox box_;
  QString previousFolder_;
  MonkeyRandom random_;
  RandomAnswers answers_;
  ScopedMessageHandler answerHandler_;
  ScopedPrinterSetupHandler printerSetup_;
  ModalAnswerer modal_;
  Qt::KeyboardModifiers held_;
  std::unique_ptr<Walker> walker_;
  std::unique_ptr<TPipeDrawForm> form_;
  SavedFiles saved_;

  HangGuard hangGuard_;
  std::uint64_t seed_;
  int stepsRun_ = 0;
  int restarts_ = 0;
  int printed_ = 0;
  bool echo_ = false;
  QStringList trace_;
  QHash<QString, int> kindCounts_;
};
