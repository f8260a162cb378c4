// The property panel's controls: the fields of "Eigenskaper" and of the pipe
// panel "Røyrstrekk", placed in the two category panels of
// `CategoryPanelGroup1`. The controls are bound to one PanelState value: a
// change of a control, by the user or by code (a pick, a toolbar tool),
// copies the field into the value and runs the panel's own rules (type list
// closing step, automatic position kind, line style and pen); showing a value
// fills every control without running them. LoadObject and Apply are the
// object editor's (object_editor.h).
#pragma once

#include <QObject>

#include "editing/panel_state.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class PropertyGroup;

// The canvas picks the "..." buttons start: X and Y from a click, a point
// reference, the length of the selected pipe.
enum class PanelPick { Position, Point, Length };

class PropertyFields : public QObject {
  Q_OBJECT

 public:
  explicit PropertyFields(PropertyGroup& group);

  // The fields as the controls hold them, with the key tokens the panel does
  // not show.
  const PanelState& state() const { return state_; }
  // Fills every control from the value (InLoadingObject: no rule runs and
  // nothing is reported as edited).
  void show(const PanelState& state);
  bool InLoadingObject() const { return loading_; }

  QComboBox* TypeCombo;
  QWidget* PipeParmPanel;  // the pipe row: "Lengd:" with "...", "Røyret ligg over"
  QLineEdit* eLen;
  QToolButton* LenPickButton;
  QCheckBox* cWhiteSpace;
  QComboBox* DirectionCombo;
  QCheckBox* cMirrored;
  QLineEdit* TextEdit;
  QLineEdit* eTextFontSize;
  QLineEdit* LabelEdit;
  QComboBox* ColorCombo;
  QComboBox* ePen;
  QComboBox* BackgroundCombo;
  QComboBox* LineCombo;
  QComboBox* PositionCombo;
  QLineEdit* ePos;
  QToolButton* PosPickButton;
  QLineEdit* eX;
  QToolButton* XPickButton;
  QLineEdit* eY;
  QToolButton* YPickButton;
  QLineEdit* eXREF;
  QCheckBox* cImported;
  QComboBox* UnitCombo;
  QComboBox* ScaleCombo;
  QPushButton* ApplyButton;  // "Bruk"

  // "Røyrstrekk".
  QLineEdit* eSystem;
  QLineEdit* eDept;
  QLineEdit* eDia;
  QLineEdit* eSDR;
  QLineEdit* eLength;
  QLineEdit* eFlow;
  QLineEdit* eProductCode;
  QLineEdit* eDN;
  QLineEdit* ePipeNO;
  QLineEdit* ePipeLine;
  QLineEdit* ePosNo;
  QLineEdit* eProductDescription;

  // Changes a field that has no control here (the toolbar's text slider) as
  // an edit of the user's.
  void setTextPosL(int position);

 signals:
  // The pipe row was shown or hidden (the toolbar's length button follows it).
  void pipeRowShown(bool shown);
  // A "..." button was pressed.
  void pickRequested(PanelPick pick);
  // "Bruk" was pressed.
  void applyRequested();

 private:
  void buildProperties(QWidget* content);
  void buildPipePanel(QWidget* content);
  void bindEdit(QLineEdit* edit, QString PanelState::* field, ObjectKey key, void (PropertyFields::*rule)() = nullptr);
  void bindCheck(QCheckBox* box, bool PanelState::* field, ObjectKey key);
  void bindItem(QComboBox* combo, int PanelState::* field, ObjectKey key);
  void bindText(QComboBox* combo, QString PanelState::* field, ObjectKey key);
  void bindRules();
  void typeChosen(int item);
  void positionEdited();
  void xyEdited();
  void showPosition();
  void showPipeRow();

  PanelState state_;
  bool loading_ = false;
};
