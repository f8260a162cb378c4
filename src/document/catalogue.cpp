#include "document/catalogue.h"

namespace {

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
