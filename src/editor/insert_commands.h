// The commands that insert ready-made pieces: the plant templates and the
// symbol legend of the "Sett inn" menu, the branch stubs and the palette
// samples of the tool panel. Each is one command for the user: the lines
// change, the canvas repaints once (the model's coalesced repaint) and the
// tree rebuilds once, at the end.
#pragma once

#include <QObject>

#include "editing/templates.h"
#include "render/walker.h"

class TPipeDrawForm;

class InsertCommands : public QObject {
  Q_OBJECT

 public:
  explicit InsertCommands(TPipeDrawForm& form);

  // Appends the template's lines, ticked, and selects the last of them.
  void insertTemplate(DiagramTemplate which);
  // Branches a stub off the selected object line (off the last line when no
  // object line is selected), in the direction that object is drawn in.
  void insertStub(StubKind kind);
  // Inserts the sample's object through the object editor, with a pipe of
  // the standard length before and after it as the check boxes say.
  void insertSample(const PaletteSlotBox& sample);

 private:
  // Draws the lines with `anchor` selected; the walker then holds the
  // anchor's drawn direction and every line's point figures.
  void anchorPass(int anchor);

  TPipeDrawForm& form_;
  Walker walker_;
};
