/*
 * Builds the toolbar strip. From left to right it holds a text-mode combo, a zoom slider, reset
 * and update buttons, and two display checkboxes. Two empty layouts follow for the object tools
 * and the block and navigation buttons, which other code fills, and a stretch keeps everything to
 * the left.
 */
#include "editor/button_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QSlider>
#include <QToolButton>

#include "editor/close_up_combo.h"
#include "render/label_text.h"
#include "suite_ui/editor_icons.h"

ButtonPanel::ButtonPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AllButtonPanel"));
  TextModeCombo = new CloseUpComboBox(this);
  TextModeCombo->setObjectName(QStringLiteral("TextModeCombo"));
  TextModeCombo->addItems(textModeNames());
  // The second text-mode name is the starting mode.
  TextModeCombo->setCurrentIndex(1);
  TextModeCombo->setToolTip(QStringLiteral("Vel kva tekst som visast på objektet "));

  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  // Zoom runs in 16 steps starting at 8; with a page step of 1, a click beside the handle moves it
  // one step.
  TrackBar1->setRange(1, 16);
  TrackBar1->setValue(8);
  TrackBar1->setPageStep(1);
  TrackBar1->setFixedWidth(120);
  TrackBar1->setToolTip(QStringLiteral("Skaler teiknevindauget"));

  ResetButton = new QToolButton(this);
  ResetButton->setObjectName(QStringLiteral("ResetButton"));
  ResetButton->setIcon(editorIcon(QStringLiteral("zoom-reset")));
  ResetButton->setToolTip(
      QStringLiteral("Sett vindauget til standard skalering og  vis frå øvste venstre hjørne"));
  UpdateButton = new QToolButton(this);
  UpdateButton->setObjectName(QStringLiteral("UpdateButton"));
  UpdateButton->setIcon(editorIcon(QStringLiteral("update")));
  UpdateButton->setToolTip(QStringLiteral("Frisk opp teiknevindauget navigerinslista"));

  ShowPos = new QCheckBox(QStringLiteral("Pos"), this);
  ShowPos->setObjectName(QStringLiteral("ShowPos"));
  ShowPos->setToolTip(QStringLiteral("Vis posisjon på kvart punkt"));
  ShowXY = new QCheckBox(QStringLiteral("XY"), this);
  ShowXY->setObjectName(QStringLiteral("ShowXY"));
  ShowXY->setToolTip(QStringLiteral("Vis X og Y-koordinat på punktet"));

  // These layouts have no parent until addLayout below hands them to the panel's layout, which
  // then owns them.
  objectTools = new QHBoxLayout;
  listTools = new QHBoxLayout;
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(TextModeCombo);
  layout->addWidget(TrackBar1);
  layout->addWidget(ResetButton);
  layout->addWidget(UpdateButton);
  layout->addWidget(ShowPos);
  layout->addWidget(ShowXY);
  layout->addLayout(objectTools);
  layout->addLayout(listTools);
  // The stretch takes the spare width, so the controls stay packed at the left edge.
  layout->addStretch(1);
}
