// The user behind every question of the monkey's run: yes or no, a typed
// answer or a cancelled prompt, a file or a cancelled dialog, all drawn from
// the run's random source. Questions and messages are recorded as the
// scripted handler records them.
#pragma once

#include <functional>

#include "framework/message_seam.h"
#include "monkey/monkey_random.h"

class RandomAnswers : public ScriptedMessageHandler {
 public:
  // `chooseFile(forSave)`: the path the user picks, empty for a cancel.
  RandomAnswers(MonkeyRandom& random, std::function<QString(bool forSave)> chooseFile)
      : random_(random), chooseFile_(std::move(chooseFile)) {}

  bool askYesNo(const QString& question, bool defaultAnswer) override;
  InputAnswer askInput(const QString& prompt, const QString& defaultText) override;
  QString askOpenFileName(const FileQuestion& question) override;
  QString askSaveFileName(const FileQuestion& question) override;
  FileAnswer askSaveFileAndEncoding(const FileQuestion& question) override;

 private:
  MonkeyRandom& random_;
  std::function<QString(bool)> chooseFile_;
};
