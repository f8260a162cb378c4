/*
 * Holds the document lines and a tick vector of the same length, which reset, apply and setTicks
 * all preserve, and is the only place a LineChange turns into edited rows. apply() checks a change
 * against the current line count and works out where the selection lands before any row is
 * touched. It then writes the splices one by one with insert and remove signals, or, for many
 * structural splices, rebuilds both vectors under a model reset. After the rows it emits
 * selectionChanged, changeApplied and linesChanged in that order.
 */
#include "editing/object_list_model.h"

namespace {

// Beyond this many splices a change is shown by resetting the views, which
// costs one relayout instead of one per splice.
constexpr std::size_t kSplicesShownOneByOne = 64;

}  // namespace

ObjectListModel::ObjectListModel(QObject* parent) : QAbstractListModel(parent) {}

// A flat list: any valid parent has no children.
int ObjectListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lineCount(); }

QVariant ObjectListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= lineCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return lines_[index.row()];
    case Qt::CheckStateRole: return isTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
    default: return {};
  }
}

bool ObjectListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= lineCount()) return false;
  // Any state other than Checked, including partially checked, unticks the line.
  const bool ticked = value.toInt() == Qt::Checked;
  setTicked(index.row(), ticked);
  // Emitted even when the line already had that state and setTicked changed nothing.
  emit tickedByHand(index.row(), ticked);
  return true;
}

Qt::ItemFlags ObjectListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

bool ObjectListModel::isTicked(int index) const {
  return index >= 0 && index < int(ticks_.size()) && ticks_[std::size_t(index)];
}

void ObjectListModel::reset(const QStringList& lines, TextEncoding encoding, const QString& fileName) {
  beginResetModel();
  lines_ = lines;
  ticks_.assign(std::size_t(lines_.size()), true);
  endResetModel();
  encoding_ = encoding;
  setFileName(fileName);
  selected_ = -1;
  // Emitted unconditionally, unlike in setSelectedLine, so views clear their selection after every
  // load.
  emit selectionChanged(-1);
  setModified(false);
  emit linesChanged();
}

int ObjectListModel::followSelection(const LineChange& change) const {
  if (selected_ < 0) return -1;
  const int mapped = mapLineIndex(change, selected_);
  if (mapped >= 0) return mapped;
  // The selected line went: the line now at its place, or the last one.
  int count = lineCount();
  // `count` becomes the line count after the change.
  for (const LineSplice& s : change.splices) count += int(s.inserted.size()) - s.removed;
  if (count == 0) return -1;
  int shift = 0;
  for (const LineSplice& s : change.splices) {
    if (s.first > selected_) break;
    if (s.first + s.removed <= selected_) shift += int(s.inserted.size()) - s.removed;
  }
  return qMin(selected_ + shift, count - 1);
}

void ObjectListModel::applySplicesByRows(const LineChange& change) {
  // Last to first, so that the indices of earlier splices stay valid.
  for (auto it = change.splices.rbegin(); it != change.splices.rend(); ++it) {
    const LineSplice& s = *it;
    // The first `common` lines are overwritten in place, which leaves their ticks untouched.
    const int common = qMin(s.removed, int(s.inserted.size()));
    for (int i = 0; i < common; ++i) lines_[s.first + i] = s.inserted[i];
    if (common > 0) emit dataChanged(index(s.first), index(s.first + common - 1));
    if (s.removed > common) {
      beginRemoveRows({}, s.first + common, s.first + s.removed - 1);
      lines_.remove(s.first + common, s.removed - common);
      ticks_.erase(ticks_.begin() + s.first + common, ticks_.begin() + s.first + s.removed);
      endRemoveRows();
    } else if (s.inserted.size() > common) {
      const int at = s.first + common;
      const int count = int(s.inserted.size()) - common;
      beginInsertRows({}, at, at + count - 1);
      for (int i = 0; i < count; ++i) lines_.insert(at + i, s.inserted[common + i]);
      // Only the extra lines take the splice's tick state.
      ticks_.insert(ticks_.begin() + at, std::size_t(count), s.ticked);
      endInsertRows();
    }
  }
}

