/*
 * Builds the right-hand scroll area that stacks the Eigenskaper and Røyrstrekk panels in one
 * column, at the fixed kWidth that FixPanelWidth adds up.
 */
#include "editor/property_group.h"

#include <QVBoxLayout>

#include "editor/category_panel.h"

PropertyGroup::PropertyGroup(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("CategoryPanelGroup1"));
  setFixedWidth(kWidth);
  setWidgetResizable(true);
  // The column follows the area's width, so only vertical scrolling is possible.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* column = new QWidget(this);
  PropertyPanel = new CategoryPanel(QStringLiteral("Eigenskaper"), column);
  PropertyPanel->setObjectName(QStringLiteral("PropertyPanel"));
  PipePanel = new CategoryPanel(QStringLiteral("Røyrstrekk"), column);
  PipePanel->setObjectName(QStringLiteral("PipePanel"));
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(PropertyPanel);
  layout->addWidget(PipePanel);
  // The stretch keeps both panels at the top when together they are shorter than the area.
  layout->addStretch(1);
  setWidget(column);
}
