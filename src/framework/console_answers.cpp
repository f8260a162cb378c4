/*
 * Parses the scripted yes/no list and echoes each message and question to standard error, while
 * the base scripted handler picks every answer.
 */
#include "framework/console_answers.h"

// Words are split at commas with empty pieces dropped, so "ja,,nei" gives two answers and an empty
// text gives an empty list, not nothing; case and surrounding blanks are ignored.
std::optional<std::deque<bool>> parseYesNoAnswers(const QString& text) {
  std::deque<bool> answers;
  for (const QString& word : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString w = word.trimmed().toLower();
    if (w == QLatin1StringView("ja")) answers.push_back(true);
    else if (w == QLatin1StringView("nei")) answers.push_back(false);
    else return std::nullopt;
  }
  return answers;
}

void ConsoleAnswers::showMessage(const QString& caption, const QString& text) {
  writeToConsole(caption, text);
  ScriptedMessageHandler::showMessage(caption, text);
}

// The answer is taken first so that the echoed line can carry it, e.g. "Lagre? ja".
bool ConsoleAnswers::askYesNo(const QString& question, bool defaultAnswer) {
  const bool answer = ScriptedMessageHandler::askYesNo(question, defaultAnswer);
  writeToConsole({}, question + (answer ? QStringLiteral(" ja") : QStringLiteral(" nei")));
  return answer;
}

InputAnswer ConsoleAnswers::askInput(const QString& prompt, const QString& defaultText) {
  writeToConsole({}, prompt);
  return ScriptedMessageHandler::askInput(prompt, defaultText);
}
