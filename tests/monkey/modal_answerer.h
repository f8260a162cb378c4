// Answers the windows that run an event loop of their own while the monkey's
// step waits for them: the print window, the import window and the text
// lines window. While armed it looks at every turn of the event loop for a
// modal window, changes a few of its fields at random and leaves it by one of
// its buttons. A modal window it does not know, or one that stays open after
// many answers, is a failure; it is then closed by force so the run goes on.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "monkey/monkey_random.h"

class QWidget;
class TDiagramImportForm;
class TDiagramPrintForm;
class TTextLinesForm;

class ModalAnswerer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxAnswers = 12;

  explicit ModalAnswerer(MonkeyRandom& random);

  void arm();
  void disarm();

  // What it did, for the run's trace, and what went wrong.
  QStringList notes;
  QStringList failures;

 private:
  void poll();
  void answer(QWidget* window);
  void answerPrint(TDiagramPrintForm& form);
  void answerImport(TDiagramImportForm& form);
  void answerTextLines(TTextLinesForm& form);
  void forceClose(QWidget* window);

  MonkeyRandom& random_;
  QTimer timer_;
  QPointer<QWidget> current_;
  int answers_ = 0;
  // The window being answered: a window its answer opens is answered in turn.
  QPointer<QWidget> answering_;
};
