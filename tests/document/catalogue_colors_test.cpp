/*
 * Checks the fixed tables the document model reads. These are the type catalogue that maps
 * keywords, display names, component codes, point counts and painters to type numbers, the colour
 * names and $-hex colour parsing, and the whole-number parser.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <set>

#include "document/catalogue.h"
#include "document/colors.h"
#include "document/number.h"
#include "render/painter_table.h"

TEST(Catalogue, KeywordsMapToTypeNumbersExactly) {
  EXPECT_EQ(typeNumberOf(u"PIPE"), 0);
  EXPECT_EQ(typeNumberOf(u"REKTANGEL"), 66);
  EXPECT_EQ(typeNumberOf(u"VALVE-3WM"), 46);
  // Lookup is exact and case-sensitive: an unknown keyword and a lowercase one both give -1.
  EXPECT_EQ(typeNumberOf(u"RECTANGLE"), -1);
  EXPECT_EQ(typeNumberOf(u"pipe"), -1);
  EXPECT_EQ(displayNameOf(66), QStringLiteral("REKTANGEL"));
  EXPECT_EQ(displayNameOf(10), QStringLiteral("MÅLAR/GIVAR"));
  EXPECT_EQ(componentCodeOf(8), QStringLiteral("."));
  // Every type number from 0 to kTypeCount - 1 survives the trip keyword and back.
  for (int t = 0; t < kTypeCount; ++t) EXPECT_EQ(typeNumberOf(keywordOf(t)), t);
}

TEST(Catalogue, SharedCodesAndPaintersStayWithTheirTypes) {
  for (const char16_t* k : {u"VALVE", u"BALLVALVE", u"STRAINER", u"GLOBEVALVE", u"GATEVALVE", u"BUTTERFLYVALVE",
                            u"PINCHVALVE"})
    EXPECT_EQ(componentCodeOf(typeNumberOf(k)), QStringLiteral("SM"));
  EXPECT_EQ(painterOf(typeNumberOf(u"FAUCET")), painterOf(typeNumberOf(u"DOUBLEFAUCET")));
  EXPECT_EQ(catalogueEntry(typeNumberOf(u"FISHTANK")).points, 9);
  EXPECT_EQ(catalogueEntry(typeNumberOf(u"TUB")).points, 2);
}

TEST(Colors, NamesAndHexValues) {
  EXPECT_EQ(ColorByName(u"yellow"), rgbColor(255, 255, 0));
  EXPECT_EQ(ColorByName(u"YELLOW"), rgbColor(255, 255, 0));
  // Hex after $ is read with blue in the high byte, so $0000FF is red.
  EXPECT_EQ(ColorByName(u"$0000FF"), rgbColor(255, 0, 0));  // blue in the high byte
  EXPECT_EQ(ColorByName(u"$FF0000"), rgbColor(0, 0, 255));
  EXPECT_EQ(ColorByName(u"MediumBlue"), rgbColor(0x1E, 0x90, 0xFF));
  // An unknown name, a bare $ and bad hex digits all fall back to kBlack instead of failing.
  EXPECT_EQ(ColorByName(u"PINK"), kBlack);
  EXPECT_EQ(ColorByName(u"$"), kBlack);
  EXPECT_EQ(ColorByName(u"$12G"), kBlack);
  EXPECT_EQ(colorHex(ColorByName(u"GOLD")), QStringLiteral("#F9DA00"));
  EXPECT_EQ(QString::fromUtf8(kNamedColors[20].displayName), QStringLiteral("MØRK-ORANSJE"));
}

TEST(WholeNumbers, SignedDecimalsWithinRange) {
  EXPECT_EQ(parseWholeNumber(u"42"), 42);
  EXPECT_EQ(parseWholeNumber(u"-7"), -7);
  EXPECT_EQ(parseWholeNumber(u"+7"), 7);
  EXPECT_EQ(parseWholeNumber(u"2147483647"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit in an int as a literal.
  EXPECT_EQ(parseWholeNumber(u"-2147483648"), -2147483647 - 1);
  for (const char16_t* bad : {u"", u"-", u"1.5", u"12a", u" 1", u"2147483648", u"99999999999999999999"})
    EXPECT_FALSE(parseWholeNumber(bad).has_value()) << QString::fromUtf16(bad).toStdString();
}
