// Ready-made pieces of diagram inserted as lines: three plant templates, the
// symbol legend, branch stubs off the selected object, and the steps of an
// insert from the symbol palette. The template and legend texts are part of
// the program's vocabulary and are kept here as data.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "editing/edit_result.h"
#include "editing/renumbering.h"

// The line a template text becomes: texts that start with "//", ">" or "<"
// (comments and group lines) stay as they are, any other is wrapped as
// "OBJECT BEGIN;" + text + "OBJECT END;".
QString objectLineFromText(const QString& text);

enum class DiagramTemplate { PumpLine, IntakeWithPump, ExchangerPrimary, SymbolLegend };

// "Pumpelinje", "Inntak med pumpe", "Veksler primærside", "Symbolforklaring"
QString templateCaption(DiagramTemplate which);
// The template's texts before wrapping, in order. The plant templates carry
// no positions, so they go on from the end of the diagram; the legend
// places its rows itself (a symbol at x 20 and its name at x 40, a row every
// 15 units from y 10).
QStringList templateTexts(DiagramTemplate which);

// The texts appended at the end, each made a line by objectLineFromText and
// ticked; the new last line selected; the document modified.
EditResult appendObjectLines(const QStringList& lines, const QStringList& texts);
EditResult insertTemplate(const QStringList& lines, DiagramTemplate which);

enum class StubKind { Left, Right, BothSides, IsoPipe };

// "Lag stikk til venstre", "Lag stikk til høgre", and for BothSides and
// IsoPipe "Lag stikk til beggge sider (høgre og venstre)".
QString stubHint(StubKind kind);

// Direction codes 1 RIGHT, 2 DOWN, 3 LEFT, 4 UP; any other code is taken as
// RIGHT, so no stub ever writes a direction that goes nowhere.
QString directionKeyword(int code);
int rightTurn(int code);
int leftTurn(int code);

// The line a stub hangs from: the selected line when it is an object line,
// else the last line.
int stubInsertionLine(const QStringList& lines, int selected);
// The object line whose drawn direction the stub takes: the nearest object
// line at or before the insertion line; -1 when there is none (then RIGHT).
int stubDirectionLine(const QStringList& lines, int selected);

// The stub's lines for an object drawn in direction `code`: a set-point at
// the object's exit, the branch pipe(s), then the main run again from the
// set-point.
QStringList stubLines(StubKind kind, int code);

// Inserts the stub after its insertion line p, ticked, selects the last
// inserted line and renumbers the point references after it: the new points
// follow the exit of everything drawn up to p.
EditResult insertStub(const QStringList& lines, int selected, StubKind kind, int directionCode,
                      const std::vector<LinePoints>& points);

// One palette sample's hit box, corners included.
struct PaletteSlotBox {
  int slot = 0;
  QPoint min, max;
  int type = 0;
};

// The first box of slots 1 to 66 that holds the point.
std::optional<PaletteSlotBox> paletteSlotAt(const std::vector<PaletteSlotBox>& boxes, QPoint point);

// One step of a palette insert: a new pipe (of the standard length) or a
// new object of a type.
struct PaletteInsertStep {
  enum class Kind { NewPipe, NewObject } kind;
  int type = 0;
};

// A pipe before the object unless the sample is a pipe, the object, and a
// pipe after it (slots start at 1, so "Røyr etter" always adds one).
std::vector<PaletteInsertStep> paletteInsertSteps(const PaletteSlotBox& sample, bool pipeBefore, bool pipeAfter);
