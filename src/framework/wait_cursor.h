// The hourglass for the life of the object, on every way out of a scope.
// Without an application object (command-line programs) it does nothing.
#pragma once

class ScopedWaitCursor {
 public:
  ScopedWaitCursor();
  ~ScopedWaitCursor();
  ScopedWaitCursor(const ScopedWaitCursor&) = delete;
  ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;

 private:
  bool set_;
};
