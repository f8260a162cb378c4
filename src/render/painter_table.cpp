/*
 * Maps each object type number to the function that paints it, through a table indexed by type
 * number whose rows carry the catalogue keyword beside the painter. A compile-time check compares
 * every row with the catalogue row at the same index. Adding, removing or reordering a type in one
 * place but not the other therefore fails the build rather than painting the wrong symbol.
 */
#include "render/painter_table.h"

#include "document/catalogue.h"
#include "render/painters.h"

namespace {

// The keyword is used only by the compile-time check, never when looking up a painter.
struct PainterRow {
  std::string_view keyword;  // the catalogue row this painter belongs to
  PainterFn painter;
};

// clang-format off
constexpr std::array<PainterRow, kTypeCount> kPainters = {{
    /*  0 */ {"PIPE",           paintPipe},
    /*  1 */ {"VALVE",          paintValve},
    /*  2 */ {"VALVE-NR",       paintValveNR},
    /*  3 */ {"PUMP",           paintPump},
    /*  4 */ {"EQUIPMENT",      paintEquipment},
    /*  5 */ {"TUB",            paintTub},
    /*  6 */ {"TANK",           paintTank},
    /*  7 */ {"FILTER",         paintFilter},
    /*  8 */ {"POINT",          paintPoint},
    /*  9 */ {"EXCHANGER",      paintExchanger},
    /* 10 */ {"METER",          paintMeter},
    /* 11 */ {"EXCHANGER2",     paintExchanger2},
    /* 12 */ {"REDUCTION",      paintReduction},
    /* 13 */ {"FLOWMETER",      paintFlowMeter},
    /* 14 */ {"ARROW",          paintArrow},
    /* 15 */ {"FLANGE",         paintFlange},
    /* 16 */ {"VALVE-M",        paintValveM},
    /* 17 */ {"VALVE-H",        paintValveH},
    /* 18 */ {"DRAIN",          paintDrain},
    /* 19 */ {"COOLER",         paintCooler},
    /* 20 */ {"BALLVALVE",      paintBallValve},
    /* 21 */ {"STRAINER",       paintStrainer},
    /* 22 */ {"REDUCTION-R",    paintReductionR},
    /* 23 */ {"ARROW-R",        paintArrowR},
    /* 24 */ {"VALVE-3W",       paintValve3W},
    /* 25 */ {"CIRCLE",         paintCircle},
    /* 26 */ {"ELLIPSE",        paintEllipse},
    /* 27 */ {"SQUARE",         paintSquare},
    /* 28 */ {"ENDCAP",         paintEndCap},
    /* 29 */ {"BLINDFLANGE",    paintBlindFlange},
    /* 30 */ {"THREADEDCAP",    paintThreadedCap},
    /* 31 */ {"HOSE",           paintHose},
    /* 32 */ {"INJECTOR",       paintInjector},
    /* 33 */ {"AIRVENT",        paintAirVent},
    /* 34 */ {"DIAMOND",        paintDiamond},
    /* 35 */ {"TEXTARROW",      paintTextArrow},
    /* 36 */ {"CONTROLVALVE",   paintControlValve},
    /* 37 */ {"FISHTANK",       paintFishTank},
    /* 38 */ {"CONE",           paintCone},
    /* 39 */ {"DEGASSER",       paintDegasser},
    /* 40 */ {"INLETPIPE",      paintInletPipe},
    /* 41 */ {"BIOFILTER",      paintBioFilter},
    /* 42 */ {"SIEVE",          paintSieve},
    /* 43 */ {"HEATPUMP",       paintHeatPump},
    /* 44 */ {"AERATOR",        paintAerator},
    /* 45 */ {"TEXTLINE",       paintTextLine},
    /* 46 */ {"VALVE-3WM",      paintValve3WM},
    /* 47 */ {"SAFETYVALVE",    paintSafetyValve},
    /* 48 */ {"COMPENSATOR",    paintCompensator},
    /* 49 */ {"FAUCET",         paintFaucet},
    /* 50 */ {"DOUBLEFAUCET",   paintFaucet},
    /* 51 */ {"REDUCINGVALVE",  paintReducingValve},
    /* 52 */ {"EL-BOILER",      paintElBoiler},
    /* 53 */ {"BANDFILTER",     paintBandFilter},
    /* 54 */ {"UVFILTER",       paintUvFilter},
    /* 55 */ {"TEXTFRAME",      paintTextFrame},
    /* 56 */ {"GLOBEVALVE",     paintGlobeValve},
    /* 57 */ {"GATEVALVE",      paintGateValve},
    /* 58 */ {"BUTTERFLYVALVE", paintButterflyValve},
    /* 59 */ {"SHORTREDUCTION", paintShortReduction},
    /* 60 */ {"ISOPIPE",        paintIsoPipe},
    /* 61 */ {"PINCHVALVE",     paintPinchValve},
    /* 62 */ {"MIXER",          paintMixer},
    /* 63 */ {"BEND",           paintBend},
    /* 64 */ {"FAN",            paintFan},
    /* 65 */ {"PUMPSUMP",       paintPumpSump},
    /* 66 */ {"REKTANGEL",      paintRektangel},
}};
// clang-format on

constexpr bool rowsMatchCatalogue() {
  // Each row needs the same keyword as the catalogue row at its index and a non-null painter. The
  // same painter may serve several rows, as the two faucet rows show.
  for (int t = 0; t < kTypeCount; ++t)
    if (kPainters[t].keyword != kCatalogue[t].keyword || kPainters[t].painter == nullptr) return false;
  return true;
}
// The table has exactly kTypeCount rows, so listing too many rows does not compile. Listing too
// few leaves the rest value-initialized, with an empty keyword and a null painter, which this
// check rejects.
static_assert(rowsMatchCatalogue(), "painter table out of step with the catalogue");

}  // namespace

// at() throws std::out_of_range for a type number outside 0..kTypeCount-1. A negative number
// becomes a huge size_t and throws too.
PainterFn painterOf(int typeNumber) { return kPainters.at(std::size_t(typeNumber)).painter; }
