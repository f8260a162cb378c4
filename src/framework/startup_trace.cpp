/*
 * Keeps the trace as one function-local string; marks are appended to it, and reset sets it back
 * to its prefix.
 */
#include "framework/startup_trace.h"

#include "framework/date_text.h"

namespace {

QString& trace() {
  static QString text = QStringLiteral("LOGSTRING: ");
  return text;
}

}  // namespace

const QString& startupTrace() { return trace(); }

void appendStartupMark(const QString& mark) { trace() += mark + localeDateTimeText(); }

void resetStartupTrace() { trace() = QStringLiteral("LOGSTRING: "); }
