/*
 * Each message passes once until clear(). The pass error is checked like any pass message, and a
 * duplicate within one call comes out once.
 */
#include "editing/pass_message_filter.h"

QStringList PassMessageFilter::fresh(const QStringList& passMessages, const QString& passError) {
  QStringList out;
  QStringList all = passMessages;
  if (!passError.isEmpty()) all.append(passError);
  for (const QString& message : all) {
    if (shown_.contains(message)) continue;
    shown_.insert(message);
    out.append(message);
  }
  return out;
}
