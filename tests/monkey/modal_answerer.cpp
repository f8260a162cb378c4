/*
 * Polls for the active modal window on a zero-interval timer while armed, so it runs on every idle
 * pass of whichever event loop is spinning, including a modal window's own exec loop. Each known
 * form type gets a few random field changes drawn from MonkeyRandom and is then left by one of its
 * buttons. Notes and failures gather text that the caller reads and clears. A window counts its
 * answers from the first poll that sees it, and it is closed by force when its type is unknown or
 * when it passes kMaxAnswers.
 */
#include "monkey/modal_answerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "editor/diagram_import_form.h"
#include "editor/diagram_print_form.h"
#include "editor/text_lines_form.h"

ModalAnswerer::ModalAnswerer(MonkeyRandom& random) : random_(random) {
  // A zero interval fires whenever the event loop runs out of events, so a modal window opened
  // inside a step is seen from within its own loop.
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
}

void ModalAnswerer::arm() {
  // Clearing current_ makes the next window seen start its answer count at zero, even if it is the
  // same window as in an earlier step.
  current_ = nullptr;
  answers_ = 0;
  timer_.start();
}

void ModalAnswerer::disarm() { timer_.stop(); }

void ModalAnswerer::poll() {
  QWidget* window = QApplication::activeModalWidget();
  // A nested event loop started by an answer re-enters poll; while the active modal window is
  // still the one being answered further down the stack, it is left alone.
  if (!window || window == answering_) return;
  if (window != current_) {
    current_ = window;
    answers_ = 0;
  }
  // Saving and restoring answering_ around the answer lets a window opened by this answer be
  // answered in a nested poll, after which this window becomes the one being answered again.
  const QPointer<QWidget> outer = answering_;
  answering_ = window;
  // answers_ is raised before the test, so with kMaxAnswers at 12 the thirteenth poll of the same
  // window reports a failure instead of answering.
  if (++answers_ > kMaxAnswers) {
    failures << QStringLiteral("the modal window %1 stayed open after %2 answers")
                    .arg(window->objectName())
                    .arg(kMaxAnswers);
    forceClose(window);
  } else {
    answer(window);
  }
  answering_ = outer;
}

void ModalAnswerer::answer(QWidget* window) {
  // Dispatch goes by form class through qobject_cast; each handler leaves the window through a
  // button, a key or its close handler.
  if (auto* print = qobject_cast<TDiagramPrintForm*>(window)) return answerPrint(*print);
  if (auto* import = qobject_cast<TDiagramImportForm*>(window)) return answerImport(*import);
  if (auto* lines = qobject_cast<TTextLinesForm*>(window)) return answerTextLines(*lines);
  failures << QStringLiteral("a modal window nobody answers: %1 (%2)")
                  .arg(window->objectName(), QString::fromLatin1(window->metaObject()->className()));
  forceClose(window);
}

void ModalAnswerer::answerPrint(TDiagramPrintForm& form) {
  // A random number of random edits is made before the window is left, so the print settings reach
  // the print path in varied states.
  for (int i = random_.below(4); i > 0; --i) {
    switch (random_.below(8)) {
      case 0: form.PaperCombo->setCurrentIndex(random_.below(form.PaperCombo->count())); break;
      case 1: form.PrintFrame->click(); break;
      case 2: form.ShowTitle->click(); break;
      case 3: form.ShowPaper->click(); break;
      case 4: form.PrintScale->setValue(random_.between(form.PrintScale->minimum(), form.PrintScale->maximum())); break;
      case 5: form.FontScaleTrackBar->setValue(random_.between(0, 40)); break;
      case 6: form.PenScaleTrackBar->setValue(random_.between(0, 10)); break;
      default: (random_.chance(50) ? form.ePrintX : form.ePrintY)->setText(random_.fieldText()); break;
    }
  }
  const bool print = random_.chance(60);
  notes << (print ? QStringLiteral("print window: Skriv ut") : QStringLiteral("print window: closed"));
  if (print) QTest::mouseClick(form.PrintOutButton, Qt::LeftButton);
  else form.CloseImageClick();
}

void ModalAnswerer::answerImport(TDiagramImportForm& form) {
  // A refused "Legg til import" keeps the window open; after a few tries the
  // user gives up.
  if (answers_ > 3) {
    notes << QStringLiteral("import window: closed after refusals");
    return form.CloseImageClick();
  }
  if (random_.chance(60)) form.RefEdit->setText(random_.chance(50) ? random_.fieldText() : QStringLiteral("K1"));
  if (random_.chance(40)) QTest::mouseClick(form.FileButton, Qt::LeftButton);
  else if (random_.chance(50)) form.FileNameEdit->setText(random_.fieldText());
  switch (random_.below(4)) {
    case 0: notes << QStringLiteral("import window: closed"); return form.CloseImageClick();
    case 1: notes << QStringLiteral("import window: Escape"); return QTest::keyClick(form.RefEdit, Qt::Key_Escape);
    default:
      notes << QStringLiteral("import window: Legg til import (%1 | %2)").arg(form.reference(), form.fileName());
      QTest::mouseClick(form.OkButton, Qt::LeftButton);
  }
}

void ModalAnswerer::answerTextLines(TTextLinesForm& form) {
  if (random_.chance(60)) form.Memo->setPlainText(random_.memoText());
  if (random_.chance(30)) form.FrameBox->click();
  notes << QStringLiteral("text lines window: closed with %1 lines").arg(form.Memo->blockCount());
  form.CloseImageClick();
}

void ModalAnswerer::forceClose(QWidget* window) {
  window->close();
  // A window that would not close leaves its caller's loop waiting for the
  // signal that it did.
  if (window->isVisible()) window->hide();
  // closed() is emitted by hand only on windows whose class declares that signal.
  if (window->metaObject()->indexOfSignal("closed()") >= 0) QMetaObject::invokeMethod(window, "closed");
}
