/*
 * Turns colour names and $-prefixed hex numbers into colour values, and colour values back into
 * #RRGGBB text. Names come from a table of 24 colours, each with a second name; only the first is
 * matched. Lookup tries an exact match through a hash first, then a scan that ignores case.
 * Unknown names and bad hex give black.
 */
#include "document/colors.h"

#include <QHash>

const std::array<NamedColor, 24> kNamedColors = {{
    {"BLUE", "BLÅ", rgbColor(0x00, 0x00, 0xFF)},
    {"AQUA", "AQUA", rgbColor(0x00, 0xFF, 0xFF)},
    {"BLACK", "SVART", rgbColor(0x00, 0x00, 0x00)},
    {"RED", "RAUD", rgbColor(0xFF, 0x00, 0x00)},
    {"GREEN", "GRØN", rgbColor(0x00, 0x80, 0x00)},
    {"LIME", "LIME", rgbColor(0x00, 0xFF, 0x00)},
    {"FUCHSIA", "FUCHSIA", rgbColor(0xFF, 0x00, 0xFF)},
    {"PURPLE", "PURPUR", rgbColor(0x80, 0x00, 0x80)},
    {"MAROON", "RAUDBRUN", rgbColor(0x80, 0x00, 0x00)},
    {"NAVY", "MAINEBLÅ", rgbColor(0x00, 0x00, 0x80)},
    {"YELLOW", "GUL", rgbColor(0xFF, 0xFF, 0x00)},
    {"WHITE", "KVIT", rgbColor(0xFF, 0xFF, 0xFF)},
    {"ORANGE", "ORANSJE", rgbColor(0xFF, 0xA5, 0x00)},
    {"GREY", "GRÅ", rgbColor(0x80, 0x80, 0x80)},
    {"OLIVE", "OLIVEN", rgbColor(0x80, 0x80, 0x00)},
    {"SILVER", "LYSEGRÅ", rgbColor(0xC0, 0xC0, 0xC0)},
    {"TEAL", "BLÅGRØN", rgbColor(0x00, 0x80, 0x80)},
    {"MONEYGREEN", "PENGEGRØN", rgbColor(0xC0, 0xDC, 0xC0)},
    {"SKYBLUE", "HIMMELBLÅ", rgbColor(0xA6, 0xCA, 0xF0)},
    {"MEDIUMBLUE", "MELLOMBLÅ", rgbColor(0x1E, 0x90, 0xFF)},
    {"DARKORANGE", "MØRK-ORANSJE", rgbColor(0xFF, 0x8C, 0x00)},
    {"GOLD", "GULL", rgbColor(0xF9, 0xDA, 0x00)},
    {"BROWN", "BRUN", rgbColor(0xA5, 0x2A, 0x2A)},
    {"CHOCOLATE", "SJOKOLADE", rgbColor(0xD2, 0x69, 0x1E)},
}};

TColor ColorByName(QStringView name) {
  if (name.startsWith(u'$')) {
    // Hex numbers wider than 24 bits keep their low three bytes, so a
    // value such as $FF0000FF still gives a colour instead of failing.
    TColor value = 0;
    const QStringView digits = name.mid(1);
    // A lone $ or any character that is not a hex digit gives black rather than a partial value.
    if (digits.isEmpty()) return kBlack;
    for (QChar ch : digits) {
      const char16_t c = ch.unicode();
      int d = -1;
      if (c >= u'0' && c <= u'9') d = c - u'0';
      else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
      else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
      if (d < 0) return kBlack;
      value = (value << 4) | TColor(d);
    }
    // Only the low 24 bits are kept, so for example $1234567 gives 0x234567.
    return value & 0x00FFFFFFu;
  }
  // Every object asks for its colour and background on every pass; names
  // as the table writes them are found by hash, others compared without case.
  static const QHash<QString, TColor> byName = [] {
    QHash<QString, TColor> h;
    for (const NamedColor& c : kNamedColors) h.insert(QString::fromLatin1(c.name), c.value);
    return h;
  }();
  const auto found = byName.constFind(name.toString());
  if (found != byName.constEnd()) return *found;
  // Reached only when the exact-case hash misses; "blue", for example, finds BLUE here.
  for (const NamedColor& c : kNamedColors) {
    if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return c.value;
  }
  return kBlack;
}

// Writes exactly seven characters, '#' then two upper-case hex digits each for red, green and
// blue, with no terminating zero; orange (FF, A5, 00) gives #FFA500.
void writeColorHex(TColor c, char* out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const int parts[] = {redOf(c), greenOf(c), blueOf(c)};
  out[0] = '#';
  for (int i = 0; i < 3; ++i) {
    out[1 + 2 * i] = kHex[(parts[i] >> 4) & 0xF];
    out[2 + 2 * i] = kHex[parts[i] & 0xF];
  }
}

QString colorHex(TColor c) {
  // No zero terminator is written, so the length 7 is passed to fromLatin1.
  char text[7];
  writeColorHex(c, text);
  return QString::fromLatin1(text, 7);
}
