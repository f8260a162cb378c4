/*
 * Draws what a revision changed in two walker passes: the old lines through a surface marking
 * removed objects, then the new lines through one marking added, changed and unchanged ones,
 * followed by a three-row legend. revisionLayout runs the same passes on a bounds recorder first
 * to find the drawn area and place the legend above it; drawRevisionDiff then draws at that
 * corner. objectStarts runs one plain recorded pass to learn where each object line begins.
 */
#include "render/revision_drawing.h"

#include <array>

#include "document/object_line.h"
#include "render/drawn_bounds.h"
#include "render/pass_scope.h"
#include "render/recording_surface.h"
#include "render/walker.h"

namespace {

struct LegendRow {
  TColor color;
  const char* text;
};
constexpr std::array<LegendRow, 3> kLegend = {{{kAddedColor, "lagt til"}, {kChangedColor, "endra"},
                                               {kRemovedColor, "fjerna"}}};

// The legend's measures at grid unit g: a frame round three rows of a line
// sample in the row's colour and its text.
struct LegendSize {
  int g, rowHeight, width, height;
};

// Sets the font to size g, not bold, so these measures match what drawLegend draws. Width is a g
// margin, a 3g sample, a g gap, the widest text and a g margin; height is g, the rows and g / 2.
// With g = 10, text width 40 and text height 12: rowHeight 17, width 100, height 10 + 51 + 5 = 66.
LegendSize legendSize(Surface& surface, int g) {
  surface.setFontSize(g);
  surface.setFontBold(false);
  int textWidth = 0;
  for (const LegendRow& row : kLegend) textWidth = std::max(textWidth, surface.textWidth(QString::fromUtf8(row.text)));
  const int rowHeight = surface.textHeight(QStringLiteral("|")) + g / 2;
  return {g, rowHeight, g + 3 * g + g + textWidth + g, g + int(kLegend.size()) * rowHeight + g / 2};
}

void drawLegend(Surface& surface, QPoint at, int g, TColor ink, TColor paper) {
  const LegendSize size = legendSize(surface, g);
  surface.setPenStyle(PenStyle::Solid);
  surface.setPenWidth(1);
  surface.setPenColor(ink);
  surface.setBrushStyle(BrushStyle::Solid);
  surface.setBrushColor(paper);
  surface.rectangle(at.x(), at.y(), at.x() + size.width, at.y() + size.height);
  // The first row starts g / 2 + g / 2 below the frame's top: g for even g, g - 1 for odd g.
  int y = at.y() + g / 2 + g / 2;
  for (const LegendRow& row : kLegend) {
    // The sample line sits half a row down, raised by g / 4.
    const int middle = y + size.rowHeight / 2 - g / 4;
    surface.setPenColor(row.color);
    surface.setPenWidth(3);
    surface.moveTo(at.x() + g, middle);
    surface.lineTo(at.x() + 4 * g, middle);
    surface.setFontColor(ink);
    surface.textOut(at.x() + 5 * g, y, QString::fromUtf8(row.text));
    y += size.rowHeight;
  }
  // Puts back pen width 1 and the ink colour after the three-wide coloured sample pens.
  surface.setPenWidth(1);
  surface.setPenColor(ink);
}

// The old pass has its own scope, so its pass and marking surface end before the new pass begins
// and the walker is left with the new revision's results.
void drawPasses(Walker& walker, Surface& surface, const RevisionDrawing& drawing) {
  {
    MarkedLineSurface ghosts(surface, walker, drawing.oldMarks);
    ScopedPass pass(walker, ghosts);
    walker.DrawDiagram(LineList(drawing.oldLines), false);
  }
  MarkedLineSurface marked(surface, walker, drawing.newMarks);
  ScopedPass pass(walker, marked);
  walker.DrawDiagram(LineList(drawing.newLines), false);
}

}  // namespace

RevisionLayout revisionLayout(Walker& walker, const RevisionDrawing& drawing) {
  DrawnBoundsRecorder recorder;
  drawPasses(walker, recorder, drawing);
  QRect area = recorder.bounds();
  // An empty drawing becomes a 1 x 1 area at the origin, so the legend still gets a corner.
  if (area.isNull()) area = QRect(0, 0, 1, 1);
  const int g = walker.ctx.gridUnit;
  const LegendSize legend = legendSize(recorder, g);
  // The legend is left-aligned with the drawing, its height plus 2g above it; the +1 on its size
  // takes in the frame's far edges at width and height.
  const QPoint corner(area.left(), area.top() - legend.height - 2 * g);
  return {area.united(QRect(corner, QSize(legend.width + 1, legend.height + 1))), corner};
}

void drawRevisionDiff(Walker& walker, Surface& surface, const RevisionDrawing& drawing, QPoint legend) {
  drawPasses(walker, surface, drawing);
  drawLegend(surface, legend, walker.ctx.gridUnit, walker.ctx.inkColor, walker.ctx.paperColor);
}

std::vector<std::optional<QPoint>> objectStarts(Walker& walker, const QStringList& lines) {
  RecordingSurface recorder;
  {
    ScopedPass pass(walker, recorder);
    walker.DrawDiagram(LineList(lines), false);
  }
  // After a pass error only the lines before the error line are looked at; the others, like lines
  // with no object keyword, keep no start.
  const int reached = walker.passError().isEmpty() ? int(lines.size()) : walker.passErrorLine();
  std::vector<std::optional<QPoint>> starts(std::size_t(lines.size()));
  for (int i = 0; i < reached; ++i)
    if (objectTypeKeyword(lines[i])) starts[std::size_t(i)] = walker.linePoints(i).start;
  return starts;
}
