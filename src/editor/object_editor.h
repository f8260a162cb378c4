// The object editor: binds the property panel and the document tree to the
// selected line. Every selection change, and every change of the selected
// line's text, reloads the panel (LoadObject); "Bruk" rebuilds the line from
// the panel (Apply) and renumbers the point references after it in the same
// model change, then rebuilds the tree once. Every command that edits one
// object through the panel (toolbar tools, pop-ups, palette, canvas picks,
// import) goes through LoadObject, a change of fields, Apply.
//
// Point figures for renumbering: the line's figures before the change are
// those of the canvas's last pass when it drew the lines as they are, else
// those of a pass over the lines up to it; the figures after it come from a
// pass over the lines up to it with the new line.
#pragma once

#include <QObject>

#include "editing/undo_record.h"
#include "editor/line_figures.h"
#include "editor/property_panel.h"

class TPipeDrawForm;
class TreePanel;

class ObjectEditor : public QObject {
  Q_OBJECT

 public:
  explicit ObjectEditor(TPipeDrawForm& form);

  // The panel's controls and their value; a caller changes a field through
  // its control (setText, setCurrentIndex, setChecked) and then calls Apply.
  PropertyFields& fields() { return *fields_; }
  TreePanel& tree() { return *tree_; }
  // "Angre"'s record of the last Apply (UndoLine, UndoPos), kept by the
  // list commands beside the other state of the lines.
  UndoRecord& undoRecord();

  // A line is selected and it is an object line / a line that is not one.
  bool ObjectIsSelected() const;
  bool ObjectIsComment() const;
  // The line holds a set-point (TYPE:POINT).
  bool IsAPoint(int index) const;

  // Fills the panel from the selected line (the empty panel without one).
  void LoadObject();
  // Writes the panel into the selected object line; true when it was written.
  // Without an object line selected, or without a type, nothing changes; a
  // refused value shows the Apply message.
  bool Apply();
  // "Nytt objekt": an empty object line after the selected object line (else
  // at the end), selected, ticked and loaded; the user chooses a type.
  void insertNewObjectLine();
  // An empty object line inserted as "Nytt objekt" does, selected, ticked
  // and loaded. Returns its index.
  int insertObjectLine();
  // A new object of the type of the palette slot (1..66), applied.
  void NewObject(int slot);
  // A new object of the type (a catalogue type number), applied; a text
  // frame then asks for its lines and a text line for its text.
  void NewObjectOfType(int type);
  // A new pipe of "Standard lengd:", applied; ReDraw when asked.
  void NewPipe(bool repaint);
  // "Rediger tekstlinjer": the lines of the selected text frame in the
  // "Tekstlinjer" window, applied when it closes. False (nothing shown) when
  // the selected line is no text frame.
  bool EditTextLines();

 signals:
  // A "..." button or a pick button asks for a canvas pick.
  void pickRequested(PanelPick pick);
  // After every LoadObject (tools that show a field follow the panel).
  void objectLoaded();

 private:
  void connectModel();
  void selectionChanged(int line);
  void followSelectedText();
  LinePoints figuresBefore(int index);

  TPipeDrawForm& form_;
  PropertyFields* fields_;
  TreePanel* tree_;
  LineFigures figures_;
  // The canvas's last pass drew other lines than the model holds now.
  bool figuresStale_ = true;
  // The line and text the panel was last loaded from.
  int shownLine_ = -1;
  QString shownText_;
};
