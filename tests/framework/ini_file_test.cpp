/*
 * Tests IniFile loading, lookup and saving on a real file. Lookups ignore case in section and key
 * names. setValue rewrites only the line of its key, or adds one. save keeps the line ends, the
 * missing final line end and the file's encoding, and leaves the old file as it was when writing
 * fails.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "framework/ini_file.h"

namespace {

// dir is declared before path, so its folder exists when path is built from it.
struct IniOnDisk {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/ossora.ini");

  void write(const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray read() const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

}  // namespace

// The cases cover several rules. Lines starting with ';', lines without '=', and keys that are
// empty are not keys. Spaces around keys, values and section names are trimmed. An unclosed
// "[Øvrig" starts no section. Repeated sections are searched as one and listed once, under their
// first spelling.
TEST(IniFile, LooksUpSectionsAndKeysWithoutRegardToCase) {
  IniOnDisk disk;
  disk.write(
      "; kommentar=ikkje ein nøkkel\r\n"
      "[Standard]\r\n"
      "  LogToFile = 1  \r\n"
      "ingen likskapsteikn\r\n"
      "=tom nøkkel\r\n"
      "Tom=\r\n"
      "[ Lager ]\r\n"
      "Hylle=A\r\n"
      "Hylle=B\r\n"
      "[LAGER]\r\n"
      "Rom=3\r\n"
      "[Øvrig\r\n");
  IniFile ini;
  ASSERT_TRUE(ini.load(disk.path));
  EXPECT_EQ(ini.value("STANDARD", "logtofile"), "1");
  EXPECT_EQ(ini.value("standard", "Tom"), "");
  EXPECT_EQ(ini.value("lager", "HYLLE"), "A");  // the first of duplicate keys
  EXPECT_EQ(ini.value("Lager", "Rom"), "3");    // found in the second occurrence of the section
  // value returns an empty optional for an absent key, so EXPECT_FALSE tests for absence.
  EXPECT_FALSE(ini.value("STANDARD", "ingen likskapsteikn"));
  EXPECT_FALSE(ini.value("STANDARD", "; kommentar"));
  EXPECT_FALSE(ini.value("Lager", "LogToFile"));
  EXPECT_EQ(ini.sectionNames(), QStringList({"Standard", "Lager"}));
  EXPECT_EQ(ini.keys("LAGER"), QStringList({"Hylle", "Rom"}));
}

// A rewritten line becomes "Key=value" with no spaces. A new key goes after the last non-blank
// line of the section's first occurrence, and a new section goes at the end of the file.
TEST(IniFile, WritesChangeOnlyTheLinesOfTheirKeys) {
  IniOnDisk disk;
  const QByteArray before =
      "; topp\r\n"
      "[STANDARD]\r\n"
      "A = 1\r\n"
      "tull\r\n"
      "\r\n"
      "[Lager]\r\n"
      "B=2\r\n"
      "[lager]\r\n"
      "C=3\r\n";
  disk.write(before);
  IniFile ini;
  ASSERT_TRUE(ini.load(disk.path));
  ini.setValue("standard", "a", "10");   // keeps the key's own spelling
  ini.setValue("STANDARD", "Ny", "x");   // before the blank line that ends the section
  ini.setValue("LAGER", "C", "30");      // where the key is, in the second occurrence
  ini.setValue("Lager", "D", "4");       // new keys go to the first occurrence
  ini.setValue("Heilt ny", "E", "5");
  ASSERT_TRUE(ini.save(disk.path));
  EXPECT_EQ(disk.read(),
            "; topp\r\n"
            "[STANDARD]\r\n"
            "A=10\r\n"
            "tull\r\n"
            "Ny=x\r\n"
            "\r\n"
            "[Lager]\r\n"
            "B=2\r\n"
            "D=4\r\n"
            "[lager]\r\n"
            "C=30\r\n"
            "[Heilt ny]\r\n"
            "E=5\r\n");
}

// Bare '\n' endings stay, and no line end is added after the last line.
TEST(IniFile, KeepsLineEndsAndAMissingFinalLineEnd) {
  IniOnDisk disk;
  disk.write("[S]\nA=1\nB=2");
  IniFile ini;
  ASSERT_TRUE(ini.load(disk.path));
  ini.setValue("S", "A", "3");
  ASSERT_TRUE(ini.save(disk.path));
  EXPECT_EQ(disk.read(), "[S]\nA=3\nB=2");
}

// New text is written in the encoding the file already uses. A leading byte-order mark is kept. A
// file that did not exist is written in the single-byte encoding, with "\r\n" endings.
TEST(IniFile, EncodingOfTheFileIsKept) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QByteArray expected;
  };
  const Case cases[] = {
      {"Windows-1252", "[S]\r\nNavn=\xC6\xD8\xC5\r\n", "[S]\r\nNavn=\xC6\xD8\xC5\r\nNy=\xE6\xF8\xE5\r\n"},
      {"UTF-8", "[S]\r\nNavn=\xC3\x86\r\n", "[S]\r\nNavn=\xC3\x86\r\nNy=\xC3\xA6\xC3\xB8\xC3\xA5\r\n"},
      {"UTF-8 with mark", "\xEF\xBB\xBF[S]\r\n", "\xEF\xBB\xBF[S]\r\nNy=\xC3\xA6\xC3\xB8\xC3\xA5\r\n"},
      {"new file", "", "[S]\r\nNy=\xE6\xF8\xE5\r\n"},
  };
  for (const Case& c : cases) {
    IniOnDisk disk;
    if (!c.bytes.isEmpty()) disk.write(c.bytes);
    IniFile ini;
    ASSERT_TRUE(ini.load(disk.path)) << c.name;
    ini.setValue("S", "Ny", "æøå");
    ASSERT_TRUE(ini.save(disk.path)) << c.name;
    EXPECT_EQ(disk.read(), c.expected) << c.name;
  }
}

// One character outside Windows-1252 switches the whole file to UTF-8 with a mark, and the
// existing letters are re-encoded so they read back the same.
TEST(IniFile, CharacterOutsideWindows1252MakesTheFileUtf8WithoutLosingLetters) {
  IniOnDisk disk;
  disk.write("[S]\r\nNavn=\xC6\xD8\xC5\r\n");
  IniFile ini;
  ASSERT_TRUE(ini.load(disk.path));
  ini.setValue("S", "Samisk", QString::fromUtf16(u"Áŋŋel"));
  ASSERT_TRUE(ini.save(disk.path));
  EXPECT_TRUE(disk.read().startsWith("\xEF\xBB\xBF"));
  IniFile again;
  ASSERT_TRUE(again.load(disk.path));
  EXPECT_EQ(again.value("S", "Navn"), "ÆØÅ");
  EXPECT_EQ(again.value("S", "Samisk"), QString::fromUtf16(u"Áŋŋel"));
}

// Each '\r' and '\n' becomes a space, ']' is dropped from a section name and '=' from a key, so no
// call can start a new line or section.
TEST(IniFile, ValuesAndNamesCannotAddLinesOrSections) {
  IniFile ini;
  ini.setValue("S", "A", "1\r\n[Inn]\r\nB=2");
  ini.setValue("S]\n[T", "K=ey", "v");
  EXPECT_EQ(ini.sectionNames(), QStringList({"S", "S [T"}));
  EXPECT_EQ(ini.value("S", "A"), "1  [Inn]  B=2");
  EXPECT_EQ(ini.value("S [T", "Key"), "v");
  EXPECT_FALSE(ini.value("Inn", "B"));
}

TEST(IniFile, FailedSaveKeepsTheOldFile) {
  IniOnDisk disk;
  disk.write("[S]\r\nA=1\r\n");
  IniFile ini;
  ASSERT_TRUE(ini.load(disk.path));
  ini.setValue("S", "A", "2");
  QString error;
  // The folder "mangler" does not exist, so the save fails and fills in error.
  EXPECT_FALSE(ini.save(disk.dir.path() + "/mangler/ossora.ini", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(ini.save(disk.dir.path(), &error));  // a folder in the file's place
  // Neither failed save touched the file on disk.
  EXPECT_EQ(disk.read(), "[S]\r\nA=1\r\n");
}

// A file that does not exist loads as empty and succeeds; a folder path fails to load.
TEST(IniFile, AbsentFileIsEmptyAndAFolderCannotBeRead) {
  QTemporaryDir dir;
  IniFile ini;
  EXPECT_TRUE(ini.load(dir.path() + "/finst.ikkje"));
  EXPECT_TRUE(ini.lines().isEmpty());
  EXPECT_FALSE(ini.load(dir.path()));
}
