// TDialogForm: the suite's fixed-size window. No system title bar: a thin
// dark frame (the window background showing around the client panel), a
// header strip with a close image and a title that is the drag handle, and a
// placement remembered under the window's name in the configuration file.
//
// Derived windows put their controls on ClientPanel and keep the header text
// with setHeaderText. Placement is read once, when the window is made, and
// written each time it closes.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "suite_ui/header_image.h"
#include "framework/window_placement.h"

class QBoxLayout;
class QGestureEvent;
class QHBoxLayout;
class QVBoxLayout;

inline constexpr int kHeaderHeight = 55;

class TDialogForm : public QWidget {
  Q_OBJECT

 public:
  // `name` is the window's component name, the prefix of its placement keys;
  // `designed` is where and how large it is as designed.
  TDialogForm(const QString& name, const QRect& designed, QWidget* parent = nullptr);

  QString name() const { return objectName(); }
  // Shows the text in the header and as the window's own caption.
  void setHeaderText(const QString& text);
  // Centres the window in the work area; its placement is then not the user's.
  void CenterWindow();
  virtual void LoadDefaultColors();
  // The number of the monitor the window is on (0 is the primary monitor).
  int monitorNumber() const;
  // The frame of the background around the client panel: 0 or the border width.
  int innerMargin() const;

  // Event handlers, public so that the window can be driven without a mouse.
  void HeaderLabelMouseDown(const QPoint& globalPos);
  void HeaderLabelMouseMove(const QPoint& globalPos);
  virtual void HeaderLabelMouseUp();
  virtual void CloseImageClick();
  virtual void WhiteMenuImageClick();

  QWidget* FirstPanel;
  QWidget* Headerpanel;
  HeaderImage* CloseImage;
  HeaderImage* WhiteMenuImage;
  HeaderImage* ApplyImage;
  HeaderImage* CancelImage;
  QLabel* HeaderLabel;
  QWidget* ClientPanel;  // the area below the header for the window's own controls
  QProgressBar* Bar;

  int StartX = 0;  // mouse position (screen) when a drag began
  int StartY = 0;
  bool Drag = false;
  int IsSized = 0;  // 1 when the user has placed the window and it is to be restored
  QString LastHeader;

 protected:
  virtual void FormActivate();
  virtual void FormDeactivate() {}
  virtual void FormClose();
  // True when the key was handled.
  virtual bool FormKeyDown(QKeyEvent* event);
  virtual void FormGesture(QGestureEvent* event);
  // F11 without Shift, Ctrl or Alt.
  static bool isPlainF11(const QKeyEvent* event);

  void setInnerMargin(int margin);
  // The facts placement at creation depends on, read from the settings,
  // the keyboard and the monitors.
  CreationFacts creationFacts(const QRect& designed) const;

  QHBoxLayout* headerLayout() const { return headerLayout_; }
  QHBoxLayout* bodyLayout() const { return bodyLayout_; }
  QVBoxLayout* firstLayout() const { return firstLayout_; }

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  bool notAdjustWindowToScreen = false;

 private:
  void buildControls();
  void FormCreate(const QRect& designed);

  QBoxLayout* frameLayout_ = nullptr;
  QVBoxLayout* firstLayout_ = nullptr;
  QHBoxLayout* headerLayout_ = nullptr;
  QHBoxLayout* bodyLayout_ = nullptr;
  QPoint dragOrigin_;  // window position when the drag began
};
