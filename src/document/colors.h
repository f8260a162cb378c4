// Colour values of object lines: one of 24 names or "$" + hex digits.
// A colour is a 24-bit value with red in the low byte (0x00BBGGRR), the
// form the stored files have always used.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

using TColor = std::uint32_t;

struct NamedColor {
  const char* name;         // file keyword, upper case
  const char* displayName;  // Norwegian name in the editor's lists (UTF-8)
  TColor value;             // 0x00BBGGRR
};

constexpr TColor rgbColor(int r, int g, int b) {
  return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr int redOf(TColor c) { return int(c & 0xFF); }
constexpr int greenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(TColor c) { return int((c >> 16) & 0xFF); }

// The 24 colours in the order the editor lists them (the item index is the
// position in this table).
extern const std::array<NamedColor, 24> kNamedColors;

constexpr TColor kBlack = rgbColor(0, 0, 0);
constexpr TColor kWhite = rgbColor(255, 255, 255);
constexpr TColor kAqua = rgbColor(0, 255, 255);
constexpr TColor kBlue = rgbColor(0, 0, 255);
constexpr TColor kSilver = rgbColor(192, 192, 192);
constexpr TColor kDimmed = rgbColor(0xEE, 0xEE, 0xEE);

// Name (any case) or "$" + hex to a colour; anything else gives black.
TColor ColorByName(QStringView name);

// "#RRGGBB" for traces and style sheets.
QString colorHex(TColor c);
// The same seven characters ("#RRGGBB", upper case) into `out`, for writers
// that put out many colours.
void writeColorHex(TColor c, char* out);
