#include "framework/message_seam.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTextStream>

#include "framework/input_form.h"
#include "framework/input_prompt.h"
#include "framework/yes_no_form.h"

// Modal widgets need a QApplication and a platform a user can see; the
// offscreen and minimal platforms would wait for an answer nobody can give.
bool canShowModalWidgets() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1StringView("offscreen") && platform != QLatin1StringView("minimal");
}

namespace {

void writeToConsole(const QString& caption, const QString& text) {
  QTextStream err(stderr);
  if (!caption.isEmpty()) err << caption << ": ";
  err << text << Qt::endl;
}

class StandardMessageHandler : public MessageHandler {
 public:
  void showMessage(const QString& caption, const QString& text) override {
    if (!canShowModalWidgets()) return writeToConsole(caption, text);
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec();
  }

  bool askYesNo(const QString& question, bool defaultAnswer) override {
    if (!canShowModalWidgets()) {
      writeToConsole({}, question);
      return defaultAnswer;
    }
    return askYesNoWithForm(question, defaultAnswer);
  }

  InputAnswer askInput(const QString& prompt, const QString& defaultText) override {
    if (!canShowModalWidgets()) {
      writeToConsole({}, prompt);
      return {defaultText, true};
    }
    return askInputWithForm(prompt, defaultText);
  }

  QString askOpenFileName(const FileQuestion& q) override {
    if (!canShowModalWidgets()) return {};
    return QFileDialog::getOpenFileName(nullptr, q.caption, q.folder, q.filter);
  }

  QString askSaveFileName(const FileQuestion& q) override {
    if (!canShowModalWidgets()) return {};
    return QFileDialog::getSaveFileName(nullptr, q.caption, q.folder, q.filter);
  }
};

StandardMessageHandler standardHandler;
MessageHandler* installed = nullptr;

}  // namespace

MessageHandler& messageHandler() { return installed ? *installed : standardHandler; }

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
  return finishInput(prompt, messageHandler().askInput(prompt, inputDefault(prompt, defaultText)));
}

void ScriptedMessageHandler::showMessage(const QString& caption, const QString& text) {
  messages.push_back({caption, text});
}

bool ScriptedMessageHandler::askYesNo(const QString& question, bool defaultAnswer) {
  questions.append(question);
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
  questions.append(question.caption);
  if (fileAnswers.empty()) return {};
  QString answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

QString ScriptedMessageHandler::askOpenFileName(const FileQuestion& question) { return nextFile(question); }
QString ScriptedMessageHandler::askSaveFileName(const FileQuestion& question) { return nextFile(question); }

ScopedMessageHandler::ScopedMessageHandler(MessageHandler* handler) : previous_(setMessageHandler(handler)) {}
ScopedMessageHandler::~ScopedMessageHandler() { setMessageHandler(previous_); }
