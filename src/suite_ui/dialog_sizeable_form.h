// TDialogSizeableForm: the suite's window that the user can size, the base
// of the main editor window and the text editor window. Over TDialogForm it
// adds a dark header with maximise, minimise and set-up images, sizing by
// the bottom strip, the right strip and the corner, the default frame of the
// configuration ("WinFrame..." keys), and F11 to fill the work area.
#pragma once

#include "suite_ui/dialog_form.h"

class TDialogSizeableForm : public TDialogForm {
  Q_OBJECT

 public:
  TDialogSizeableForm(const QString& name, const QRect& designed, QWidget* parent = nullptr);

  void LoadDefaultColors() override;
  // No frame when the window fills the work area from its top left corner.
  void AdjustBorder();
  // The default frame from the "WinFrame..." keys; the placement is not the user's.
  void SetDefaultPosition();

  void HeaderLabelMouseUp() override;
  void MaxWindowImageClick();
  void MinimizeWindowImageClick();
  virtual void SetupImageClick() {}

  // Sizing by the edges; positions are on the screen.
  void SizerMouseDown(const QPoint& globalPos);
  void SizerMouseMove(const QPoint& globalPos);
  void SizerMouseUp();
  void BottomPanelMouseDown(const QPoint& globalPos);
  void BottomPanelMouseMove(const QPoint& globalPos);
  void BottomPanelMouseUp();
  void WidthSizePanelMouseDown(const QPoint& globalPos);

  QWidget* TopRightPanel;
  HeaderImage* MaxWindowImage;
  HeaderImage* MinimizeWindowImage;
  HeaderImage* SetupImage;  // hidden until a window gives it an action
  QWidget* BottomPanel;
  QWidget* Sizer;
  QWidget* WidthSizePanel;

  int SizeX = 0;  // mouse position (screen) when sizing began
  int SizeY = 0;
  bool Sizeing = false;
  bool VertSizeing = false;
  bool HorSizeing = false;
  int LastHeight = 0;

 protected:
  void FormShow();
  void FormActivate() override;
  void FormDeactivate() override;
  void FormClose() override;
  bool FormKeyDown(QKeyEvent* event) override;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildSizingControls();
  void FormCreate(const QRect& designed);
  void setHeaderColour(const QColor& colour);

  QSize sizeOrigin_;  // window size when sizing began
};