void ObjectListModel::applySplicesByReset(const LineChange& change) {
  beginResetModel();
  QStringList lines;
  std::vector<bool> ticks;
  lines.reserve(lines_.size());
  ticks.reserve(ticks_.size());
  int next = 0;
  for (const LineSplice& s : change.splices) {
    // Copies the untouched lines between the previous splice and this one.
    for (; next < s.first; ++next) {
      lines.append(lines_[next]);
      ticks.push_back(ticks_[std::size_t(next)]);
    }
    lines.append(s.inserted);
    // Lines replaced in place keep their check marks; the rest take the splice's.
    const int common = qMin(s.removed, int(s.inserted.size()));
    for (int i = 0; i < common; ++i) ticks.push_back(ticks_[std::size_t(s.first + i)]);
    ticks.insert(ticks.end(), std::size_t(s.inserted.size() - common), s.ticked);
    // Skips the removed lines of the old document.
    next = s.first + s.removed;
  }
  for (; next < lineCount(); ++next) {
    lines.append(lines_[next]);
    ticks.push_back(ticks_[std::size_t(next)]);
  }
  lines_ = std::move(lines);
  ticks_ = std::move(ticks);
  endResetModel();
}

bool ObjectListModel::apply(const LineChange& change, bool markModified) {
  // An empty change emits nothing and does not mark the document modified.
  if (change.isEmpty()) return true;
  if (!isValidChange(change, lineCount())) return false;
  // Computed before the rows change, because it reads the old selection and line count.
  const int selection = followSelection(change);
  bool structural = false;
  // Only a splice that changes the line count is structural. Many one-for-one replacements always
  // go row by row, one dataChanged each.
  for (const LineSplice& s : change.splices) structural |= s.removed != s.inserted.size();
  if (structural && change.splices.size() > kSplicesShownOneByOne) applySplicesByReset(change);
  else applySplicesByRows(change);
  selected_ = selection;
  emit selectionChanged(selected_);
  if (markModified) setModified(true);
  emit changeApplied(change);
  emit linesChanged();
  return true;
}

bool ObjectListModel::applyEdit(const EditResult& result) {
  if (!apply(result.change, result.modified)) return false;
  // A command may count as a modification without changing a line (a
  // refused move, a comment edit without an answer).
  if (result.modified) setModified(true);
  // Applied after the change, so the ticks are fitted to the new line count; setTicks ignores a
  // vector of any other size.
  if (result.ticks) setTicks(ticksFor(*result.ticks, lineCount()));
  // An explicit selection overrides the one followSelection chose.
  if (result.selected) setSelectedLine(*result.selected);
  return true;
}

void ObjectListModel::setTicks(const std::vector<bool>& ticks) {
  // A vector of a different size is dropped silently, and an identical one emits nothing.
  if (ticks.size() != ticks_.size() || ticks == ticks_) return;
  ticks_ = ticks;
  if (!ticks_.empty()) emit dataChanged(index(0), index(lineCount() - 1), {Qt::CheckStateRole});
  emit ticksChanged();
}

void ObjectListModel::setTicked(int line, bool ticked) {
  if (line < 0 || line >= lineCount() || ticks_[std::size_t(line)] == ticked) return;
  ticks_[std::size_t(line)] = ticked;
  emit dataChanged(index(line), index(line), {Qt::CheckStateRole});
  emit ticksChanged();
}

void ObjectListModel::setSelectedLine(int line) {
  // Any index outside the lines clears the selection.
  if (line < -1 || line >= lineCount()) line = -1;
  if (line == selected_) return;
  selected_ = line;
  emit selectionChanged(line);
}

void ObjectListModel::setModified(bool modified) {
  if (modified_ == modified) return;
  modified_ = modified;
  emit modifiedChanged(modified);
}

void ObjectListModel::setFileName(const QString& name) {
  if (fileName_ == name) return;
  fileName_ = name;
  emit fileNameChanged(name);
}
