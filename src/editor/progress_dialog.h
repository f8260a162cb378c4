// Long work shown to the user: a modal progress dialog over the editor that
// appears once the work has lasted half a second (or sooner, when it is sure
// to last longer), with an "Avbryt" button when the work may be stopped
// without losing anything. While it is shown the windows repaint and take no
// input but the dialog's.
#pragma once

#include <QPointer>
#include <QProgressDialog>

#include "framework/progress.h"

class QWidget;

class DialogProgress : public Progress {
 public:
  static constexpr int kDelayMs = 500;

  explicit DialogProgress(QWidget* window);
  ~DialogProgress() override;

  void start(const QString& caption, qint64 total, bool cancellable) override;
  bool advance(qint64 done) override;
  void finish() override;

  // The dialog of the work under way (null between runs).
  QProgressDialog* dialog() const { return dialog_; }

 private:
  QWidget* window_;
  QPointer<QProgressDialog> dialog_;
  qint64 total_ = 0;
  bool cancellable_ = false;
};
