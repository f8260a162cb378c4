// The "Nummer" menu's numbering items: every component numbered with its
// component code and a running number per type, only the pipes, or the
// numbers removed. Each asks first, then applies the whole run as one change
// of the lines (one repaint, one tree rebuild) and keeps the selected line.
#pragma once

#include <QObject>

struct NumberingResult;
class ListCommands;
class TPipeDrawForm;

extern const char* const kNumberingQuestion;
extern const char* const kDeleteNumbersQuestion;

class NumberingCommands : public QObject {
  Q_OBJECT

 public:
  NumberingCommands(ListCommands& listCommands, TPipeDrawForm& form);

  // "Sett inn TFM-nummer på alle object" (onlyPipes false) and
  // "Sett inn TFM-nummer berre på røyr" (true).
  void numberAll(bool onlyPipes);
  // "Slett nummer på alle object".
  void removeNumbers();

 private:
  void applyRun(const NumberingResult& result);

  ListCommands& listCommands_;
  TPipeDrawForm& form_;
};
