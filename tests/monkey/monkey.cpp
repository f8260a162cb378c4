/*
 * Builds a sandboxed editor session and drives it one random step at a time. The constructor
 * installs random answerers for questions and file dialogs, a printer setup handler, a keyboard
 * state hook and a message filter. It then moves the working folder into the sandbox, copies the
 * examples and opens one. run() brackets each step with the hang guard, a StepWatch and an armed
 * ModalAnswerer, and picks the step kind by weight. It folds what the answerers recorded into one
 * trace line, checks the window, and restarts the program when the window was hidden.
 */
#include "monkey/monkey.h"

#include <QApplication>
#include <QDirIterator>
#include <QPrinter>

#include "editor/pipe_draw_form.h"
#include "framework/keyboard_state.h"
#include "framework/startup.h"
#include "render/walker.h"

namespace {

// Only the newest trace lines stay for a failure report; older ones are dropped from the front.
constexpr int kTraceLength = 40;

// Handler in place before the filter was installed; the destructor puts it back.
QtMessageHandler previousQtHandler = nullptr;

// A key or a press that no widget takes is part of the game, not a warning;
// so are the window requests the offscreen platform cannot carry out.
void quietAboutIgnoredInput(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1StringView("not accepted by receiving widget")) ||
      message.startsWith(QLatin1StringView("This plugin does not support")))
    return;
  // Every other message goes on to the handler that was installed before.
  if (previousQtHandler) previousQtHandler(type, context, message);
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, int hangSeconds)
    : previousFolder_(QDir::currentPath()),
      random_(seed),
      answers_(random_, [this](bool forSave) { return chooseFile(forSave); }),
      answerHandler_(&answers_),
      printerSetup_([this](QPrinter& printer) {
        // Cancelled, printed to a PDF file, or to a folder that is not there.
        const int choice = random_.below(10);
        // Choices under 3 cancel the job, under 9 write a numbered PDF in tmp, and any higher
        // choice aims at a folder that is never created.
        if (choice < 3) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(box_.path(choice < 9 ? QStringLiteral("tmp/utskrift-%1.pdf").arg(random_.below(3))
                                                       : QStringLiteral("tmp/finst-ikkje/utskrift.pdf")));
        // Only jobs that were not cancelled count toward the summary.
        ++printed_;
        return true;
      }),
      modal_(random_),
      hangGuard_(hangSeconds),
      seed_(seed) {
  // Widgets that ask for the keyboard state see held_, which a step may set for its input and
  // which run() clears after every step.
  setKeyboardState([this] { return held_; });
  // The filter is installed before the framework starts, so its startup messages are filtered too.
  previousQtHandler = qInstallMessageHandler(quietAboutIgnoredInput);
  // Relative paths used by the editor resolve inside the sandbox's work folder; the destructor
  // returns to the previous folder.
  QDir::setCurrent(box_.path("work"));
  copyExamples();
  startFramework({}, RunMode::Editor);
  const QStringList examples = diagramFiles();
  start(random_.pick(examples));
  saved_.watch(box_.root.path());
}

Monkey::~Monkey() {
  // The form is destroyed before the walker it was built on, the reverse of their creation in
  // start().
  form_.reset();
  walker_.reset();
  setKeyboardState({});
  qInstallMessageHandler(previousQtHandler);
  QDir::setCurrent(previousFolder_);
}

// The examples, a folder with a diagram's name (a save onto it must fail)
// and a sub-folder for saves that move the document.
void Monkey::copyExamples() {
  const QDir examples(QStringLiteral(RENNOGRAF_SOURCE_DIR "/examples"));
  for (const QString& name : examples.entryList({QStringLiteral("*.tubx")}, QDir::Files))
    QFile::copy(examples.filePath(name), box_.path(QStringLiteral("work/") + name));
  // mappe.tubx is a folder that matches the diagram pattern; diagramFiles lists only files, so
  // this folder is reached only through chooseFile.
  QDir(box_.path("work")).mkpath(QStringLiteral("mappe.tubx"));
  QDir(box_.path("work")).mkpath(QStringLiteral("under"));
}

