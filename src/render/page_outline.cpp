#include "render/page_outline.h"

#include <algorithm>
#include <cstdint>

#include "render/walker.h"

namespace {

constexpr PaperGridSize kPapers[] = {{219, 155}, {310, 219}, {438, 310}, {620, 438}, {877, 620}};

// The print scale is the number of page pixels per grid unit; 32 draws the
// sheet at the canvas's own grid.
constexpr int kReferencePrintScale = 32;

int coordinate(std::int64_t v) {
  return int(std::clamp<std::int64_t>(v, -Walker::kCoordinateLimit, Walker::kCoordinateLimit));
}

}  // namespace

std::optional<PaperGridSize> paperGridSize(int paperIndex) {
  if (paperIndex < 0 || paperIndex >= int(std::size(kPapers))) return std::nullopt;
  return kPapers[paperIndex];
}

void drawPrintAreaOutline(Walker& walker) {
  const PrintSettings& print = walker.ctx.print;
  if (paperGridSize(print.paperIndex)) walker.hookState.outlinePaper = print.paperIndex;
  const PaperGridSize paper = *paperGridSize(walker.hookState.outlinePaper);

  const std::int64_t z = walker.ctx.gridUnit;
  const std::int64_t scale = std::max(1, print.printScale);
  const std::int64_t x0 = print.originX * z, y0 = print.originY * z;
  const int left = coordinate(x0 + 1), top = coordinate(y0 + 1);
  const int right = coordinate(x0 + paper.width * z * kReferencePrintScale / scale);
  const int bottom = coordinate(y0 + paper.height * z * kReferencePrintScale / scale);

  // The canvas is never shifted by the print origin, so the outline goes to
  // the surface as it is.
  Surface& s = walker.surface();
  s.setPenWidth(1);
  s.setPenStyle(PenStyle::Dash);
  s.setPenColor(kAqua);
  s.moveTo(left, top);
  s.lineTo(right, top);
  s.lineTo(right, bottom);
  s.lineTo(left, bottom);
  s.lineTo(left, top);

  const int blockLeft = coordinate(right - 100 * z), blockTop = coordinate(bottom - 30 * z);
  s.moveTo(blockLeft, bottom);
  s.lineTo(blockLeft, blockTop);
  s.lineTo(right, blockTop);

  s.setPenStyle(PenStyle::Solid);
  s.setPenColor(walker.ctx.inkColor);
}

void installPageOutline(Walker& walker) { walker.hooks.printAreaOutline = drawPrintAreaOutline; }
