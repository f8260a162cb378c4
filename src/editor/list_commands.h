// The commands that work on the document as lines (moving, comments,
// deleting, ticking, filtering, blocks, turning the diagram, stepping through
// the list, "Angre") and the state they keep beside the object list model:
// the undo record, the block range, the block store and whether the list is
// filtered. Each command asks the pure functions in src/editing what to do
// and hands the result to the model as one change; the menus, buttons and
// the pop-up menu only call these.
#pragma once

#include <QObject>
#include <QStringList>
#include <vector>

#include "editing/block_operations.h"
#include "editing/edit_result.h"
#include "editing/list_operations.h"
#include "editing/undo_record.h"

class TPipeDrawForm;

class ListCommands : public QObject {
  Q_OBJECT

 public:
  explicit ListCommands(TPipeDrawForm& form);

  // Apply records itself here after its change (recordApply); every change
  // the model applies is noted, and Load and New drop the record.
  UndoRecord& undoRecord() { return undo_; }
  const BlockRange& blockRange() const { return range_; }
  const QStringList& blockStore() const { return BlockList; }
  bool blockIsValid() const;
  bool isFiltered() const { return ObjectListIsFiltered; }

  // Applies what one command decided: the change of lines, the ticks, the
  // selection and the modified flag; the tree rebuilds once when the lines
  // changed or the command counts as a modification.
  void applyEdit(const EditResult& edit);

  void moveLine(MoveDirection direction);
  void insertComment();
  void editComment();
  void deleteLine();
  void markBy(MarkProperty property);
  void tickAll();
  void tickNone();
  void filter();
  void inverseFilter();
  void toggleFilter();
  void markBlockStart();
  void markBlockEnd();
  void clearBlock();
  void copyBlock();
  void pasteBlock();
  void deleteBlock();
  void cutBlock();
  void rotate();
  void mirror();
  void navigate(NavigationTarget target);
  // "Angre": the last Apply's line back. Ctrl+Z typed in a text field never
  // gets here: the field takes the key and undoes its own typing.
  void undo();

 signals:
  // The block range or the block store changed, or the document did.
  void blockStateChanged();

 private:
  void connectModel();
  void wireMenus();
  void wireListPanel();
  void setFilterTicks(const FilterTicks& result);
  void blockRangeChanged();
  void showBlockInDrawing();
  // Each line's point figures from a pass over the lines as they now stand.
  std::vector<LinePoints> currentPoints();

  TPipeDrawForm& form_;
  UndoRecord undo_;
  BlockRange range_;
  // The last copied block; it outlives Load and New, so a block can be
  // pasted into another diagram.
  QStringList BlockList;
  bool ObjectListIsFiltered = false;
};
