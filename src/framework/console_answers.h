// Answers given ahead, for running the program from a script or a test with
// nobody at the screen: yes/no questions take the listed answers in order
// ("ja" or "nei", separated by commas) and then their defaults, every other
// question its default, and each message and question is written to
// standard error so the caller sees what was asked.
#pragma once

#include <QString>
#include <deque>
#include <optional>

#include "framework/message_seam.h"

// "ja,nei" -> yes, no; nothing when a word is neither.
std::optional<std::deque<bool>> parseYesNoAnswers(const QString& text);

class ConsoleAnswers : public ScriptedMessageHandler {
 public:
  explicit ConsoleAnswers(std::deque<bool> answers) { yesNoAnswers = std::move(answers); }
  void showMessage(const QString& caption, const QString& text) override;
  bool askYesNo(const QString& question, bool defaultAnswer) override;
  InputAnswer askInput(const QString& prompt, const QString& defaultText) override;
};
