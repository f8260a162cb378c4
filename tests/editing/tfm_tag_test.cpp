/*
 * Checks the TFM tag helpers, each test feeding a table or list of inputs through free functions
 * and comparing against expected strings, fields or indices. The helpers compose a tag from field
 * entries, count up running numbers, split stored "tag,text" entries and parse tags back into
 * fields, sort tag lists and find insert positions, search entries, and select groups by code
 * prefix.
 */
#include <gtest/gtest.h>

#include "editing/tfm_tag.h"
#include "support/qt_print.h"

// gtest uses this to show TfmFields in failure output, as the fields joined by " | ", with
// typeUnique printed as "T" or "-".
inline void PrintTo(const TfmFields& f, std::ostream* os) {
  *os << QStringList({f.location, f.system, f.number1, f.component, f.number2, f.uniqueId,
                      f.typeUnique ? "T" : "-", f.text})
             .join(" | ")
             .toStdString();
}

namespace {

// Leaves number1 and text at their defaults; the first case still composes ".01" with number1
// empty, so composeTag supplies that part.
TfmFields tagFields(const char* location, const char* system, const char* component, const char* number2 = "03",
                    const char* uniqueId = "", bool typeUnique = false) {
  TfmFields f;
  f.location = location;
  f.system = system;
  f.component = component;
  f.number2 = number2;
  f.uniqueId = uniqueId;
  f.typeUnique = typeUnique;
  return f;
}

}  // namespace

// Only the leading code of each entry enters the tag: "B1 BYGG 1", "320 Varmesystem" and "JP
// Pumpe" give "+B1=320.01-JP03". With typeUnique set, a trailing "T" takes the place of uniqueId
// "5".
TEST(TfmTag, ComposedFromTheCodesOfTheEntries) {
  struct Case {
    TfmFields fields;
    const char* tag;
  } cases[] = {
      {tagFields("B1 BYGG 1", "320 Varmesystem", "JP Pumpe Sirkulasjonspumpe"), "+B1=320.01-JP03"},
      {tagFields("", "", "", "01"), "+=.01-01"},
      {tagFields("B1 BYGG 1", "320 Varmesystem", "X NAMN", "01"), "+B1=320.01-X01"},
      {tagFields("HALL7", "32", "J"), "+HALL7=32.01-J03"},
      {tagFields("LHT1 LEILIGHET 1", "389 Vannbehandling", "JP Pumpe", "03", "5", true), "+LHT1=389.01-JP03T"},
      {tagFields("B1 BYGG 1", "320 Varmesystem", "JP Pumpe", "03", "5"), "+B1=320.01-JP035"},
  };
  for (const Case& c : cases) EXPECT_EQ(composeTag(c.fields), c.tag) << c.tag;
}

