/*
 * Builds `Panel3`: a row holding the search edit and the two move buttons, a row of the four tick
 * buttons, and the tab widget, which takes the remaining height. The panel's own behaviour is
 * limited to enabling "Filter" and "Invers Filter" from the search text. Every other button is
 * only created and exposed here, for the list commands to connect. "Liste", the ObjectMemo tab on
 * the model, is the tab shown at the start.
 */
#include "editor/list_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/object_memo.h"
#include "suite_ui/editor_icons.h"

namespace {

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1StringView(name));
  return b;
}

// The icon is looked up by key through editorIcon, and the hint becomes the tool tip.
QToolButton* moveButton(const char* icon, const char* name, const QString& hint, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setIcon(editorIcon(QLatin1StringView(icon)));
  b->setObjectName(QLatin1StringView(name));
  b->setToolTip(hint);
  return b;
}

}  // namespace

ListPanel::ListPanel(ObjectListModel& model, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel3"));
  FindPipeEdit = new QLineEdit(this);
  FindPipeEdit->setObjectName(QStringLiteral("FindPipeEdit"));
  FindPipeEdit->setPlaceholderText(QStringLiteral("søk på tekst i lista ..."));
  MarkAllButton = button(QStringLiteral("Merk Alt"), "MarkAllButton", this);
  Button5 = button(QStringLiteral("Merk Ingen"), "Button5", this);
  FilterButton = button(QStringLiteral("Filter"), "FilterButton", this);
  InversFilterButton = button(QStringLiteral("Invers Filter"), "InversFilterButton", this);
  // Filtering needs a search text; "Merk Alt" is how the list is shown whole.
  const auto followSearchText = [this](const QString& text) {
    FilterButton->setEnabled(!text.isEmpty());
    InversFilterButton->setEnabled(!text.isEmpty());
  };
  connect(FindPipeEdit, &QLineEdit::textChanged, this, followSearchText);
  // textChanged fires only on a change, so the state is set once by hand. With the empty starting
  // text, both filter buttons start disabled.
  followSearchText(FindPipeEdit->text());
  MoveBackButton = moveButton("move-back", "Image14", QStringLiteral("Flytt objektet bakover i rekkefylgja"), this);
  MoveForwardButton = moveButton("move-forward", "Image15", QStringLiteral("Flytt objektet framover i rekkefylgja"), this);

  tw = new QTreeWidget(this);
  tw->setObjectName(QStringLiteral("tw"));
  tw->setHeaderHidden(true);
  tw->setIndentation(19);
  tw->setUniformRowHeights(true);
  objectMemo = new ObjectMemo(model, this);
  tabs = new QTabWidget(this);
  tabs->addTab(tw, QStringLiteral("Navigator"));
  tabs->addTab(objectMemo, QStringLiteral("Liste"));
  // Index 1 is "Liste", the second tab added.
  tabs->setCurrentIndex(1);

  auto* marks = new QHBoxLayout;
  // The casts give the initializer list one element type, since the buttons are held as
  // QPushButton pointers.
  for (QWidget* w : {static_cast<QWidget*>(MarkAllButton), static_cast<QWidget*>(Button5),
                     static_cast<QWidget*>(FilterButton), static_cast<QWidget*>(InversFilterButton)})
    marks->addWidget(w);
  auto* moves = new QHBoxLayout;
  // Stretch factor 1 gives the search edit the spare width, and the move buttons keep their own
  // size.
  moves->addWidget(FindPipeEdit, 1);
  moves->addWidget(MoveBackButton);
  moves->addWidget(MoveForwardButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addLayout(moves);
  layout->addLayout(marks);
  layout->addWidget(tabs, 1);
}
