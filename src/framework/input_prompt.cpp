/*
 * Applies the input line's rules around whichever handler answers. inputDefault runs before the
 * prompt is shown and finishInput after it, and both share the process-wide last input held by
 * last().
 */
#include "framework/input_prompt.h"

#include "framework/input_history.h"
#include "framework/settings_store.h"

namespace {

struct LastInput {
  QString text;
  bool numeric = true;
};

// A function-local static, so the last input exists from first use, and resetLastInput can set it
// back to an empty text flagged numeric.
LastInput& last() {
  static LastInput value;
  return value;
}

}  // namespace

bool isSecretPrompt(const QString& prompt) {
  const QString upper = prompt.toUpper();
  return upper.contains(QLatin1StringView("PASSORD")) || upper.contains(QLatin1StringView("PASSWORD")) ||
         prompt == QLatin1StringView("Skann/les inn kort") || prompt == QLatin1StringView("Kortkode:");
}

bool isNumericInput(const QString& text) {
  for (const QChar c : text)
    if ((c < u'0' || c > u'9') && c != u',' && c != u'-' && c != u'.') return false;
  return true;
}

QString inputDefault(const QString& prompt, const QString& defaultText) {
  QString text = defaultText;
  if (text.isEmpty() && !isSecretPrompt(prompt)) text = ReadSetting(QStringLiteral("LastInputStr"));
  // Checked after the setting is read, so a stored "BLANK" also gives an empty field.
  if (text == QLatin1StringView(kBlankDefault)) text.clear();
  return text;
}

QString finishInput(const QString& prompt, const InputAnswer& answer) {
  const bool secret = isSecretPrompt(prompt);
  if (!answer.confirmed) {
    last().text.clear();
  } else if (!secret) {
    last().text = answer.text;
    WriteSetting(QStringLiteral("LastInputStr"), answer.text);
    addToInputHistory(answer.text);
  }
  // Recomputed on every finish, from whatever the last text now is; after a cancel the text is
  // empty and so counts as numeric.
  last().numeric = isNumericInput(last().text);
  return secret ? answer.text : last().text;
}

QString lastInput() { return last().text; }
bool lastInputIsNumeric() { return last().numeric; }
void resetLastInput() { last() = LastInput(); }
