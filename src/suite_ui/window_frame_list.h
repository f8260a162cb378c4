// TWindowFrameList: the body of the window picker. Miniature screens place
// the window being arranged (ResizeForm) by a screen layout on the monitor
// the picker stands on; monitor buttons give it a whole monitor; "Virkapakka"
// puts it back in the default frame.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include "suite_ui/header_image.h"
#include "suite_ui/layout_button.h"

inline constexpr int kMonitorButtons = 4;

class TWindowFrameList : public QWidget {
  Q_OBJECT

 public:
  explicit TWindowFrameList(QWidget* parent = nullptr);

  // Captions, monitor buttons and the size text for a picker standing at `formPos`.
  void FrameShow(const QPoint& formPos);
  // The layout button with that tag (0-25), or nullptr.
  LayoutButton* layoutButton(int layout) const;
  QPushButton* monitorButton(int tag) const { return monitorButtons_.value(tag); }

  void LayoutButtonClick(int layout);
  void VirkapakkaClick();
  // M1 to M4: the window takes the whole of monitor `tag` (0-3).
  void MonitorButtonClick(int tag);

  QPoint FormPos;
  QWidget* ResizeForm = nullptr;

  HeaderImage* CloseImage;
  QLabel* CaptionLabel;
  QCheckBox* ShowTaskbar;
  QPushButton* Virkapakka;
  QPushButton* M1;
  QPushButton* M2;
  QPushButton* M3;
  QPushButton* M4;
  QLabel* Label1;
  QLabel* SizeLabel;

 signals:
  // The picker has done its work and is to close.
  void closePicker();

 private:
  void setCaptions();
  QWidget* buildHeader();
  QWidget* buildMonitorRow();
  QWidget* buildLayouts();
  int pickerMonitor() const;
  void showMonitorSize(int monitor);

  QList<LayoutButton*> layoutButtons_;
  QList<QPushButton*> monitorButtons_;
};
