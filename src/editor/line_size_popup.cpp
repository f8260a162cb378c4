/*
 * Builds the pen-width pop-up and turns its two widgets into two signals. Moving the slider emits
 * penChosen, and pressing "FJERN" sets the slider back to 0 and emits removeChosen. popUp sets the
 * slider to the current pen under the showing_ flag, so opening the pop-up never reports a choice.
 */
#include "editor/line_size_popup.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

LineSizePopup::LineSizePopup(QWidget* parent) : PopupPanel(QStringLiteral("LineSizePAnel"), true, parent) {
  Slider = new QSlider(Qt::Vertical, this);
  Slider->setObjectName(QStringLiteral("LineSizeSlider"));
  Slider->setRange(0, 8);
  Slider->setPageStep(1);
  Slider->setTickPosition(QSlider::TicksBothSides);
  Slider->setInvertedAppearance(true);
  RemoveButton = new QPushButton(QStringLiteral("FJERN"), this);
  RemoveButton->setObjectName(QStringLiteral("LineSizeRemove"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 6, 6, 6);
  column->addWidget(RemoveButton);
  column->addWidget(Slider, 1, Qt::AlignHCenter);
  setFixedSize(72, 210);
  // showing_ is true only while popUp sets the slider, so that programmatic change emits no
  // penChosen.
  connect(Slider, &QSlider::valueChanged, this, [this](int pen) {
    if (!showing_) emit penChosen(pen);
  });
  connect(RemoveButton, &QPushButton::clicked, this, [this] {
    // With the slider's signals blocked, the reset to 0 does not also emit penChosen(0) ahead of
    // removeChosen.
    const QSignalBlocker blocker(Slider);
    Slider->setValue(0);
    emit removeChosen();
  });
}

void LineSizePopup::popUp(const QRect& button, int toolbarBottom, int pen) {
  showing_ = true;
  Slider->setValue(pen);
  showing_ = false;
  move(button.left() - 20, toolbarBottom - 2);
  show();
}
