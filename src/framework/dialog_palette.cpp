/*
 * Keeps one process-wide palette of ten colours, filled from built-in defaults on first use, and
 * builds the suite's fonts and button style sheet from it. The style sheet reads the palette when
 * it is called, so a colour changed with setDialogPaletteColor shows only in buttons styled after
 * the change.
 */
#include "framework/dialog_palette.h"

#include <array>

namespace {

constexpr std::array<QRgb, kDialogPaletteSize> kDefaults = {
    0x404030, 0x505040, 0xE2F1F1, 0xB0B0A0, 0xD0D0C0, 0x707060, 0xD0D0C0, 0x202010, 0xE0E0D0, 0xFFD700,
};

std::array<QColor, kDialogPaletteSize>& palette() {
  // The static is built on the first call, so the palette holds the defaults even if
  // SetDialogPalette never runs.
  static std::array<QColor, kDialogPaletteSize> colours = [] {
    std::array<QColor, kDialogPaletteSize> c;
    for (int i = 0; i < kDialogPaletteSize; ++i) c[i] = QColor::fromRgb(kDefaults[i]);
    return c;
  }();
  return colours;
}

bool validIndex(int index) { return index >= 0 && index < kDialogPaletteSize; }

}  // namespace

// An index outside 0-9 reads as black, and the setter ignores it.
QColor dialogPaletteColor(int index) { return validIndex(index) ? palette()[index] : QColor(Qt::black); }

void SetDialogPalette() {
  for (int i = 0; i < kDialogPaletteSize; ++i) palette()[i] = QColor::fromRgb(kDefaults[i]);
}

void setDialogPaletteColor(int index, const QColor& color) {
  if (validIndex(index)) palette()[index] = color;
}

QColor headerTextColor() { return QColor(0x55, 0x6B, 0x2F); }
QColor inactiveHeaderTextColor() { return QColor(0xC0, 0xC0, 0xC0); }

QFont suiteFont(int pixelSize, bool bold) {
  QFont font;
  // Qt takes the first of these families the system has, in the order given.
  font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QString suiteButtonStyle() {
  // Index 4 has no name in DialogColor; it gives the button face.
  const QString face = dialogPaletteColor(4).name();
  const QString edge = dialogPaletteColor(kFrameShadowColor).name();
  const QString dark = dialogPaletteColor(kSizeableHeaderColor).name();
  // %3, the sizeable-header colour, serves as both the focus border and the pressed background;
  // %4, the client colour, is the disabled background.
  return QStringLiteral(
             "QPushButton { background: %1; color: black; border: 1px solid %2; border-radius: 3px; padding: 4px 10px; }"
             "QPushButton:hover { background: #F0F0E4; }"
             "QPushButton:focus { border: 2px solid %3; }"
             "QPushButton:pressed, QPushButton:checked { background: %3; color: white; }"
             "QPushButton:disabled { color: #8A8A7C; background: %4; border-color: #A0A090; }")
      .arg(face, edge, dark, dialogPaletteColor(kClientColor).name());
}
