#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <utility>
#include <vector>

#include "document/object_line.h"

namespace {

std::vector<std::pair<QString, QString>> keysOf(const QString& line) {
  std::vector<std::pair<QString, QString>> out;
  KeyTokenReader reader(line);
  QString key, value;
  while (reader.next(key, value)) out.emplace_back(key, value);
  return out;
}

using KV = std::vector<std::pair<QString, QString>>;

}  // namespace

TEST(ObjectLine, OnlyAnExactFirstTokenMakesAnObject) {
  EXPECT_TRUE(isObjectLine(u"OBJECT BEGIN;TYPE:PIPE;OBJECT END;"));
  EXPECT_FALSE(isObjectLine(u"//OBJECT BEGIN;TYPE:PIPE;OBJECT END;"));
  EXPECT_FALSE(isObjectLine(u" OBJECT BEGIN;TYPE:PIPE;OBJECT END;"));
  EXPECT_FALSE(isObjectLine(u"OBJECT BEGIN ;TYPE:PIPE;"));
  EXPECT_FALSE(isObjectLine(u"object begin;TYPE:PIPE;"));
  EXPECT_FALSE(isObjectLine(u"OBJECT BEGIN"));
}

TEST(ObjectLine, TypeTokenKeepsKeywordCaseAndDropsOneBlank) {
  struct Case {
    const char16_t* line;
    std::optional<QString> keyword;
  };
  const Case cases[] = {
      {u"OBJECT BEGIN;TYPE:PIPE;OBJECT END;", QStringLiteral("PIPE")},
      {u"OBJECT BEGIN;TYPE: PIPE;OBJECT END;", QStringLiteral("PIPE")},
      {u"OBJECT BEGIN;  TYPE:PIPE  ;OBJECT END;", QStringLiteral("PIPE")},
      {u"OBJECT BEGIN;TYPE:pipe;OBJECT END;", QStringLiteral("pipe")},
      {u"OBJECT BEGIN;TYPE:  PIPE;OBJECT END;", QStringLiteral(" PIPE")},
      {u"OBJECT BEGIN;type:PIPE;OBJECT END;", std::nullopt},
      {u"OBJECT BEGIN;DIR:UP;TYPE:PIPE;OBJECT END;", std::nullopt},
      {u"OBJECT BEGIN;TYPE:PIPE", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(objectTypeKeyword(c.line), c.keyword) << QString::fromUtf16(c.line).toStdString();
}

TEST(ObjectLine, KeyTokensFollowTheGrammar) {
  struct Case {
    const char16_t* line;
    KV keys;
  };
  const Case cases[] = {
      {u"OBJECT BEGIN;TYPE:PIPE;LEN:5;DIR:RIGHT;OBJECT END;", {{"LEN", "5"}, {"DIR", "RIGHT"}}},
      // keys trimmed and upper-cased, values only trimmed
      {u"OBJECT BEGIN;TYPE:PIPE; dir : right ;OBJECT END;", {{"DIR", "right"}}},
      // a value keeps every colon after the first
      {u"OBJECT BEGIN;TYPE:PIPE;TEXT:kl 10:15:00;OBJECT END;", {{"TEXT", "kl 10:15:00"}}},
      // an unterminated token is not applied
      {u"OBJECT BEGIN;TYPE:PIPE;LEN:4", {}},
      // colon at the first or second character, or no colon: skipped
      {u"OBJECT BEGIN;TYPE:PIPE;:5;X:5;LEN5;LEN:6;OBJECT END;", {{"LEN", "6"}}},
      // reading stops at OBJECT END anywhere in a token, or at an OBJECT key
      {u"OBJECT BEGIN;TYPE:PIPE;LEN:1;xx OBJECT END yy;LEN:2;", {{"LEN", "1"}}},
      {u"OBJECT BEGIN;TYPE:PIPE;LEN:1;OBJECT:x;LEN:2;", {{"LEN", "1"}}},
      // empty values are handed on; CR and LF count as blanks
      {u"OBJECT BEGIN;TYPE:PIPE;COLOR:;TEXT:\ra\nb\r;OBJECT END;", {{"COLOR", ""}, {"TEXT", "a b"}}},
      // repeated keys come out in written order
      {u"OBJECT BEGIN;TYPE:PIPE;POS:3;XPOS:12;POS:1;OBJECT END;", {{"POS", "3"}, {"XPOS", "12"}, {"POS", "1"}}},
  };
  for (const Case& c : cases) {
    KV expected;
    for (const auto& [k, v] : c.keys) expected.emplace_back(k, v);
    EXPECT_EQ(keysOf(QString::fromUtf16(c.line)), expected) << QString::fromUtf16(c.line).toStdString();
  }
}
