#include "render/palette.h"

#include <string_view>

#include "document/catalogue.h"
#include "render/painter_table.h"
#include "render/walker.h"

namespace {

// clang-format off
constexpr std::array<PaletteSlot, kPaletteSlotCount> kSlots = {{
    // First column.
    {"VALVE-M",        2,  8, "SC01"},
    {"VALVE",          2,  8, "SM01"},
    {"GLOBEVALVE",     2,  8, "SM01"},
    {"GATEVALVE",      2,  8, "SM01"},
    {"BUTTERFLYVALVE", 2,  8, "SM01"},
    {"VALVE-NR",       2,  8, "SG01"},
    {"VALVE-H",        2,  8, "SM02"},
    {"PINCHVALVE",     2,  8, "SM03"},
    {"CONTROLVALVE",   2,  8, "SV01"},
    {"VALVE-3W",       2,  8, "SA"},
    {"VALVE-3WM",      2,  8, "SA"},
    {"SAFETYVALVE",    2, 10, "SA"},
    {"REDUCINGVALVE",  2, 10, "SA"},
    {"BALLVALVE",      3,  8, "SM03"},
    {"FAUCET",         3,  8, "SM03"},
    {"AIRVENT",        5, 10, "ML01"},
    {"STRAINER",       2,  6, "MF01"},
    {"FILTER",         2,  8, "MF01"},
    {"BANDFILTER",     2,  8, "MF01"},
    {"UVFILTER",       2,  8, "MF01"},
    {"PUMP",           2,  8, "JP01"},
    {"PUMPSUMP",       2,  8, "JP01"},
    {"FAN",            2, 10, "JV01"},
    {"FLOWMETER",      2,  8, "JV01"},
    {"SIEVE",          2,  8, "MR01"},
    {"TUB",            2, 14, "NO01"},
    {"EL-BOILER",      2,  8, "NO01"},
    {"TEXTARROW",      1, 18, "SIDE 2"},
    {"DIAMOND",        2,  8, "SIDE 2"},
    {"CIRCLE",         2, 10, "SIRKEL"},
    {"ELLIPSE",        2,  8, "ELLIPSE"},
    {"SQUARE",         1,  9, "KVADRAT"},
    {"REKTANGEL",      1,  9, "REKTANGEL"},
    {"BIOFILTER",      1, 10, "BIOFILTER"},
    {"HEATPUMP",       1, 15, "VARMEPUMPE"},
    {"FISHTANK",       3, 12, "Fiskekar"},
    {"TEXTLINE",       3, 12, "Ei tekstlinje."},
    {"TEXTFRAME",      3,  8, "#|1. Linje|2.Linje"},
    // Second column.
    {"PIPE",           13,  8, "KR01"},
    {"ISOPIPE",        13,  8, "KR01"},
    {"BEND",           13,  8, "KR01"},
    {"FLANGE",         13,  8, "KR01"},
    {"ARROW",          13,  8, "KR01"},
    {"ARROW-R",        13,  8, "KR01"},
    {"DRAIN",          16,  8, "KR01"},
    {"ENDCAP",         14,  8, "KR01"},
    {"BLINDFLANGE",    14,  8, "KR01"},
    {"THREADEDCAP",    14,  8, "KR01"},
    {"HOSE",           13,  8, "KZ01"},
    {"COMPENSATOR",    13,  8, "KZ01"},
    {"REDUCTION",      13,  8, "KZ01"},
    {"SHORTREDUCTION", 13,  8, "KZ01"},
    {"REDUCTION-R",    13,  8, "KZ01"},
    {"INLETPIPE",      16,  8, "KZ01"},
    {"POINT",          16,  8, "KZ01"},
    {"METER",          13, 16, "KZ01"},
    {"INJECTOR",       13,  6, "KZ01"},
    {"COOLER",         13,  8, "KZ01"},
    {"EXCHANGER",      13, 16, "VVX1"},
    {"EXCHANGER2",     13, 16, "VVX1"},
    {"DEGASSER",       14, 15, "VVX1"},
    {"AERATOR",        14, 12, "VVX1"},
    {"CONE",           16, 12, "VVX1"},
    {"TANK",           12, 22, "NT01"},
    {"EQUIPMENT",      12,  8, "UTSTYR"},
    {"MIXER",          12,  8, "MIXER"},
}};
// clang-format on

constexpr int kSecondColumnSlot = 39;
constexpr int kFishTankGridUnit = 4;
constexpr int kSamplePen = 2;
constexpr int kPipeSampleUnits = 6;
constexpr TColor kSampleGrey = rgbColor(0x80, 0x80, 0x80);

// The samples are drawn in grey with a 2-pixel pen. The keys that belong to
// a single object are cleared, as for every object of a pass, so that the
// last object of the previous pass (mirrored, shifted label, unchecked ...)
// cannot change how the samples look.
void prepareSampleObject(TPipeObject& o) {
  o.clearObjectKeys();
  o.background = QStringLiteral("WHITE");
  o.pen = kSamplePen;
  o.penStyle = PenStyle::Solid;
  o.color = QStringLiteral("GREY");
  o.colorValue = kSampleGrey;
  o.drawnNormally = true;
  o.dir = QStringLiteral("RIGHT");
  o.direction = Direction::Right;
}

// Every sample starts from the palette's pen and font, whatever the sample
// before it left behind.
void setSampleSurface(Walker& w) {
  Surface& s = w.surface();
  s.setPenColor(kSampleGrey);
  s.setPenWidth(kSamplePen);
  s.setPenStyle(PenStyle::Solid);
  s.setFontColor(kSampleGrey);
  s.setFontSize(w.baseFontSize());
  s.setBrushColor(ColorByName(w.obj.background));
}

void drawSample(Walker& w, int slot, const PaletteSlot& sample, QPoint start,
                const std::function<void(Walker&)>& paintSample) {
  const int type = typeNumberOf(QString::fromLatin1(sample.keyword));
  if (type < 0) return;
  TPipeObject& o = w.obj;
  w.setLineIndex(slot);
  o.typeNumber = type;
  o.text = o.rawText = QString::fromUtf8(sample.text);
  o.startX = start.x();
  o.startY = start.y();
  w.setPenPosition(start);
  setSampleSurface(w);
  // The fish tank is larger than the others and is drawn at a smaller grid.
  w.ctx.gridUnit = sample.keyword == std::string_view("FISHTANK") ? kFishTankGridUnit : kPaletteGridUnit;
  w.grid.build(start.x(), start.y(), w.ctx.gridUnit);
  paintSample(w);
  w.ctx.gridUnit = kPaletteGridUnit;
}

}  // namespace

