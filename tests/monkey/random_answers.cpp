/*
 * Each question gets one answer drawn from the run's random source, which replaces the scripted
 * handler's answer list just before the base method is called to answer it.
 */
#include "monkey/random_answers.h"

bool RandomAnswers::askYesNo(const QString& question, bool defaultAnswer) {
  // 20 times in 100 the default is given; otherwise yes and no are even, so the default comes
  // about 60 times in 100.
  yesNoAnswers = {random_.chance(20) ? defaultAnswer : random_.chance(50)};
  return ScriptedMessageHandler::askYesNo(question, defaultAnswer);
}

InputAnswer RandomAnswers::askInput(const QString& prompt, const QString& defaultText) {
  InputAnswer answer{defaultText, true};
  const int choice = random_.below(10);
  // Of ten draws, 0 and 1 cancel, 2 to 6 answer with random text, and 7 to 9 confirm the default
  // text.
  if (choice < 2) answer.confirmed = false;
  else if (choice < 7) answer.text = random_.fieldText();
  inputAnswers = {answer};
  return ScriptedMessageHandler::askInput(prompt, defaultText);
}

QString RandomAnswers::askOpenFileName(const FileQuestion& question) {
  fileAnswers = {chooseFile_(false)};
  return ScriptedMessageHandler::askOpenFileName(question);
}

QString RandomAnswers::askSaveFileName(const FileQuestion& question) {
  fileAnswers = {chooseFile_(true)};
  return ScriptedMessageHandler::askSaveFileName(question);
}

FileAnswer RandomAnswers::askSaveFileAndEncoding(const FileQuestion& question) {
  fileAnswers = {chooseFile_(true)};
  // When encodings are offered, one is picked half the time.
  if (!question.encodings.isEmpty() && random_.chance(50)) encodingAnswers = {random_.pick(question.encodings)};
  return ScriptedMessageHandler::askSaveFileAndEncoding(question);
}
