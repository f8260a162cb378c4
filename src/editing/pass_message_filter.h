// The canvas runs a drawing pass on every repaint, scroll and zoom; a
// message the pass reports (a missing set-point, a bad number) must reach the
// user once, not at every repaint. The filter lets each message through once
// until the document changes.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class PassMessageFilter {
 public:
  // The messages of a pass that have not been shown since the last change.
  QStringList fresh(const QStringList& passMessages, const QString& passError);
  // The document changed: every message may be shown again.
  void clear() { shown_.clear(); }

 private:
  QSet<QString> shown_;
};
