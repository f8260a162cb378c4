// The object tools of the toolbar (`AllButtonPanel`): direction, mirror,
// edit text, position, colour, pen width and line type of the selected
// object, the text slider, and the canvas pick buttons. Each tool acts only
// on a selected object line: LoadObject, one field changed, Apply. Only
// Ctrl with a direction button makes a line: a new pipe in that direction.
#pragma once

#include <QObject>

class QSlider;
class QToolButton;
class ColorPopup;
class LineSizePopup;
class LineTypePopup;
class ObjectEditor;
class TPipeDrawForm;

class ObjectToolbar : public QObject {
  Q_OBJECT

 public:
  explicit ObjectToolbar(TPipeDrawForm& form);

  QToolButton* RightDirection;
  QToolButton* Image4;  // down
  QToolButton* Image3;  // left
  QToolButton* Image2;  // up
  QToolButton* Image19;  // no direction change
  QToolButton* Image17;  // mirror on/off
  QToolButton* Image8;   // edit text or component number
  QToolButton* LastPointButton;
  QToolButton* ClearPointButton;
  QToolButton* ColorButon;
  QToolButton* Image9;   // pen width
  QToolButton* Image10;  // line type
  QToolButton* LengthImage;
  QToolButton* PosImage;
  QToolButton* Image5;
  QSlider* TextPosL;
  ColorPopup* ColorPanel;
  LineSizePopup* LineSizePAnel;
  LineTypePopup* LineTypePanel;

  // "Røyrdimensjon": the selected object's dimensions to every object below.
  void PipeDimensions();
  // "Rediger tekst/komponentnummer til objektet".
  void EditText();

 private:
  void createButtons();
  void connectButtons();
  void setDirection(int item);
  void setPosition(int item);
  void toggleMirrored();
  void chooseColor(int item, bool background);
  void choosePen(const QString& pen);
  void chooseLineType(int item);
  void moveTextPosL(int position);
  // LoadObject when an object line is selected; false (nothing to do) otherwise.
  bool loadSelectedObject();
  QRect buttonRect(const QToolButton* button) const;
  int toolbarBottom() const;

  TPipeDrawForm& form_;
  ObjectEditor& editor_;
};