QStringList Monkey::diagramFiles() const {
  QStringList files;
  QDirIterator it(box_.path("work"), {QStringLiteral("*.tubx")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  files.sort();
  return files;
}

QString Monkey::chooseFile(bool forSave) {
  // Out of twenty choices, 0 to 2 cancel with an empty path and 3 names the folder. Choice 4 gives
  // a file without extension for a save, or a missing file for an open. For a save, 5 to 11 give a
  // numbered monkey file, sometimes in under/; every other choice picks an existing diagram.
  const int choice = random_.below(20);
  if (choice < 3) return {};
  if (choice < 4) return box_.path("work/mappe.tubx");
  if (choice < 5) return box_.path(forSave ? "work/utan-etternamn" : "work/finst-ikkje.tubx");
  if (forSave && choice < 12)
    return box_.path(QStringLiteral("work/%1monkey-%2.tubx")
                         .arg(random_.chance(30) ? QStringLiteral("under/") : QString())
                         .arg(random_.below(4)));
  return random_.pick(diagramFiles());
}

void Monkey::start(const QString& file) {
  walker_ = std::make_unique<Walker>();
  // An empty file passes no argument, so the window opens as at a plain program start.
  form_ = std::make_unique<TPipeDrawForm>(*walker_, file.isEmpty() ? QStringList() : QStringList{file});
  form_->resize(1400, 900);
  // The answerer is armed during the first show, so a modal window raised while opening is
  // answered too.
  modal_.arm();
  form_->show();
  form_->activateWindow();
  settle();
  modal_.disarm();
}

// Another start of the program after "Avslutt": the configuration written
// and read again, a new window on the last file used.
void Monkey::restart() {
  // The window and walker go before the framework is finished and reset, so the configuration is
  // written and then read back by the new start.
  form_.reset();
  walker_.reset();
  finishFramework();
  resetFramework();
  startFramework({}, RunMode::Editor);
  ++restarts_;
  start();
}

void Monkey::settle() {
  // Several passes let events posted while earlier events were handled be delivered before the
  // checks run.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

const std::vector<Monkey::StepKind>& Monkey::stepKinds() {
  // The weights sum to 106, so a menu item, for example, is chosen in 14 of 106 rolls.
  static const std::vector<StepKind> kinds{
      {"menu", 14, &Monkey::menuItem},          {"document", 2, &Monkey::documentCommand},
      {"toolbar", 10, &Monkey::toolbarButton},  {"slider", 3, &Monkey::toolbarSlider},
      {"canvas", 12, &Monkey::canvasPress},     {"wheel", 4, &Monkey::canvasWheel},
      {"drag", 2, &Monkey::canvasDrag},         {"palette", 6, &Monkey::palettePress},
      {"tools", 3, &Monkey::toolPanelEdit},     {"panel", 14, &Monkey::panelEdit},
      {"apply", 6, &Monkey::applyButton},       {"pick", 2, &Monkey::pickButton},
      {"list", 8, &Monkey::listRow},            {"search", 4, &Monkey::listPanelEdit},
      {"tree", 3, &Monkey::treeNode},           {"key", 7, &Monkey::key},
      {"title", 2, &Monkey::titleFieldEdit},    {"close", 2, &Monkey::closeWindows},
      {"text", 2, &Monkey::textWindowEdit},
  };
  return kinds;
}

QString Monkey::step() {
  // With a pop-up open, the next press goes to it or closes it.
  if (visiblePopup() && random_.chance(70)) {
    ++kindCounts_[QStringLiteral("popup")];
    return popupChoice();
  }
  if (QWidget* popup = visiblePopup()) popup->close();
  int total = 0;
  for (const StepKind& kind : stepKinds()) total += kind.weight;
  // The roll walks the list and subtracts each weight: a roll of 15 passes menu (14) and lands on
  // document with 1 left, which is below its weight of 2.
  int roll = random_.below(total);
  for (const StepKind& kind : stepKinds()) {
    if (roll < kind.weight) {
      ++kindCounts_[QString::fromLatin1(kind.name)];
      return QString::fromLatin1(kind.name) + QStringLiteral(": ") + (this->*kind.run)();
    }
    roll -= kind.weight;
  }
  return {};
}

std::optional<QString> Monkey::run(int steps) {
  for (int n = 0; n < steps; ++n) {
    // The report is built before the step runs, so a hang prints the trace up to the previous step
    // together with this step's number.
    hangGuard_.stepBegins(n, report(n, QStringLiteral("this step hangs")).toStdString());
    // The watch snapshots the lines, the modified flag and the text window before the step, and it
    // records loads and flag clears while the step runs.
    StepWatch watch(*form_);
    modal_.arm();
    QString done = step();
    // Modifiers held for this step's input are dropped before settling, so they do not leak into
    // later events.
    held_ = Qt::NoModifier;
    settle();
    modal_.disarm();
    if (!modal_.notes.isEmpty()) done += QStringLiteral(" [") + modal_.notes.join(QStringLiteral("; ")) + u']';
    if (!answers_.questions.isEmpty()) done += QStringLiteral(" {") + answers_.questions.join(QStringLiteral(" / ")) + u'}';
    for (const ScriptedMessageHandler::Message& message : answers_.messages)
      done += QStringLiteral(" <%1>").arg(message.text.left(60).replace(u'\n', u' '));
    if (form_->model().lines() != watch.linesBefore)
      done += QStringLiteral(" (lines %1 -> %2)").arg(watch.linesBefore.size()).arg(form_->model().lineCount());
    // The questions are copied before the answerers' lists are cleared, for checkChangesKept.
    const QStringList questions = answers_.questions;
    modal_.notes.clear();
    answers_.questions.clear();
    answers_.messages.clear();
    answers_.fileQuestions.clear();
    ++stepsRun_;
    trace_ << QStringLiteral("%1 %2").arg(n).arg(done);
    // The trace keeps only the newest kTraceLength entries.
    if (trace_.size() > kTraceLength) trace_.removeFirst();
    if (echo_) fprintf(stderr, "%s\n", qPrintable(trace_.last()));
    if (const std::optional<QString> failure = checkAfterStep(watch, questions)) {
      // The guard is told the step ended on both exits, so the watch thread never aborts while a
      // failure report is being returned.
      hangGuard_.stepEnded();
      return report(n, *failure);
    }
    // A hidden main window means the program was quit, so a new start is simulated.
    if (!form_->isVisible()) restart();
    hangGuard_.stepEnded();
  }
  return std::nullopt;
}

QString Monkey::report(int step, const QString& what) const {
  return QStringLiteral("seed %1, step %2: %3\nThe last steps:\n%4").arg(seed_).arg(step).arg(what, trace_.join(u'\n'));
}

std::optional<QString> Monkey::checkAfterStep(const StepWatch& watch, const QStringList& questions) {
  const QStringList written = saved_.written();
  saved_.checked += int(written.size());
  QStringList failures = modal_.failures;
  modal_.failures.clear();
  failures << checkWrittenFiles(*form_, watch, saved_, written);
  failures << checkModifiedFlag(*form_, watch, !written.isEmpty());
  failures << checkChangesKept(watch, questions, !written.isEmpty());
  failures << checkWindowState(*form_);
  if (failures.isEmpty()) return std::nullopt;
  return failures.join(u'\n');
}

QString Monkey::summary() const {
  QStringList kinds;
  for (auto it = kindCounts_.cbegin(); it != kindCounts_.cend(); ++it)
    kinds << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
  kinds.sort();
  return QStringLiteral("seed %1: %2 steps (%3), %4 files saved and read back, %5 print jobs, %6 restarts")
      .arg(seed_)
      .arg(stepsRun_)
      .arg(kinds.join(QStringLiteral(", ")))
      .arg(saved_.checked)
      .arg(printed_)
      .arg(restarts_);
}
