// The point figures of one line (its first point number and how many points
// it records) for renumbering, when the canvas's last pass cannot tell them:
// the line was just inserted or rewritten. A pass over the document's lines
// up to that line, with the line as it is to be written, runs on a walker of
// its own and shows nothing, so the canvas's results stay those of the
// drawing on screen.
#pragma once

#include <QString>

#include "editing/renumbering.h"
#include "render/object_list.h"
#include "render/walker.h"

class LineFigures {
 public:
  // The figures of `line` when the lines before it are drawn as `list` has
  // them and the line itself reads `text`.
  LinePoints figuresWith(const ObjectListSource& list, int line, const QString& text, int gridUnit);
  // The figures of `line` as `list` has it.
  LinePoints figures(const ObjectListSource& list, int line, int gridUnit);

 private:
  Walker walker_;
};

// What the canvas walker published for a line, as renumbering takes it.
LinePoints publishedFigures(const Walker& walker, int line);
