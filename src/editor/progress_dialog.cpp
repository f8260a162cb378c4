#include "editor/progress_dialog.h"

#include <QProgressDialog>
#include <QPushButton>

namespace {
// The dialog's range is an int; long work is reported in parts of this.
constexpr int kScale = 1000;
}  // namespace

DialogProgress::DialogProgress(QWidget* window) : window_(window) {}

DialogProgress::~DialogProgress() { delete dialog_; }

void DialogProgress::start(const QString& caption, qint64 total, bool cancellable) {
  delete dialog_;
  total_ = std::max<qint64>(total, 1);
  cancellable_ = cancellable;
  dialog_ = new QProgressDialog(window_);
  dialog_->setObjectName(QStringLiteral("ProgressDialog"));
  dialog_->setWindowTitle(caption);
  dialog_->setLabelText(caption + QStringLiteral(" ..."));
  // The other windows (tag builder, text editor) wait too: none of them may
  // change the document while the work reads it.
  dialog_->setWindowModality(Qt::ApplicationModal);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  if (cancellable) dialog_->setCancelButton(new QPushButton(QStringLiteral("Avbryt"), dialog_));
  else dialog_->setCancelButton(nullptr);
  dialog_->setRange(0, kScale);
  dialog_->setMinimumDuration(kDelayMs);
  dialog_->setValue(0);
}

bool DialogProgress::advance(qint64 done) {
  if (!dialog_) return true;
  // Shown once the work has lasted the delay; from then on each value
  // repaints the window and lets the user press "Avbryt".
  dialog_->setValue(int(done * kScale / total_));
  // Escape cancels a dialog without a button too; only work that may stop hears of it.
  return !(cancellable_ && dialog_->wasCanceled());
}

void DialogProgress::finish() {
  if (!dialog_) return;
  dialog_->hide();
  dialog_->deleteLater();
  dialog_ = nullptr;
}
