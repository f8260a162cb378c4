// The object catalogue: the 67 object types, numbered 0 to 66. Every list of
// types (renderer dispatch, the editor's type list, the palette, numbering)
// reads this one table in this order. The painters are a second table in
// render (painter_table.cpp), checked row by row against this one.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <string_view>

struct CatalogueEntry {
  std::string_view keyword;      // TYPE value, compared exactly
  std::string_view displayName;  // Norwegian name (UTF-8)
  std::string_view code;         // component code for numbering; "." for none
  int points;                    // points recorded, exit point included
};

constexpr int kTypeCount = 67;

// clang-format off
inline constexpr std::array<CatalogueEntry, kTypeCount> kCatalogue = {{
    /*  0 */ {"PIPE",           "RØYR",               "KR", 1},
    /*  1 */ {"VALVE",          "VENTIL",             "SM", 1},
    /*  2 */ {"VALVE-NR",       "TILBAKESLAGSVENTIL", "SG", 1},
    /*  3 */ {"PUMP",           "PUMPE",              "JP", 3},
    /*  4 */ {"EQUIPMENT",      "UTSTYR",             "IS", 3},
    /*  5 */ {"TUB",            "KAR",                "NO", 2},  // 1 when drawn downwards
    /*  6 */ {"TANK",           "TANK",               "NT", 5},
    /*  7 */ {"FILTER",         "FILTER",             "MF", 3},
    /*  8 */ {"POINT",          "SETTPUNKT",          ".",  1},
    /*  9 */ {"EXCHANGER",      "VEKSLER",            "LX", 3},
    /* 10 */ {"METER",          "MÅLAR/GIVAR",        "RR", 2},
    /* 11 */ {"EXCHANGER2",     "VEKSLAR 2",          ".",  3},
    /* 12 */ {"REDUCTION",      "REDUKSJON",          "CO", 1},
    /* 13 */ {"FLOWMETER",      "VASSMÅLAR",          "RF", 3},
    /* 14 */ {"ARROW",          "PIL",                ".",  1},
    /* 15 */ {"FLANGE",         "FLENS",              "CO", 1},
    /* 16 */ {"VALVE-M",        "MOTORVENTIL",        "SB", 2},
    /* 17 */ {"VALVE-H",        "HYDRAULIKKVENTIL",   "SC", 2},
    /* 18 */ {"DRAIN",          "DREN",               "UV", 1},
    /* 19 */ {"COOLER",         "KJØLER",             "LK", 3},
    /* 20 */ {"BALLVALVE",      "KULEVENTIL",         "SM", 1},
    /* 21 */ {"STRAINER",       "SLAMSAMLER",         "SM", 1},
    /* 22 */ {"REDUCTION-R",    "OVERGANG",           "CO", 1},
    /* 23 */ {"ARROW-R",        "PIL TILBAKE",        ".",  1},
    /* 24 */ {"VALVE-3W",       "TREVEISVENTIL",      "SA", 3},
    /* 25 */ {"CIRCLE",         "SIRKEL",             ".",  3},
    /* 26 */ {"ELLIPSE",        "ELLIPSE",            ".",  1},
    /* 27 */ {"SQUARE",         "KVADRAT",            ".",  3},
    /* 28 */ {"ENDCAP",         "ENDEKAPPE",          "US", 1},
    /* 29 */ {"BLINDFLANGE",    "BLINDFLENS",         "US", 1},
    /* 30 */ {"THREADEDCAP",    "GJENGEMUFFE",        "CO", 1},
    /* 31 */ {"HOSE",           "SLANGE",             "KZ", 1},
    /* 32 */ {"INJECTOR",       "INNLØYSAR",          "YA", 2},
    /* 33 */ {"AIRVENT",        "LUFTEVENTIL",        "ML", 1},
    /* 34 */ {"DIAMOND",        "DIAMANT",            "OR", 3},
    /* 35 */ {"TEXTARROW",      "TEKSTPIL",           ".",  1},
    /* 36 */ {"CONTROLVALVE",   "REGULERINGSVENTIL",  "SA", 2},
    /* 37 */ {"FISHTANK",       "FISKEKAR",           "NO", 9},
    /* 38 */ {"CONE",           "KJEGLE",             "YA", 5},
    /* 39 */ {"DEGASSER",       "AVGASSER",           "MO", 6},
    /* 40 */ {"INLETPIPE",      "STRÅLERØYR",         "UZ", 1},
    /* 41 */ {"BIOFILTER",      "BIOFILTER",          "MZ", 5},
    /* 42 */ {"SIEVE",          "GROVSIL",            "MV", 1},
    /* 43 */ {"HEATPUMP",       "VARMEPUMPE",         "IK", 3},
    /* 44 */ {"AERATOR",        "LUFTER",             "MO", 5},
    /* 45 */ {"TEXTLINE",       "TEKSTLINJE",         ".",  1},
    /* 46 */ {"VALVE-3WM",      "TREVEISMOTORVENTIL", "SB", 5},
    /* 47 */ {"SAFETYVALVE",    "SIKKERHETSVENTIL",   "QV", 1},
    /* 48 */ {"COMPENSATOR",    "KOMPENSATOR",        "KZ", 1},
    /* 49 */ {"FAUCET",         "TAPPEKRAN",          "UB", 1},
    /* 50 */ {"DOUBLEFAUCET",   "DOBBEL-TAPPEKRAN",   "UB", 1},
    /* 51 */ {"REDUCINGVALVE",  "REDUKSJONSVENTIL",   "SJ", 3},
    /* 52 */ {"EL-BOILER",      "EL-KJEL",            "IE", 5},
    /* 53 */ {"BANDFILTER",     "BANDFILTER",         "MF", 3},
    /* 54 */ {"UVFILTER",       "UV-FILTER",          "MC", 3},
    /* 55 */ {"TEXTFRAME",      "TEKSTRAMME",         ".",  1},
    /* 56 */ {"GLOBEVALVE",     "SETEVENTIL",         "SM", 1},
    /* 57 */ {"GATEVALVE",      "SLUSEVENTIL",        "SM", 1},
    /* 58 */ {"BUTTERFLYVALVE", "SPJELDVENTIL",       "SM", 1},
    /* 59 */ {"SHORTREDUCTION", "KORTREDUKSJON",      "CO", 1},
    /* 60 */ {"ISOPIPE",        "ISORØYR",            "KR", 1},
    /* 61 */ {"PINCHVALVE",     "KLEMVENTIL",         "SM", 2},
    /* 62 */ {"MIXER",          "MIKSER",             ".",  1},
    /* 63 */ {"BEND",           "BEND",               ".",  1},
    /* 64 */ {"FAN",            "VIFTE",              "JV", 3},
    /* 65 */ {"PUMPSUMP",       "PUMPEKUM",           ".",  6},
    /* 66 */ {"REKTANGEL",      "REKTANGEL",          ".",  3},
}};
// clang-format on

const std::array<CatalogueEntry, kTypeCount>& catalogue();
const CatalogueEntry& catalogueEntry(int typeNumber);

// Exact keyword match in catalogue order; -1 when the keyword is unknown.
int typeNumberOf(QStringView keyword);
int typeNumberOf(const QString& keyword);

QString displayNameOf(int typeNumber);
QString keywordOf(int typeNumber);
QString componentCodeOf(int typeNumber);
// A component in the numbering sense: its type has a two-letter component
// code. False for unknown type numbers.
bool hasComponentCode(int typeNumber);

// Named type numbers used outside the table.
namespace ObjectType {
constexpr int Pipe = 0, Valve = 1, Tub = 5, Tank = 6, Point = 8, Reduction = 12, ReductionR = 22,
              DoubleFaucet = 50, TextFrame = 55, IsoPipe = 60, Bend = 63, Rektangel = 66;
}
