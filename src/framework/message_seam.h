// Every message box, yes/no question, input prompt and file dialog of the
// program goes through one replaceable handler. The program installs the
// suite's dialogs; tests and the headless renderer install handlers that
// answer from a script, so nothing blocks in a modal loop.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

struct InputAnswer {
  QString text;
  bool confirmed = false;  // false when the prompt was closed or cancelled
};

struct FileQuestion {
  QString caption;
  QString folder;          // start folder or suggested file
  QString filter;          // "Teikningar (*.tubx);;Alle filer (*)"
  QString selectedFilter = {};  // the filter chosen when the dialog opens (empty: the first)
  QString defaultSuffix = {};   // added to a name typed without one ("tubx")
  QStringList encodings = {};  // text encodings a save dialog offers ("ANSI", "UTF-8", ...); empty: none
  QString encoding = {};       // the entry of `encodings` chosen when the dialog opens
};

// A save dialog's answer: the file, or the empty string when cancelled, and
// the encoding entry chosen in it.
struct FileAnswer {
  QString fileName;
  QString encoding;
};

class MessageHandler {
 public:
  virtual ~MessageHandler() = default;
  // A message with only an OK button ("FEIL" for failed file operations).
  virtual void showMessage(const QString& caption, const QString& text) = 0;
  // True for yes; closing the question any other way gives the default.
  virtual bool askYesNo(const QString& question, bool defaultAnswer) = 0;
  virtual InputAnswer askInput(const QString& prompt, const QString& defaultText) = 0;
  // The chosen file, or the empty string when cancelled.
  virtual QString askOpenFileName(const FileQuestion& question) = 0;
  virtual QString askSaveFileName(const FileQuestion& question) = 0;
  // A save dialog that also offers the question's encodings.
  virtual FileAnswer askSaveFileAndEncoding(const FileQuestion& question) = 0;
  // The font dialog, preset with `initial`; nothing when cancelled.
  virtual std::optional<QFont> askFont(const QFont& initial) = 0;
};

// The handler in use. The default writes to standard error and answers as
// Return would; the editor installs the suite's dialogs (WidgetMessageHandler
// in suite_ui).
MessageHandler& messageHandler();
// Installs a handler (not owned); nullptr returns to the default. Returns
// the handler installed before (nullptr for the default).
MessageHandler* setMessageHandler(MessageHandler* handler);

// "caption: text" on standard error, for programs and moments without a user.
void writeToConsole(const QString& caption, const QString& text);

// The calls the rest of the program makes.
void ShowMessage(const QString& text, const QString& caption = {});
bool AskYesNo(const QString& question, bool defaultAnswer);
// Applies the rules of the input line (input_prompt.h) around the handler:
// the field's start text, the last input, "LastInputStr" and the history.
QString AskInput(const QString& prompt, const QString& defaultText);

// Answers from queues and records every question. An empty queue answers as
// a user who presses Return: the default answer, the default text confirmed,
// the preselected encoding, and a cancelled file or font dialog. Used by
// tests and by programs without a user.
class ScriptedMessageHandler : public MessageHandler {
 public:
  struct Message {
    QString caption, text;
  };
  std::deque<bool> yesNoAnswers;
  std::deque<InputAnswer> inputAnswers;
  std::deque<QString> fileAnswers;
  std::deque<QString> encodingAnswers;  // entries chosen in save dialogs that offer encodings
  std::deque<QFont> fontAnswers;

  std::vector<Message> messages;
  QStringList questions;                  // yes/no questions, input prompts and file captions, in order
  std::vector<FileQuestion> fileQuestions;  // the file dialogs asked for, in order

  void showMessage(const QString& caption, const QString& text) override;
  bool askYesNo(const QString& question, bool defaultAnswer) override;
  InputAnswer askInput(const QString& prompt, const QString& defaultText) override;
  QString askOpenFileName(const FileQuestion& question) override;
  QString askSaveFileName(const FileQuestion& question) override;
  FileAnswer askSaveFileAndEncoding(const FileQuestion& question) override;
  std::optional<QFont> askFont(const QFont& initial) override;

 private:
  QString nextFile(const FileQuestion& question);
};

// Installs a handler for the life of the object and restores the previous one.
class ScopedMessageHandler {
 public:
  explicit ScopedMessageHandler(MessageHandler* handler);
  ~ScopedMessageHandler();
  ScopedMessageHandler(const ScopedMessageHandler&) = delete;
  ScopedMessageHandler& operator=(const ScopedMessageHandler&) = delete;

 private:
  MessageHandler* previous_;
};