// The width is kept while it fits: "099" becomes "100" and "0099" becomes "0100", but "99" grows
// to "100". Values beyond the int range still count. Empty input stays empty with no error. Signs,
// letters and spaces return the text unchanged together with an error message.
TEST(TfmTag, RunningNumbersCountUpInTheirWidth) {
  struct Case {
    const char* text;
    const char* next;
    const char* error;
  } cases[] = {
      {"09", "10", ""},
      {"099", "100", ""},
      {"0099", "0100", ""},
      {"99", "100", ""},
      {"7", "8", ""},
      {"", "", ""},
      {"2147483647", "2147483648", ""},
      {"99999999999999999999", "100000000000000000000", ""},
      {"abc", "abc", "'abc' is not a valid integer value"},
      {"-5", "-5", "'-5' is not a valid integer value"},
      {"1 ", "1 ", "'1 ' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    const IncrementResult r = incrementRunningNumber(c.text);
    EXPECT_EQ(r.text, c.next) << c.text;
    EXPECT_EQ(r.error, c.error) << c.text;
  }
}

// The text is everything after the first comma, so "mange, komma" survives. In "ABC" only "AB" is
// taken as the component and "C" becomes uniqueId. A missing "+" still parses, while a tag without
// "=" yields all fields empty.
TEST(TfmTag, StoredEntriesGiveTheirFieldsBack) {
  struct Case {
    const char* entry;
    TfmFields fields;
  } cases[] = {
      {"+B1=320.01-JP03T,TEKST", {"B1", "320", "01", "JP", "03", "", true, "TEKST"}},
      {"+B1=320.01-X01,A", {"B1", "320", "01", "X", "01", "", false, "A"}},
      {"+B1=320.01-JP03A7,mange, komma", {"B1", "320", "01", "JP", "03", "A7", false, "mange, komma"}},
      {"+HALL7=32.1-ABC,", {"HALL7", "32", "1", "AB", "", "C", false, ""}},
      {"+B1=320.01-X ID,", {"B1", "320", "01", "X", "", " ID", false, ""}},
      {"B1=320.01-JP03", {"B1", "320", "01", "JP", "03", "", false, ""}},
      {"rubbish", {"", "", "", "", "", "", false, ""}},
      {"+B1", {"", "", "", "", "", "", false, ""}},
      {"+B1=320", {"B1", "", "", "", "", "", false, ""}},
      {"", {"", "", "", "", "", "", false, ""}},
  };
  for (const Case& c : cases) {
    const TagListEntry entry = splitTagListEntry(c.entry);
    TfmFields f = parseTag(entry.tag);
    f.text = entry.text;
    EXPECT_EQ(f, c.fields) << c.entry;
  }
  // What the window composes comes back as the same tag, a suffix included.
  for (const char* tag : {"+B1=320.01-JP03T", "+B1=320.01-JP035", "+B1=320.01-X01", "+=.01-01", "+LHT1=389.7-KR12X9",
                          "+B1=320.01-X ID"})
    EXPECT_EQ(composeTag(parseTag(tag)), tag);
}

// Entries that differ only in case keep their input order: "+b1" stays ahead of "+B1".
TEST(TfmTag, TagListSortsWithoutRegardToCase) {
  const QStringList sorted = sortedTagList({"+b1=1.01-JP01,b", "+A1=1.01-JP01,a", "+B1=1.01-JP01,B", "+a1=1.01-JP01,a"});
  EXPECT_EQ(sorted, QStringList({"+A1=1.01-JP01,a", "+a1=1.01-JP01,a", "+b1=1.01-JP01,b", "+B1=1.01-JP01,B"}));
  // A new entry goes after the entries equal to it.
  EXPECT_EQ(tagListInsertPosition(sorted, "+A1=1.01-JP01,A"), 2);
  EXPECT_EQ(tagListInsertPosition(sorted, "+0"), 0);
  EXPECT_EQ(tagListInsertPosition(sorted, "+C"), 4);
}

// searchKey upper-cases the query. findEntry tests the given position itself, while findNextEntry
// begins one entry after it.
TEST(TfmTag, SearchFindsTextAnywhereAndStopsAfterTheLastMatch) {
  const QStringList systems{"310 Sanitær, pumpestasjon", "320 Varmesystem", "331 Sprinkler, Pumpe", "360 Rør", "389 PUMPER"};
  const QString key = searchKey("pumpe");
  EXPECT_EQ(key, "PUMPE");
  EXPECT_EQ(findEntry(systems, key, 0), 0);
  EXPECT_EQ(findNextEntry(systems, key, 0), 2);
  EXPECT_EQ(findNextEntry(systems, key, 2), 4);
  EXPECT_EQ(findNextEntry(systems, key, 4), -1);  // no wrap-around
  EXPECT_EQ(findNextEntry(systems, key, 9), 0);   // a position past a shorter list starts from the top
  EXPECT_EQ(findEntry(systems, searchKey("rør"), 0), 3);
  EXPECT_EQ(findEntry(systems, searchKey("ventil"), 0), -1);
}

TEST(TfmTag, GroupsSelectTheEntriesBelowThem) {
  const QStringList groups{"30.GENERELL VEDRØRENDE VVS INSTALLASJONER", "31. SANITÆR", "32. VARMESYSTEM", "41. LYS"};
  // The main system code of "3. VVS" selects the three groups starting with "3". An empty prefix
  // selects nothing rather than everything.
  EXPECT_EQ(entriesWithPrefix(groups, mainSystemCode("3. VVS")), groups.mid(0, 3));
  EXPECT_EQ(entriesWithPrefix(groups, ""), QStringList());
  // "320 Varmesystem" is expected to find "32. VARMESYSTEM" at index 2.
  EXPECT_EQ(firstEntryWithPrefix(groups, systemGroupCode("320 Varmesystem")), 2);
  EXPECT_EQ(firstEntryWithPrefix(groups, systemGroupCode("520 Tele")), -1);
  EXPECT_EQ(componentGroupCode("J. FORSTERKENDE"), "J");
  EXPECT_EQ(locationCode("LHT1 LEILIGHET 1"), "LHT1");
}
