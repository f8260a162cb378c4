#include "editor/tool_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/palette_box.h"

namespace {

QToolButton* stubButton(const char* name, const QString& text, const QString& hint, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QLatin1StringView(name));
  b->setText(text);
  b->setToolTip(hint);
  b->setEnabled(false);
  return b;
}

}  // namespace

ToolPanel::ToolPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ToolPanel"));
  const QString both = QStringLiteral("Lag stikk til beggge sider (høgre og venstre)");
  Image12 = stubButton("Image12", QStringLiteral("┤"), QStringLiteral("Lag stikk til venstre"), this);
  Image11 = stubButton("Image11", QStringLiteral("├"), QStringLiteral("Lag stikk til høgre"), this);
  Image16 = stubButton("Image16", QStringLiteral("┼"), both, this);
  Image18 = stubButton("Image18", QStringLiteral("╪"), both, this);
  PipeBefore = new QCheckBox(QStringLiteral("Røyr før"), this);
  PipeBefore->setObjectName(QStringLiteral("PipeBefore"));
  PipeBefore->setToolTip(QStringLiteral("Legg til eit røyr før objektet"));
  PipeAfter = new QCheckBox(QStringLiteral("Røyr etter"), this);
  PipeAfter->setObjectName(QStringLiteral("PipeAfter"));
  PipeAfter->setToolTip(QStringLiteral("Legg til eit røyr etter objektet"));
  StdLength = new QLineEdit(QStringLiteral("4"), this);
  StdLength->setObjectName(QStringLiteral("StdLength"));
  StdLength->setValidator(new QIntValidator(-100000, 100000, StdLength));
  StdLength->setMaximumWidth(48);

  MenuPaintBox = new PaletteBox;
  paletteScroll = new QScrollArea(this);
  paletteScroll->setWidget(MenuPaintBox);
  paletteScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
  layout->addWidget(paletteScroll, 1);
}
