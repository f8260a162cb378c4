// The suite's window look: the ten colours of the dialog palette, the frame
// width, the fonts and the button style shared by every dialog window, so
// that the yes/no question, the input line, the window picker and the
// program's own windows read as one family.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

inline constexpr int kDialogPaletteSize = 10;
// The window background shows as a frame of this width around the client panel.
inline constexpr int kBorderWidth = 2;

enum DialogColor {
  kSizeableHeaderColor = 0,  // header strip of sizeable windows
  kMenuPanelColor = 1,
  kPickerPanelColor = 3,     // background panel of the window picker
  kFrameShadowColor = 5,     // button borders and the close image
  kWindowColor = 7,          // window background, seen as the border
  kClientColor = 8,          // client panel of every dialog
  kQuestionColor = 9,        // question panel of the yes/no dialog
};

// The palette colour by index 0-9 (black for any other index).
QColor dialogPaletteColor(int index);
// Sets the ten colours to the suite's defaults; done at every start.
void SetDialogPalette();
void setDialogPaletteColor(int index, const QColor& color);

// Header text of fixed dialogs: dark olive green.
QColor headerTextColor();
// Header text of an inactive sizeable window.
QColor inactiveHeaderTextColor();

// "Segoe UI" at a pixel size; where that face is missing, the nearest sans
// face the system has is used instead.
QFont suiteFont(int pixelSize, bool bold = false);
inline constexpr int kWindowFontPixels = 16;
inline constexpr int kHeaderFontPixels = 21;

// Style sheet of the push buttons of every dialog.
QString suiteButtonStyle();
