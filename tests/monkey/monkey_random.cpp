/*
 * Draws what the monkey types: 30 times in 100 a whole number from -20 to 120, otherwise one entry
 * of a fixed list, and for multi-line fields several such draws joined by newlines.
 */
#include "monkey/monkey_random.h"

namespace {

const QStringList kTypedTexts{
    "",       "0",         "1",          "-1",         "5",      "12",         "24",         "-7",
    "1000",   "99999",     "2147483647", "2147483648", "-2147483649", "1e9", "1.5",        "1,5",
    " 3 ",    "3x",        "x3",         "abc",        "PIPE",   "POINT",      "RIGHT",      "DOWN",
    "RED",    "BLUE",      "$FF",        "$12345678",  "$",      "æøå ÆØÅ",    "Pumpe P1",   "K1",
    "KR01",   ";",         "a;b",        ":",          "LEN:5",  "OBJECT END", "OBJECT END;", "// x",
    "> IMPORT", "< IMPORT", "INSERT BEGIN;", "\t",     "  ",     "1 2",        "+B1=320.01-JP03", "%",
};

}  // namespace

QString MonkeyRandom::fieldText() {
  if (chance(30)) return QString::number(between(-20, 120));
  return pick(kTypedTexts);
}

QString MonkeyRandom::memoText() {
  QStringList lines;
  // between(0, 4) can give 0, and the text is then empty.
  for (int i = between(0, 4); i > 0; --i) lines << fieldText();
  return lines.join(u'\n');
}
