/*
 * Tests the parsers and builders for a diagram file's header section lines. It covers key lookup
 * in a semicolon-separated line, the title fields, the information line, and the print settings
 * with their defaults and clamps. Each reader returns false and leaves its target alone when the
 * line names another section. Each builder's output is checked byte for byte, and some outputs are
 * read back in.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "document/section_lines.h"

TEST(SectionLines, KeyLookupNeedsTheLeadingSemicolon) {
  // DATE also ends the key REVDATE, and REV starts REVDATE and REVBY, so only a match right after
  // a ';' gives the right value. TITLE's value holds a colon, so a value runs from the first colon
  // to the next ';'. TEXT2's value ends at the end of the line.
  const QString line = QStringLiteral("TITLEFIELDS BEGIN;REVDATE:1.1.2020;DATE:2.2.2020;REV:B;REVBY:ola;TITLE:kl 10:15;TEXT2:slutt");
  EXPECT_EQ(sectionValue(line, QStringLiteral("DATE")), QStringLiteral("2.2.2020"));
  EXPECT_EQ(sectionValue(line, QStringLiteral("REV")), QStringLiteral("B"));
  EXPECT_EQ(sectionValue(line, QStringLiteral("TITLE")), QStringLiteral("kl 10:15"));
  EXPECT_EQ(sectionValue(line, QStringLiteral("TEXT2")), QStringLiteral("slutt"));
  // An absent key gives nullopt, which is not the same as an empty value.
  EXPECT_EQ(sectionValue(line, QStringLiteral("CONS")), std::nullopt);
}

// cons is filled before the read to show that reading clears every field the line lacks instead of
// keeping the old value.
TEST(SectionLines, TitleFieldsReadLeavesMissingFieldsEmpty) {
  TitleFields f;
  f.cons = QStringLiteral("gammal");
  ASSERT_TRUE(readTitleFields(u"TITLEFIELDS BEGIN;NO:A-100;TITLE:Pumpestasjon;TITLEFIELDS END;", f));
  EXPECT_EQ(f.no, QStringLiteral("A-100"));
  EXPECT_EQ(f.title, QStringLiteral("Pumpestasjon"));
  EXPECT_TRUE(f.cons.isEmpty());
  EXPECT_TRUE(f.saved.isEmpty());
  TitleFields untouched;
  untouched.no = QStringLiteral("x");
  // The line starts with PRINTSETTINGS, so the read fails even though a NO: key is present.
  EXPECT_FALSE(readTitleFields(u"PRINTSETTINGS BEGIN;NO:1;", untouched));
  EXPECT_EQ(untouched.no, QStringLiteral("x"));
}

TEST(SectionLines, TitleFieldsLineFillsRevisionAndDate) {
  TitleFields f;
  f.title = QStringLiteral("Kl 10:15");
  f.text2 = QStringLiteral("ÆØÅ");
  // A fixed time makes DATE and SAVED predictable.
  const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7));
  const QString line = buildTitleFieldsLine(f, now);
  // Empty fields are left out. DATE comes from the time given as dd.MM.yyyy, SAVED adds hh:mm:ss,
  // and an empty revision is written as 1.
  EXPECT_EQ(line, QStringLiteral("TITLEFIELDS BEGIN;TITLE:Kl 10:15;DATE:04.03.2026;REV:1;TEXT2:ÆØÅ;"
                                 "VERSION:11.69/64 3361 24.11.2026;SAVED:04.03.2026 05:06:07;TITLEFIELDS END;"));
  // The builder writes the revision it filled back into the struct it was given.
  EXPECT_EQ(f.rev, QStringLiteral("1"));
  TitleFields back;
  ASSERT_TRUE(readTitleFields(line, back));
  EXPECT_EQ(back.title, QStringLiteral("Kl 10:15"));
  EXPECT_EQ(back.saved, QStringLiteral("04.03.2026 05:06:07"));
}

TEST(SectionLines, InformationLine) {
  const QDateTime now(QDate(2026, 11, 24), QTime(10, 15, 0));
  // An empty user is written as anonymous.
  EXPECT_EQ(buildInformationLine({}, now),
            QStringLiteral("INFORMATION BEGIN;CREATORPROGRAM:Ossora Rennograf (ZQT);PROGRAMVERSION:11.69/64 "
                           "build:3361 24.11.2026;FILEVERSION:2;USER:anonymous;SAVED:24.11.2026 10:15:00;"
                           "INFORMATION END;"));
  EXPECT_TRUE(buildInformationLine(QStringLiteral("kari"), now).contains(QStringLiteral(";USER:kari;")));
}

TEST(SectionLines, PrintSettingsLineDefaultsAndClamps) {
  // A default-built struct writes paper size 0 and frame 1.
  EXPECT_EQ(buildPrintSettingsLine({}),
            QStringLiteral("PRINTSETTINGS BEGIN;PAPERSIZE:0;PRINTFRAME:1;PRINTSCALE:32;FONTSCALE:12;PENSCALE:2;"
                           "PRINTBORDER:2;PRINTSETTINGS END;"));
  struct Case {
    const char16_t* line;
    PrintSettingsLine expected;
  };
  // Per these cases, a missing or unreadable paper size or frame reads as 1 and true, not as the 0
  // of a default struct. PRINTSCALE is clamped to 1..128 (200 gives 128, 0 gives 1). Paper size 7
  // gives -1 and PRINTFRAME:2 gives false. FONTSCALE 99 gives 24, PENSCALE -3 gives 1 and
  // PRINTBORDER 17 gives 16. A missing END does not stop the read.
  const Case cases[] = {
      {u"PRINTSETTINGS BEGIN;PRINTSCALE:200;PRINTSETTINGS END;", {1, true, 128, 12, 2, 2}},
      {u"PRINTSETTINGS BEGIN;PRINTFRAME:2;PRINTSCALE:0;PAPERSIZE:7;PRINTSETTINGS END;", {-1, false, 1, 12, 2, 2}},
      {u"PRINTSETTINGS BEGIN;PAPERSIZE:x;FONTSCALE:99;PENSCALE:-3;PRINTBORDER:17;", {1, true, 32, 24, 1, 16}},
      {u"PRINTSETTINGS BEGIN;PAPERSIZE:3;PRINTFRAME:0;PRINTSCALE:64;FONTSCALE:10;PENSCALE:4;PRINTBORDER:0;",
       {3, false, 64, 10, 4, 0}},
  };
  for (const Case& c : cases) {
    PrintSettingsLine v;
    ASSERT_TRUE(readPrintSettingsLine(c.line, v));
    // The structs are compared through their built lines, and the source line labels any failure.
    EXPECT_EQ(buildPrintSettingsLine(v), buildPrintSettingsLine(c.expected)) << QString::fromUtf16(c.line).toStdString();
  }
  PrintSettingsLine untouched{4, false, 5, 6, 7, 8};
  // A line of another section fails and leaves every value, such as printScale 5, as it was.
  EXPECT_FALSE(readPrintSettingsLine(u"TITLEFIELDS BEGIN;PRINTSCALE:3;", untouched));
  EXPECT_EQ(untouched.printScale, 5);
}
