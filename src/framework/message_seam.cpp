/*
 * Routes every dialog through one installed MessageHandler, and falls back to a console handler
 * when none is installed. ShowMessage, AskYesNo and AskInput are what the program calls, and
 * AskInput wraps the handler between inputDefault and finishInput. ScriptedMessageHandler answers
 * from queues. ScopedMessageHandler installs a handler for a scope and then puts back the one
 * before.
 */
#include "framework/message_seam.h"

#include <QTextStream>

#include "framework/input_prompt.h"

void writeToConsole(const QString& caption, const QString& text) {
  // A fresh stream on each call; Qt::endl flushes it, so each line appears at once.
  QTextStream err(stderr);
  if (!caption.isEmpty()) err << caption << ": ";
  err << text << Qt::endl;
}

namespace {

// Without a user there is nobody to answer: messages go to standard error and
// every question gets the answer Return would give.
class ConsoleMessageHandler : public MessageHandler {
 public:
  void showMessage(const QString& caption, const QString& text) override { writeToConsole(caption, text); }

  bool askYesNo(const QString& question, bool defaultAnswer) override {
    writeToConsole({}, question);
    return defaultAnswer;
  }

  InputAnswer askInput(const QString& prompt, const QString& defaultText) override {
    writeToConsole({}, prompt);
    // The default text comes back confirmed, so finishInput records it as the last input and adds
    // it to the history.
    return {defaultText, true};
  }

  QString askOpenFileName(const FileQuestion&) override { return {}; }
  QString askSaveFileName(const FileQuestion&) override { return {}; }
  FileAnswer askSaveFileAndEncoding(const FileQuestion&) override { return {}; }
  std::optional<QFont> askFont(const QFont&) override { return std::nullopt; }
};

ConsoleMessageHandler consoleHandler;
// Not owned: a handler must stay alive for as long as it is installed.
MessageHandler* installed = nullptr;

}  // namespace

MessageHandler& messageHandler() { return installed ? *installed : consoleHandler; }

MessageHandler* setMessageHandler(MessageHandler* handler) {
  MessageHandler* previous = installed;
  installed = handler;
  return previous;
}

void ShowMessage(const QString& text, const QString& caption) { messageHandler().showMessage(caption, text); }

bool AskYesNo(const QString& question, bool defaultAnswer) {
  return messageHandler().askYesNo(question, defaultAnswer);
}

QString AskInput(const QString& prompt, const QString& defaultText) {
  // inputDefault picks the text the handler starts with, and finishInput turns the handler's
  // answer into the result and the remembered input.
  return finishInput(prompt, messageHandler().askInput(prompt, inputDefault(prompt, defaultText)));
}

void ScriptedMessageHandler::showMessage(const QString& caption, const QString& text) {
  messages.push_back({caption, text});
}

bool ScriptedMessageHandler::askYesNo(const QString& question, bool defaultAnswer) {
  questions.append(question);
  // Each question is recorded before the queue is consulted, so questions lists it even when the
  // default answers.
  if (yesNoAnswers.empty()) return defaultAnswer;
  const bool answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

InputAnswer ScriptedMessageHandler::askInput(const QString& prompt, const QString& defaultText) {
  questions.append(prompt);
  if (inputAnswers.empty()) return {defaultText, true};
  InputAnswer answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

QString ScriptedMessageHandler::nextFile(const FileQuestion& question) {
  // The caption goes into questions, alongside the yes/no and input questions, and the whole
  // question into fileQuestions, so a test can check both the order and the details.
  questions.append(question.caption);
  fileQuestions.push_back(question);
  if (fileAnswers.empty()) return {};
  QString answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

QString ScriptedMessageHandler::askOpenFileName(const FileQuestion& question) { return nextFile(question); }
QString ScriptedMessageHandler::askSaveFileName(const FileQuestion& question) { return nextFile(question); }

FileAnswer ScriptedMessageHandler::askSaveFileAndEncoding(const FileQuestion& question) {
  // The encoding starts as the one preselected in the question and changes only to a queued
  // answer; the file and encoding queues are taken from independently.
  FileAnswer answer{nextFile(question), question.encoding};
  if (!encodingAnswers.empty()) {
    answer.encoding = encodingAnswers.front();
    encodingAnswers.pop_front();
  }
  return answer;
}

std::optional<QFont> ScriptedMessageHandler::askFont(const QFont&) {
  questions.append(QStringLiteral("Font"));
  if (fontAnswers.empty()) return std::nullopt;
  QFont answer = fontAnswers.front();
  fontAnswers.pop_front();
  return answer;
}

// Nesting works because each scope remembers the handler it displaced, as long as scopes end in
// reverse order of their start.
ScopedMessageHandler::ScopedMessageHandler(MessageHandler* handler) : previous_(setMessageHandler(handler)) {}
ScopedMessageHandler::~ScopedMessageHandler() { setMessageHandler(previous_); }
