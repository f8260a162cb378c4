/*
 * A bold, full-width arrow button sits over a content widget in a margin-less vertical layout.
 * Clicking the button toggles collapsed_, which hides or shows the content and flips the arrow.
 */
#include "editor/category_panel.h"

#include <QToolButton>
#include <QVBoxLayout>

CategoryPanel::CategoryPanel(const QString& caption, QWidget* parent)
    : QWidget(parent), header_(new QToolButton(this)), content_(new QWidget(this)) {
  header_->setText(caption);
  header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  header_->setArrowType(Qt::DownArrow);
  header_->setAutoRaise(true);
  header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  QFont bold = header_->font();
  bold.setBold(true);
  header_->setFont(bold);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(header_);
  layout->addWidget(content_);
  connect(header_, &QToolButton::clicked, this, [this] { setCollapsed(!collapsed_); });
}

void CategoryPanel::setCollapsed(bool collapsed) {
  // Setting the same state again does nothing, so collapsedChanged is sent only on a real change.
  if (collapsed_ == collapsed) return;
  collapsed_ = collapsed;
  content_->setVisible(!collapsed);
  header_->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
  emit collapsedChanged(collapsed);
}
