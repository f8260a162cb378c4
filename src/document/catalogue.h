// The object catalogue: the 67 object types, numbered 0 to 66. Every list of
// types (renderer dispatch, the editor's type list, the palette, numbering)
// reads this one table in this order.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <string_view>

class Walker;
using PainterFn = void (*)(Walker&);

struct CatalogueEntry {
  std::string_view keyword;      // TYPE value, compared exactly
  std::string_view displayName;  // Norwegian name (UTF-8)
  std::string_view code;         // component code for numbering; "." for none
  int points;                    // points recorded, exit point included
  PainterFn painter;
};

constexpr int kTypeCount = 67;

const std::array<CatalogueEntry, kTypeCount>& catalogue();
const CatalogueEntry& catalogueEntry(int typeNumber);

// Exact keyword match in catalogue order; -1 when the keyword is unknown.
int typeNumberOf(QStringView keyword);

QString displayNameOf(int typeNumber);
QString keywordOf(int typeNumber);
QString componentCodeOf(int typeNumber);

// Named type numbers used outside the table.
namespace ObjectType {
constexpr int Pipe = 0, Valve = 1, Tub = 5, Tank = 6, Point = 8, Reduction = 12, ReductionR = 22,
              DoubleFaucet = 50, TextFrame = 55, IsoPipe = 60, Bend = 63, Rektangel = 66;
}
