// The message seam's answers given by a person: the suite's yes/no question
// and input line, Qt's message box and file dialogs. The editor's main
// installs it; where no window can be shown it answers as the console would.
#pragma once

#include "framework/message_seam.h"

// Whether a modal window can be shown and answered: a QApplication on a
// platform a user can see.
bool canShowModalWidgets();

class WidgetMessageHandler : public MessageHandler {
 public:
  void showMessage(const QString& caption, const QString& text) override;
  bool askYesNo(const QString& question, bool defaultAnswer) override;
  InputAnswer askInput(const QString& prompt, const QString& defaultText) override;
  QString askOpenFileName(const FileQuestion& question) override;
  QString askSaveFileName(const FileQuestion& question) override;
  FileAnswer askSaveFileAndEncoding(const FileQuestion& question) override;
  std::optional<QFont> askFont(const QFont& initial) override;
};
