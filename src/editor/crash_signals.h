// The signals that end the program from outside or by a fault, turned into
// something the editor can act on safely. A termination request (SIGTERM,
// SIGINT, SIGHUP) only writes its number into a pipe inside the handler; the
// event loop reads it and emits `received`, so the work it starts runs as
// ordinary code. A fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) cannot
// wait for the event loop: its handler writes the published crash snapshot
// and lets the signal end the program as before.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; only one object at a time.
  explicit TerminationSignals(QObject* parent = nullptr);
  // Gives the signals back their default action.
  ~TerminationSignals() override;

 signals:
  void received(int signalNumber);

 private:
  void readPipe();
  QSocketNotifier* notifier_ = nullptr;
};

// Installs the fault handlers for the rest of the run.
void installFaultSnapshotHandlers();
