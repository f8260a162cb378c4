#include "document/catalogue.h"

#include "render/painters.h"

namespace {

// clang-format off
constexpr std::array<CatalogueEntry, kTypeCount> kCatalogue = {{
    /*  0 */ {"PIPE",           "RØYR",               "KR", 1, paintPipe},
    /*  1 */ {"VALVE",          "VENTIL",             "SM", 1, paintValve},
    /*  2 */ {"VALVE-NR",       "TILBAKESLAGSVENTIL", "SG", 1, paintValveNR},
    /*  3 */ {"PUMP",           "PUMPE",              "JP", 3, paintPump},
    /*  4 */ {"EQUIPMENT",      "UTSTYR",             "IS", 3, paintEquipment},
    /*  5 */ {"TUB",            "KAR",                "NO", 2, paintTub},  // 1 when drawn downwards
    /*  6 */ {"TANK",           "TANK",               "NT", 5, paintTank},
    /*  7 */ {"FILTER",         "FILTER",             "MF", 3, paintFilter},
    /*  8 */ {"POINT",          "SETTPUNKT",          ".",  1, paintPoint},
    /*  9 */ {"EXCHANGER",      "VEKSLER",            "LX", 3, paintExchanger},
    /* 10 */ {"METER",          "MÅLAR/GIVAR",        "RR", 2, paintMeter},
    /* 11 */ {"EXCHANGER2",     "VEKSLAR 2",          ".",  3, paintExchanger2},
    /* 12 */ {"REDUCTION",      "REDUKSJON",          "CO", 1, paintReduction},
    /* 13 */ {"FLOWMETER",      "VASSMÅLAR",          "RF", 3, paintFlowMeter},
    /* 14 */ {"ARROW",          "PIL",                ".",  1, paintArrow},
    /* 15 */ {"FLANGE",         "FLENS",              "CO", 1, paintFlange},
    /* 16 */ {"VALVE-M",        "MOTORVENTIL",        "SB", 2, paintValveM},
    /* 17 */ {"VALVE-H",        "HYDRAULIKKVENTIL",   "SC", 2, paintValveH},
    /* 18 */ {"DRAIN",          "DREN",               "UV", 1, paintDrain},
    /* 19 */ {"COOLER",         "KJØLER",             "LK", 3, paintCooler},
    /* 20 */ {"BALLVALVE",      "KULEVENTIL",         "SM", 1, paintBallValve},
    /* 21 */ {"STRAINER",       "SLAMSAMLER",         "SM", 1, paintStrainer},
    /* 22 */ {"REDUCTION-R",    "OVERGANG",           "CO", 1, paintReductionR},
    /* 23 */ {"ARROW-R",        "PIL TILBAKE",        ".",  1, paintArrowR},
    /* 24 */ {"VALVE-3W",       "TREVEISVENTIL",      "SA", 3, paintValve3W},
    /* 25 */ {"CIRCLE",         "SIRKEL",             ".",  3, paintCircle},
    /* 26 */ {"ELLIPSE",        "ELLIPSE",            ".",  1, paintEllipse},
    /* 27 */ {"SQUARE",         "KVADRAT",            ".",  3, paintSquare},
    /* 28 */ {"ENDCAP",         "ENDEKAPPE",          "US", 1, paintEndCap},
    /* 29 */ {"BLINDFLANGE",    "BLINDFLENS",         "US", 1, paintBlindFlange},
    /* 30 */ {"THREADEDCAP",    "GJENGEMUFFE",        "CO", 1, paintThreadedCap},
    /* 31 */ {"HOSE",           "SLANGE",             "KZ", 1, paintHose},
    /* 32 */ {"INJECTOR",       "INNLØYSAR",          "YA", 2, paintInjector},
    /* 33 */ {"AIRVENT",        "LUFTEVENTIL",        "ML", 1, paintAirVent},
    /* 34 */ {"DIAMOND",        "DIAMANT",            "OR", 3, paintDiamond},
    /* 35 */ {"TEXTARROW",      "TEKSTPIL",           ".",  1, paintTextArrow},
    /* 36 */ {"CONTROLVALVE",   "REGULERINGSVENTIL",  "SA", 2, paintControlValve},
    /* 37 */ {"FISHTANK",       "FISKEKAR",           "NO", 9, paintFishTank},
    /* 38 */ {"CONE",           "KJEGLE",             "YA", 5, paintCone},
    /* 39 */ {"DEGASSER",       "AVGASSER",           "MO", 6, paintDegasser},
    /* 40 */ {"INLETPIPE",      "STRÅLERØYR",         "UZ", 1, paintInletPipe},
    /* 41 */ {"BIOFILTER",      "BIOFILTER",          "MZ", 5, paintBioFilter},
    /* 42 */ {"SIEVE",          "GROVSIL",            "MV", 1, paintSieve},
    /* 43 */ {"HEATPUMP",       "VARMEPUMPE",         "IK", 3, paintHeatPump},
    /* 44 */ {"AERATOR",        "LUFTER",             "MO", 5, paintAerator},
    /* 45 */ {"TEXTLINE",       "TEKSTLINJE",         ".",  1, paintTextLine},
    /* 46 */ {"VALVE-3WM",      "TREVEISMOTORVENTIL", "SB", 5, paintValve3WM},
    /* 47 */ {"SAFETYVALVE",    "SIKKERHETSVENTIL",   "QV", 1, paintSafetyValve},
    /* 48 */ {"COMPENSATOR",    "KOMPENSATOR",        "KZ", 1, paintCompensator},
    /* 49 */ {"FAUCET",         "TAPPEKRAN",          "UB", 1, paintFaucet},
    /* 50 */ {"DOUBLEFAUCET",   "DOBBEL-TAPPEKRAN",   "UB", 1, paintFaucet},
    /* 51 */ {"REDUCINGVALVE",  "REDUKSJONSVENTIL",   "SJ", 3, paintReducingValve},
    /* 52 */ {"EL-BOILER",      "EL-KJEL",            "IE", 5, paintElBoiler},
    /* 53 */ {"BANDFILTER",     "BANDFILTER",         "MF", 3, paintBandFilter},
    /* 54 */ {"UVFILTER",       "UV-FILTER",          "MC", 3, paintUvFilter},
    /* 55 */ {"TEXTFRAME",      "TEKSTRAMME",         ".",  1, paintTextFrame},
    /* 56 */ {"GLOBEVALVE",     "SETEVENTIL",         "SM", 1, paintGlobeValve},
    /* 57 */ {"GATEVALVE",      "SLUSEVENTIL",        "SM", 1, paintGateValve},
    /* 58 */ {"BUTTERFLYVALVE", "SPJELDVENTIL",       "SM", 1, paintButterflyValve},
    /* 59 */ {"SHORTREDUCTION", "KORTREDUKSJON",      "CO", 1, paintShortReduction},
    /* 60 */ {"ISOPIPE",        "ISORØYR",            "KR", 1, paintIsoPipe},
    /* 61 */ {"PINCHVALVE",     "KLEMVENTIL",         "SM", 2, paintPinchValve},
    /* 62 */ {"MIXER",          "MIKSER",             ".",  1, paintMixer},
    /* 63 */ {"BEND",           "BEND",               ".",  1, paintBend},
    /* 64 */ {"FAN",            "VIFTE",              "JV", 3, paintFan},
    /* 65 */ {"PUMPSUMP",       "PUMPEKUM",           ".",  6, paintPumpSump},
    /* 66 */ {"REKTANGEL",      "REKTANGEL",          ".",  3, paintRektangel},
}};
// clang-format on

static_assert(kCatalogue[ObjectType::Pipe].keyword == "PIPE");
static_assert(kCatalogue[ObjectType::Point].keyword == "POINT");
static_assert(kCatalogue[ObjectType::Tub].keyword == "TUB");
static_assert(kCatalogue[ObjectType::Tank].keyword == "TANK");
static_assert(kCatalogue[ObjectType::Reduction].keyword == "REDUCTION");
static_assert(kCatalogue[ObjectType::ReductionR].keyword == "REDUCTION-R");
static_assert(kCatalogue[ObjectType::DoubleFaucet].keyword == "DOUBLEFAUCET");
static_assert(kCatalogue[ObjectType::TextFrame].keyword == "TEXTFRAME");
static_assert(kCatalogue[ObjectType::IsoPipe].keyword == "ISOPIPE");
static_assert(kCatalogue[ObjectType::Bend].keyword == "BEND");
static_assert(kCatalogue[ObjectType::Rektangel].keyword == "REKTANGEL");

constexpr bool keywordsUnique() {
  for (int a = 0; a < kTypeCount; ++a)
    for (int b = a + 1; b < kTypeCount; ++b)
      if (kCatalogue[a].keyword == kCatalogue[b].keyword) return false;
  return true;
}
static_assert(keywordsUnique());

QString fromView(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

const std::array<CatalogueEntry, kTypeCount>& catalogue() { return kCatalogue; }

const CatalogueEntry& catalogueEntry(int typeNumber) { return kCatalogue.at(std::size_t(typeNumber)); }

int typeNumberOf(QStringView keyword) {
  for (int t = 0; t < kTypeCount; ++t) {
    const std::string_view k = kCatalogue[t].keyword;
    if (keyword == QLatin1StringView(k.data(), qsizetype(k.size()))) return t;
  }
  return -1;
}

QString displayNameOf(int typeNumber) { return fromView(catalogueEntry(typeNumber).displayName); }
QString keywordOf(int typeNumber) { return fromView(catalogueEntry(typeNumber).keyword); }
QString componentCodeOf(int typeNumber) { return fromView(catalogueEntry(typeNumber).code); }
