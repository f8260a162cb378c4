// The toolbar's list tools in `AllButtonPanel`'s listTools place: delete,
// the block buttons and the buttons that step through the list. Copy,
// delete and clear of the block follow whether the marked block is valid;
// paste follows whether the block store holds lines.
#pragma once

#include <QObject>

class QToolButton;
class ListCommands;
class TPipeDrawForm;

class ListToolButtons : public QObject {
  Q_OBJECT

 public:
  ListToolButtons(ListCommands& commands, TPipeDrawForm& form);

  QToolButton* Image13;  // delete the selected line
  QToolButton* StartMarkButton;
  QToolButton* EndMarkButton;
  QToolButton* CopyBlock;
  QToolButton* PasteBlock;
  QToolButton* DeleteBlockButton;
  QToolButton* ClearBlockButton;
  QToolButton* SpeedButton2;  // next point
  QToolButton* SpeedButton3;  // previous point
  QToolButton* SpeedButton4;  // last line
  QToolButton* SpeedButton5;  // next line
  QToolButton* SpeedButton6;  // previous line
  QToolButton* SpeedButton7;  // first line

 private:
  void followBlockState();

  ListCommands& commands_;
};
