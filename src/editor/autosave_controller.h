// Keeps an autosave copy of the editor's document while it has unsaved
// changes: every two minutes (RENNOGRAF_AUTOSAVE_SECONDS overrides the
// interval), when the program is told to end, and, from a snapshot kept
// ready, when it dies of a fault. After a diagram is opened it offers a copy
// newer than the file, restoring it on yes and removing it on no.
#pragma once

#include <QObject>
#include <QSet>
#include <QTimer>

#include "editing/autosave_copies.h"

class TPipeDrawForm;

class AutosaveController : public QObject {
  Q_OBJECT

 public:
  static constexpr int kDefaultSeconds = 120;

  explicit AutosaveController(TPipeDrawForm& form);
  ~AutosaveController() override;

  // Writes the copy now when the document has unsaved changes; false when
  // one was due and could not be written (logged, not shown).
  bool writeCopy();
  // Offers the copy of the document's file when it is newer than the file
  // and was not made or offered in this run.
  void offerRestore();
  // A run without a user (screenshots) keeps no copies and offers none.
  void setActive(bool active);
  // Termination signals write the copy and end the program; fault signals
  // write the snapshot. For the program, not for tests in one process.
  void watchSignals();
  const AutosaveCopies& copies() { return copies_; }
  int intervalSeconds() const { return timer_.interval() / 1000; }

 private:
  void updateSnapshot();

  TPipeDrawForm& form_;
  AutosaveCopies copies_;
  QTimer timer_;
  QTimer snapshotTimer_;
  // Files whose copy this run wrote or already offered: never offered (again).
  QSet<QString> handled_;
  bool active_ = true;
};
