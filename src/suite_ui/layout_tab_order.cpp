/*
 * Builds a Tab focus chain from the widget tree as the layouts place it on screen. The walk starts
 * at the root's layout and takes each item in reading order. A widget that accepts Tab focus
 * becomes one stop; any other widget is searched through its own layout. Grid items are sorted by
 * their cell, and box layouts that run backwards are reversed. orderTabsByLayout then chains the
 * collected widgets pairwise.
 */
#include "suite_ui/layout_tab_order.h"

#include <QGridLayout>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace {

// Declared ahead because collectWidget and collectItem recurse back into it.
void collect(QLayout* layout, QList<QWidget*>& out);

void collectWidget(QWidget* widget, QList<QWidget*>& out) {
  if (widget->focusPolicy() & Qt::TabFocus) out.append(widget);
  // A widget that takes the focus itself is one stop, even if it has a
  // layout of its own parts.
  else if (widget->layout()) collect(widget->layout(), out);
}

void collectItem(QLayoutItem* item, QList<QWidget*>& out) {
  if (QWidget* w = item->widget()) collectWidget(w, out);
  else if (QLayout* inner = item->layout()) collect(inner, out);
}

// The items of a layout in reading order.
QList<QLayoutItem*> itemsInReadingOrder(QLayout* layout) {
  QList<QLayoutItem*> items;
  for (int i = 0; i < layout->count(); ++i) items.append(layout->itemAt(i));
  // A grid's item indices follow insertion order, not placement. For example, an item added at (1,
  // 0) before one at (0, 2) is still sorted after it, because (0, 2) < (1, 0). The sort is stable,
  // so items that start in the same cell keep their insertion order.
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    const auto cell = [grid](QLayoutItem* item) {
      int row, column, rowSpan, columnSpan;
      // Only the top-left cell counts, so a spanning item sorts by its first row and column.
      grid->getItemPosition(grid->indexOf(item), &row, &column, &rowSpan, &columnSpan);
      return std::pair(row, column);
    };
    std::stable_sort(items.begin(), items.end(), [&](QLayoutItem* a, QLayoutItem* b) { return cell(a) < cell(b); });
  } else if (auto* box = qobject_cast<QBoxLayout*>(layout);
             box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop)) {
    // In these directions item 0 sits at the right or bottom, so reversing the list gives
    // left-to-right or top-to-bottom order.
    std::reverse(items.begin(), items.end());
  }
  return items;
}

void collect(QLayout* layout, QList<QWidget*>& out) {
  for (QLayoutItem* item : itemsInReadingOrder(layout)) collectItem(item, out);
}

}  // namespace

QList<QWidget*> widgetsInLayoutOrder(QWidget* root) {
  QList<QWidget*> widgets;
  if (root->layout()) collect(root->layout(), widgets);
  return widgets;
}

void orderTabsByLayout(QWidget* root) {
  const QList<QWidget*> widgets = widgetsInLayoutOrder(root);
  // Each widget is chained after the one before it, so a list with fewer than two widgets sets
  // nothing.
  for (qsizetype i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}
