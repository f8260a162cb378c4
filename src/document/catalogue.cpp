/*
 * Checks the object table at compile time and answers lookups into it by number or keyword. The
 * static_asserts tie each named ObjectType number to its keyword and require every keyword to
 * differ, so a moved or duplicated row stops the build. Number lookups index the table directly,
 * and keyword lookups go through a hash built on first use.
 */
#include "document/catalogue.h"

#include <QHash>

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

// Compares each pair once, 67·66/2 = 2211 comparisons, all during compilation.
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

// at() throws std::out_of_range outside 0 to 66, and so do the name lookups below that go through
// it.
const CatalogueEntry& catalogueEntry(int typeNumber) { return kCatalogue.at(std::size_t(typeNumber)); }

int typeNumberOf(const QString& keyword) {
  // Every object line of every pass is looked up here.
  static const QHash<QString, int> byKeyword = [] {
    QHash<QString, int> h;
    for (int t = 0; t < kTypeCount; ++t) h.insert(fromView(kCatalogue[t].keyword), t);
    return h;
  }();
  // A keyword that is unknown or cased differently gives -1.
  return byKeyword.value(keyword, -1);
}

int typeNumberOf(QStringView keyword) { return typeNumberOf(keyword.toString()); }

QString displayNameOf(int typeNumber) { return fromView(catalogueEntry(typeNumber).displayName); }
QString keywordOf(int typeNumber) { return fromView(catalogueEntry(typeNumber).keyword); }
QString componentCodeOf(int typeNumber) { return fromView(catalogueEntry(typeNumber).code); }

bool hasComponentCode(int typeNumber) {
  // The range is checked first because catalogueEntry would throw; "." has length 1, so types
  // without a code give false.
  return typeNumber >= 0 && typeNumber < kTypeCount && catalogueEntry(typeNumber).code.size() == 2;
}
