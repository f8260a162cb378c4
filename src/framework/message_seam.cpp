#include "framework/message_seam.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>

namespace {

// Modal widgets need a QApplication and a platform a user can see; the
// offscreen and minimal platforms would wait for an answer nobody can give.
bool canShowWidgets() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1StringView("offscreen") && platform != QLatin1StringView("minimal");
}

void writeToConsole(const QString& caption, const QString& text) {
  QTextStream err(stderr);
  if (!caption.isEmpty()) err << caption << ": ";
  err << text << Qt::endl;
}

class StandardMessageHandler : public MessageHandler {
 public:
  void showMessage(const QString& caption, const QString& text) override {
    if (!canShowWidgets()) return writeToConsole(caption, text);
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec();
  }

  bool askYesNo(const QString& question, bool defaultAnswer) override {
    if (!canShowWidgets()) {
      writeToConsole({}, question);
      return defaultAnswer;
    }
    QMessageBox box(QMessageBox::Question, QString(), question, QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nei"));
    box.setDefaultButton(defaultAnswer ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const int result = box.exec();
    if (result == QMessageBox::Yes) return true;
    if (result == QMessageBox::No) return false;
    return defaultAnswer;
  }

  InputAnswer askInput(const QString& prompt, const QString& defaultText) override {
    if (!canShowWidgets()) {
      writeToConsole({}, prompt);
      return {defaultText, true};
    }
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, prompt, prompt, QLineEdit::Normal, defaultText, &ok);
    return {ok ? text : QString(), ok};
  }

  QString askOpenFileName(const FileQuestion& q) override {
    if (!canShowWidgets()) return {};
    return QFileDialog::getOpenFileName(nullptr, q.caption, q.folder, q.filter);
  }

  QString askSaveFileName(const FileQuestion& q) override {
    if (!canShowWidgets()) return {};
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
  return messageHandler().askInput(prompt, defaultText).text;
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
