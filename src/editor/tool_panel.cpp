/*
 * Builds the panel's controls and layout. A click on one of the four stub buttons becomes
 * stubRequested with that button's kind, and the mouse entering a watched control becomes
 * hintRequested with that control's tooltip. The check boxes are only read, by insertSteps, when a
 * palette sample is pressed.
 */
#include "editor/tool_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/palette_box.h"
#include "suite_ui/editor_icons.h"

namespace {

// The tooltip from stubHint is also the text the event filter later sends as the button's hint.
QToolButton* stubButton(const char* name, const char* icon, StubKind kind, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QLatin1StringView(name));
  b->setIcon(editorIcon(QLatin1StringView(icon)));
  b->setToolTip(stubHint(kind));
  return b;
}

}  // namespace

ToolPanel::ToolPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ToolPanel"));
  Image12 = stubButton("Image12", "stub-left", StubKind::Left, this);
  Image11 = stubButton("Image11", "stub-right", StubKind::Right, this);
  Image16 = stubButton("Image16", "stub-both", StubKind::BothSides, this);
  Image18 = stubButton("Image18", "stub-insulated", StubKind::IsoPipe, this);
  PipeBefore = new QCheckBox(QStringLiteral("Røyr før"), this);
  PipeBefore->setObjectName(QStringLiteral("PipeBefore"));
  PipeBefore->setToolTip(QStringLiteral("Legg til eit røyr før objektet"));
  PipeAfter = new QCheckBox(QStringLiteral("Røyr etter"), this);
  PipeAfter->setObjectName(QStringLiteral("PipeAfter"));
  PipeAfter->setToolTip(QStringLiteral("Legg til eit røyr etter objektet"));
  StdLength = new QLineEdit(QStringLiteral("4"), this);
  StdLength->setObjectName(QStringLiteral("StdLength"));
  // Only whole numbers from -100000 to 100000 can be typed; the field starts at 4.
  StdLength->setValidator(new QIntValidator(-100000, 100000, StdLength));
  StdLength->setMaximumWidth(48);

  // Made without a parent; setWidget below makes the scroll area its owner.
  MenuPaintBox = new PaletteBox;
  paletteScroll = new QScrollArea(this);
  paletteScroll->setWidget(MenuPaintBox);
  paletteScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Fixed at the palette's width plus 20 pixels; with the horizontal bar off, the palette never
  // scrolls sideways.
  paletteScroll->setFixedWidth(PaletteBox::kWidth + 20);

  auto* stubs = new QHBoxLayout;
  for (QToolButton* b : {Image12, Image11, Image16, Image18}) stubs->addWidget(b);
  auto* length = new QHBoxLayout;
  length->addWidget(new QLabel(QStringLiteral("Standard lengd:"), this));
  length->addWidget(StdLength);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addLayout(stubs);
  layout->addWidget(PipeBefore);
  layout->addWidget(PipeAfter);
  layout->addLayout(length);
  // Stretch factor 1 gives the palette all the height the rows above leave over.
  layout->addWidget(paletteScroll, 1);

  // Each lambda captures its kind by value, so every button emits its own kind when clicked.
  const std::pair<QToolButton*, StubKind> stubKinds[] = {
      {Image12, StubKind::Left}, {Image11, StubKind::Right}, {Image16, StubKind::BothSides}, {Image18, StubKind::IsoPipe}};
  for (const auto& [button, stub] : stubKinds) {
    const StubKind kind = stub;  // a plain copy: clang 14 cannot capture a structured binding
    connect(button, &QToolButton::clicked, this, [this, kind] { emit stubRequested(kind); });
  }
  // "Røyr før" shows no hint.
  for (QWidget* w : std::initializer_list<QWidget*>{Image12, Image11, Image16, Image18, PipeAfter, StdLength, MenuPaintBox})
    w->installEventFilter(this);
}

// Passes the sample with the current states of both check boxes; paletteInsertSteps works out the
// steps.
std::vector<PaletteInsertStep> ToolPanel::insertSteps(const PaletteSlotBox& sample) const {
  return paletteInsertSteps(sample, PipeBefore->isChecked(), PipeAfter->isChecked());
}

// The event is not consumed: the base filter's result lets it reach the control as usual.
bool ToolPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) emit hintRequested(static_cast<QWidget*>(watched)->toolTip());
  return QWidget::eventFilter(watched, event);
}
