/*
 * Runs the autosave for the editor form. A repeating timer writes a copy of the modified document,
 * and a zero-delay single-shot timer rebuilds the crash snapshot after model changes. After each
 * load, a deferred call offers a copy newer than the file. Writing and offering share handled_, so
 * a file this run wrote a copy of, or already offered, is not offered again. setActive gates all
 * three paths.
 */
#include "editor/autosave_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "editing/crash_snapshot.h"
#include "editor/crash_signals.h"
#include "editor/pipe_draw_form.h"
#include "framework/folders.h"
#include "framework/log.h"
#include "framework/message_seam.h"
#include "framework/platform.h"

namespace {

int intervalFromEnvironment() {
  bool number = false;
  const int seconds = platform::environment(QStringLiteral("RENNOGRAF_AUTOSAVE_SECONDS")).toInt(&number);
  // A value that is not a number, or is 0 or negative, falls back to kDefaultSeconds (120).
  return number && seconds > 0 ? seconds : AutosaveController::kDefaultSeconds;
}

// The absolute path makes two spellings of the same file one key.
QString documentKey(const QString& fileName) { return QFileInfo(fileName).absoluteFilePath(); }

}  // namespace

AutosaveController::AutosaveController(TPipeDrawForm& form)
    : QObject(&form), form_(form), copies_(GetFolder(QStringLiteral("tmp"))) {
  // The form's file commands use these copies until the destructor sets the pointer back to null.
  form_.files().setAutosaveCopies(&copies_);
  timer_.setInterval(intervalFromEnvironment() * 1000);
  connect(&timer_, &QTimer::timeout, this, &AutosaveController::writeCopy);
  timer_.start();
  // One snapshot per turn of the event loop, however many changes it saw.
  snapshotTimer_.setSingleShot(true);
  snapshotTimer_.setInterval(0);
  connect(&snapshotTimer_, &QTimer::timeout, this, &AutosaveController::updateSnapshot);
  ObjectListModel& model = form_.model();
  // The argumentless start() keeps the zero interval; signals that arrive while it is pending
  // restart the same timer, so they merge into one snapshot.
  connect(&model, &ObjectListModel::linesChanged, &snapshotTimer_, qOverload<>(&QTimer::start));
  connect(&model, &ObjectListModel::modifiedChanged, &snapshotTimer_, qOverload<>(&QTimer::start));
  connect(&model, &ObjectListModel::fileNameChanged, &snapshotTimer_, qOverload<>(&QTimer::start));
  // The question waits until the load that asked for it has finished.
  connect(&form_, &TPipeDrawForm::documentLoaded, this,
          [this] { QTimer::singleShot(0, this, &AutosaveController::offerRestore); });
}

// The form lets go of its command objects while its members still live.
AutosaveController::~AutosaveController() {
  form_.files().setAutosaveCopies(nullptr);
  publishCrashSnapshot(nullptr);
}

bool AutosaveController::writeCopy() {
  const ObjectListModel& model = form_.model();
  // Nothing is due when inactive or unmodified, and that counts as success.
  if (!active_ || !model.isModified()) return true;
  // The file is marked before the write, so a copy this run tried to write is never offered back
  // to it later.
  handled_.insert(documentKey(model.fileName()));
  QString error;
  const DiagramText text{model.lines(), model.encoding()};
  if (copies_.write(model.fileName(), form_.files().neverWritten(), text, error)) return true;
  WriteLog(QStringLiteral("FEIL: autolagring: ") + error);
  return false;
}

void AutosaveController::setActive(bool active) {
  active_ = active;
  if (active) timer_.start();
  else timer_.stop();
}

void AutosaveController::offerRestore() {
  if (!active_) return;
  const QString fileName = form_.model().fileName();
  // A document never written has no file to compare a copy with.
  if (form_.files().neverWritten() || handled_.contains(documentKey(fileName))) return;
  const std::optional<QString> copy = copies_.newerThanFile(fileName);
  if (!copy) return;
  // The file is marked before the question, so whatever the answer, a later load does not ask
  // again.
  handled_.insert(documentKey(fileName));
  if (!AskYesNo(restoreQuestion(fileName), true)) {
    copies_.remove(fileName, false);
    return;
  }
  if (form_.files().restoreAutosave(*copy)) form_.UpdateView();
}

void AutosaveController::updateSnapshot() {
  const ObjectListModel& model = form_.model();
  // With nothing unsaved, the snapshot is withdrawn, so a fault then leaves no copy.
  if (!active_ || !model.isModified()) {
    publishCrashSnapshot(nullptr);
    return;
  }
  // The copy's folder is created now, before any fault happens.
  QDir().mkpath(QFileInfo(copies_.tempPath(model.fileName())).absolutePath());
  const QStringList targets = copies_.candidates(model.fileName(), form_.files().neverWritten());
  publishCrashSnapshot(makeCrashSnapshot(targets, {model.lines(), model.encoding()}));
}

void AutosaveController::watchSignals() {
  auto* termination = new TerminationSignals(this);
  connect(termination, &TerminationSignals::received, this, [this](int signalNumber) {
    writeCopy();
    // The exit code is 128 plus the signal number: 15 gives 143.
    QCoreApplication::exit(128 + signalNumber);
  });
  installFaultSnapshotHandlers();
}
