/*
 * A self-pipe links the termination handler to the event loop. The pipe is non-blocking, so a full
 * pipe drops a byte rather than blocking inside the handler, and readPipe drains it when the
 * notifier fires. Fault handlers run once, because of SA_RESETHAND, on an alternate stack, and
 * then re-raise the signal.
 */
#include "editor/crash_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "editing/crash_snapshot.h"

namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

int wakePipe[2] = {-1, -1};

void onTermination(int signalNumber) {
  // The handler may interrupt code that is about to read errno, so errno is saved and restored
  // around the write.
  const int savedErrno = errno;
  const unsigned char number = static_cast<unsigned char>(signalNumber);
  [[maybe_unused]] const ssize_t n = ::write(wakePipe[1], &number, 1);
  errno = savedErrno;
}

void onFault(int signalNumber) {
  if (const CrashSnapshot* snapshot = publishedCrashSnapshot()) writeCrashSnapshot(*snapshot);
  // The handler was reset on entry: the signal, blocked until the handler
  // returns, then ends the program with its default action.
  ::raise(signalNumber);
}

void setHandler(int signalNumber, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  // If the pipe cannot be made, no handlers are installed and notifier_ stays null, which the
  // destructor checks.
  if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
  for (int s : kTerminationSignals) setHandler(s, onTermination, SA_RESTART);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  for (int s : kTerminationSignals) setHandler(s, SIG_DFL, 0);
  ::close(wakePipe[0]);
  ::close(wakePipe[1]);
  wakePipe[0] = wakePipe[1] = -1;
}

void TerminationSignals::readPipe() {
  unsigned char number = 0;
  while (::read(wakePipe[0], &number, 1) == 1) emit received(number);
}

void installFaultSnapshotHandlers() {
  // A stack overflow leaves no stack for the handler: it runs on its own.
  static char alternateStack[64 * 1024];
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
  for (int s : kFaultSignals) setHandler(s, onFault, SA_RESETHAND | SA_ONSTACK);
}
