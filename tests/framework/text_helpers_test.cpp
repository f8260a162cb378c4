#include <gtest/gtest.h>

#include <functional>

#include "framework/text_helpers.h"

namespace {

struct TextCase {
  const char* name;
  std::function<QString(const QString&)> helper;
  QString input, expected;
};

}  // namespace

TEST(TextHelpers, BlanksAndValues) {
  const TextCase cases[] = {
      {"TrimBlanks", TrimBlanks, "  \r\n ab c \n\r ", "ab c"},
      {"TrimBlanks", TrimBlanks, "   ", ""},
      {"TrimBlanks", TrimBlanks, "\tab\t ", "\tab\t"},
      {"TrimBlanks", TrimBlanks, "", ""},
      {"TrimRightBlanks", TrimRightBlanks, " ab \t  ", " ab \t"},
      {"CollapseBlanks", CollapseBlanks, "a   b c  ", "a b c "},
      {"TabsToBlanks", TabsToBlanks, "a\tb\t \t", "a b"},
      {"ValueSafe", ValueSafe, "TAG;01\r\nX", "TAG 01  X"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(c.helper(c.input), c.expected) << c.name << " [" << c.input.toStdString() << "]";

  EXPECT_EQ(ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
  EXPECT_EQ(ReplaceFirst("abc", "x", "+"), "abc");
  EXPECT_EQ(ReplaceFirst("abc", "", "+"), "abc");
}

TEST(TextHelpers, IsNumberAcceptsDigitsCommasAndPoints) {
  for (const char* yes : {"0", "12,5", "1.000,00", ".", "007"}) EXPECT_TRUE(IsNumber(yes)) << yes;
  for (const char* no : {"", "-1", "1e3", " 1", "12a"}) EXPECT_FALSE(IsNumber(no)) << no;
}

TEST(TextHelpers, NumberText) {
  struct Case {
    double value;
    int width, decimals;
    const char* expected;
  };
  const Case cases[] = {
      {12.5, 0, 0, "12.5"},     {-3, 0, 0, "-3"},     {2.5, 0, 0, "2.5"},   {3, 0, 0, "3"},
      {100, 0, 0, "100"},       {0.1, 0, 0, "0.1"},   {1.25, 8, 2, "    1.25"},
      {-1.5, 6, 1, "  -1.5"},   {7.25, 100, 2, "7.25"}, {1234.5, 3, 1, "1234.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NumberText(c.value, c.width, c.decimals), c.expected) << c.value << " " << c.width << " " << c.decimals;
}

TEST(TextHelpers, CapitalizeWordsAfterBlanksAndPunctuation) {
  EXPECT_EQ(CapitalizeWords("ÆRLEG ola-nordmann (pumpe)"), "Ærleg Ola-Nordmann (Pumpe)");
  EXPECT_EQ(CapitalizeWords("o'brien/øst_vest:x"), "O'Brien/Øst_Vest:X");
  EXPECT_EQ(CapitalizeWords("a1b 2c"), "A1b 2c");
  EXPECT_EQ(CapitalizeWords(""), "");
}

TEST(TextHelpers, FixQuotedLetters) {
  EXPECT_EQ(FixQuotedLetters("bl=E5b=E6r"), "blåbær");
  EXPECT_EQ(FixQuotedLetters("%F8l og =C6gir p%E5 =D8ya ved %C5sen"), "øl og Ægir på Øya ved Åsen");
  EXPECT_EQ(FixQuotedLetters("=E5=E5%E5"), "ååå");
  EXPECT_EQ(FixQuotedLetters("=e5 =G8 %"), "=e5 =G8 %");  // codes are upper case
}

TEST(TextHelpers, FixDosAndAppleLettersLookAtEveryCharacterOnce) {
  // An "ø" that was there before becomes "°"; the "ø" made from U+203A stays.
  EXPECT_EQ(FixDosLetters(QString::fromUtf16(u"\u2020\u203A 20ø \u008F\u009D\u2018\u2019")), "åø 20° ÅØæÆ");
  EXPECT_EQ(FixAppleLetters(QString::fromUtf16(u"\u0081\u00AE\u00AF\u00BE\u00BF\u0152 x")), "ÅÆØæøå x");
  EXPECT_EQ(FixAppleLetters("å"), "å");
}