const std::array<PaletteSlot, kPaletteSlotCount>& paletteSlots() { return kSlots; }

void drawPalette(Walker& w) {
  drawPalette(w, [](Walker& walker) { painterOf(walker.obj.typeNumber)(walker); });
}

void drawPalette(Walker& w, const std::function<void(Walker&)>& paintSample) {
  const DrawingContext saved = w.ctx;
  // The palette is never part of a marked block, whatever the list marks.
  w.ctx.blockFirst = w.ctx.blockLast = -1;
  w.ctx.gridUnit = kPaletteGridUnit;
  prepareSampleObject(w.obj);
  w.setStep({0, 0});

  int row = 0;
  for (int slot = 1; slot <= kPaletteSlotCount; ++slot) {
    const PaletteSlot& sample = kSlots[std::size_t(slot - 1)];
    if (slot == kSecondColumnSlot) {
      // The second column starts at the top again, and its pipe sample is
      // six grid units long.
      row = 0;
      w.obj.len = kPipeSampleUnits * kPaletteGridUnit;
      w.setStep({w.obj.len, 0});
    }
    row += sample.step + 2;
    drawSample(w, slot, sample, {(sample.column + 1) * kPaletteGridUnit, row * kPaletteGridUnit}, paintSample);
  }
  w.ctx.gridUnit = saved.gridUnit;
  w.ctx.blockFirst = saved.blockFirst;
  w.ctx.blockLast = saved.blockLast;
}

void installPalette(Walker& w) {
  w.hooks.palette = [](Walker& walker) { drawPalette(walker); };
}
