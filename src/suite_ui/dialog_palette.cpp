/*
 * Supplies the shared look of the dialogs. It holds a fixed colour table looked up by index and a
 * few extra fixed colours. It also provides a font with a fallback list of sans faces, a button
 * style sheet built from those colours, and a helper that paints a widget's background.
 */
#include "suite_ui/dialog_palette.h"

#include <QWidget>
#include <array>

namespace {

constexpr std::array<QRgb, kDialogPaletteSize> kPalette = {
    0x404030, 0x505040, 0xE2F1F1, 0xB0B0A0, 0xD0D0C0, 0x707060, 0xD0D0C0, 0x202010, 0xE0E0D0, 0xFFD700,
};

}  // namespace

QColor dialogPaletteColor(int index) {
  // Indexes outside 0 to 9 give black instead of reading past the table.
  return index >= 0 && index < kDialogPaletteSize ? QColor::fromRgb(kPalette[index]) : QColor(Qt::black);
}

QColor headerTextColor() { return QColor(0x55, 0x6B, 0x2F); }
QColor inactiveHeaderTextColor() { return QColor(0xC0, 0xC0, 0xC0); }
QColor buttonFaceColor() { return QColor(0xD0, 0xD0, 0xC0); }
QColor buttonHoverColor() { return QColor(0xF0, 0xF0, 0xE4); }
QColor shadeColor() { return QColor(0x70, 0x70, 0x60); }

QFont suiteFont(int pixelSize, bool bold) {
  QFont font;
  // Qt tries the families in order, and the style hint picks a sans face when none of them is
  // installed.
  font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QString suiteButtonStyle() {
  const QString dark = dialogPaletteColor(kSizeableHeaderColor).name();
  return QStringLiteral(
             "QPushButton { background: %1; color: black; border: 1px solid %2; border-radius: 3px; padding: 4px 10px; }"
             "QPushButton:hover { background: %3; }"
             "QPushButton:focus { border: 2px solid %4; }"
             "QPushButton:pressed, QPushButton:checked { background: %4; color: white; }"
             "QPushButton:disabled { color: #8A8A7C; background: %5; border-color: #A0A090; }")
      .arg(buttonFaceColor().name(), shadeColor().name(), buttonHoverColor().name(), dark,
           dialogPaletteColor(kClientColor).name());
}

void fillWithColour(QWidget* widget, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, colour);
  widget->setPalette(p);
  // Without auto-fill, a plain QWidget does not paint its palette's window colour, so the change
  // would not show.
  widget->setAutoFillBackground(true);
}
