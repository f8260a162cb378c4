/*
 * Tests how date text is built and repaired. repairDateText pads the day and month to two digits
 * and widens a two-digit year, using the separator it is given. initDateSeparators sets the shared
 * date and time separators from a locale, and DateText, localeDateTimeText and DateDigits build
 * their text from that state.
 */
#include <gtest/gtest.h>

#include "framework/date_text.h"

namespace {

const QLocale kNorwegian(QLocale::NorwegianBokmal, QLocale::Norway);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kAmerican(QLocale::English, QLocale::UnitedStates);
const QDateTime kMorning(QDate(2024, 3, 5), QTime(9, 7, 3));

}  // namespace

// A text that does not split on the given separator, such as "5 Mar 2024", comes back unchanged,
// and so does the empty string. "5.3.24" split on '.' becomes "05.03.2024".
TEST(DateText, RepairGivesTwoDigitDayAndMonthAndAFourDigitYear) {
  struct Case {
    const char* text;
    char separator;
    const char* expected;
  };
  const Case cases[] = {
      {"05.03.2024", '.', "05.03.2024"}, {"5.3.24", '.', "05.03.2024"}, {"5.3.2024", '.', "05.03.2024"},
      {"15.3.24", '.', "15.03.2024"},    {"3/5/24", '/', "03/05/2024"}, {"05.03.24", '.', "05.03.2024"},
      {"5 Mar 2024", '.', "5 Mar 2024"}, {"2024-03-05", '-', "2024-03-05"}, {"", '.', ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(repairDateText(c.text, QLatin1Char(c.separator)), c.expected) << c.text;
}

TEST(DateText, SeparatorsComeFromTheLocale) {
  initDateSeparators(kNorwegian, kMorning);
  EXPECT_EQ(DateSeparator(), u'.');
  EXPECT_EQ(TimeSeparator(), u':');
  EXPECT_EQ(DateText(kMorning.date(), kNorwegian), "05.03.2024");

  initDateSeparators(kGerman, kMorning);  // dd.MM.yy
  // The German short format has a two-digit year, yet DateText still writes all four digits.
  EXPECT_EQ(DateText(kMorning.date(), kGerman), "05.03.2024");

  initDateSeparators(kAmerican, kMorning);  // M/d/yy
  EXPECT_EQ(DateSeparator(), u'/');
  EXPECT_EQ(DateText(kMorning.date(), kAmerican), "03/05/2024");
  // Without arguments this resets the shared separators, so the American '/' set above does not
  // carry over into later tests.
  initDateSeparators();
}

TEST(DateText, LogTimeAndDateDigits) {
  EXPECT_EQ(localeDateTimeText(kMorning, kNorwegian), "05.03.2024 09:07:03");
  // DateDigits gives year, month and day with no separators: 2024, 03, 05 become "20240305".
  EXPECT_EQ(DateDigits(kMorning, kNorwegian), "20240305");
}
