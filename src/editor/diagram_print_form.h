// TDiagramPrintForm: the print window "Utskrift". Its controls are the
// print settings of the run: every change of a control is copied at once
// into the print settings the renderer reads, the document's PRINTSETTINGS
// line is built from the controls and applied to them, and the last choice
// is kept in the configuration file at every close.
//
// Made when first needed (print, load, save or a new diagram) and kept for
// the rest of the run; shown modally by the print command.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "output/print_settings.h"
#include "suite_ui/dialog_form.h"

class TDiagramPrintForm : public TDialogForm {
  Q_OBJECT

 public:
  static constexpr const char* kApplyError = "Det er feil i utskriftsparametera i denne fila";

  // `print`: the renderer's print settings, which follow the controls.
  explicit TDiagramPrintForm(PrintSettings& print, QWidget* parent = nullptr);

  void LoadSettings();
  void SaveSettings();
  QString MakePrintSettingsLine() const;
  // Loads the configuration, then takes the line's values into the
  // controls. False (after the message) when a control did not take its
  // value; the document should then be written anew.
  bool ApplyPrintSettings(const QString& line);
  // Shows the window modally; true when it was left with "Skriv ut".
  bool ExecutePrintDialog();

  // The settings as the controls hold them.
  PrintSettings controlValues() const;

  // Event handlers, public so that the window can be driven without a mouse.
  void PrintOutButtonClick();
  void Button1Click();
  void PrintScaleChange(int position);
  void FontScaleTrackBarChange(int position);
  void PenScaleTrackBarChange(int position);
  void BorderTraceBarChange(int position);
  void PaperComboChange(int index);
  void PrintFrameClick(bool checked);
  void ShowTitleClick(bool checked);
  void ShowPaperClick(bool checked);
  void ePrintXChange(const QString& text);
  void ePrintYChange(const QString& text);

  QLabel* PaperLabel;
  QComboBox* PaperCombo;
  QCheckBox* PrintFrame;
  QCheckBox* ShowTitle;
  QLabel* LabelScaleDrawing;
  QSlider* PrintScale;
  QLabel* LabelFontScale;
  QSlider* FontScaleTrackBar;
  QLabel* LabelPenScale;
  QSlider* PenScaleTrackBar;
  QLabel* BorderCaption;
  QSlider* BorderTraceBar;
  QCheckBox* ShowPaper;
  QLabel* StartLabel;
  QLineEdit* ePrintX;
  QLineEdit* ePrintY;
  QPushButton* PrintOutButton;
  QPushButton* Button1;

  bool YesPrint = false;

 signals:
  // A print setting changed: the canvas repaints (page outline, fonts).
  void printSettingsChanged();
  void closed();

 protected:
  void FormShow();
  void FormClose() override;
  bool FormKeyDown(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  QSlider* addScale(QLabel*& label, const char* caption, const ScaleRange& range, int tickInterval);
  void connectControls();
  void setControls(const PrintSettings& values);
  bool controlsHold(const PrintSettings& values) const;
  void takeOrigin(const QString& text, int& origin);
  void changed();

  PrintSettings& print_;
};
