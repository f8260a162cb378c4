/*
 * Keeps the input history in numbered settings keys, reading and shifting them one key at a time
 * through ReadSetting and WriteSetting.
 */
#include "framework/input_history.h"

#include "framework/settings_store.h"

namespace {

QString historyKey(int number) { return QStringLiteral("InputStr") + QString::number(number); }

}  // namespace

QStringList readInputHistory() {
  QStringList list;
  for (int i = 0; i < kInputHistorySize; ++i) {
    const QString value = ReadSetting(historyKey(i));
    if (!value.isEmpty()) list.append(value);
  }
  return list;
}

void addToInputHistory(const QString& text) {
  if (text.isEmpty()) return;
  for (int i = 0; i < kInputHistorySize; ++i)
    if (ReadSetting(historyKey(i)) == text) return;
  // Copies from the top down, so each key is read before it is overwritten; the old value of the
  // highest number is the one that falls off.
  for (int i = kInputHistorySize - 1; i > 0; --i) WriteSetting(historyKey(i), ReadSetting(historyKey(i - 1)));
  WriteSetting(historyKey(0), text);
}
