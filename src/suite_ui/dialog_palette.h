// The suite's window look: the ten colours of the dialog palette, the frame
// width, the fonts and the button style shared by every dialog window, so
// that the yes/no question, the input line, the window picker and the
// program's own windows read as one family.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

inline constexpr int kDialogPaletteSize = 10;
// The window background shows as a frame of this width around the client panel.
inline constexpr int kBorderWidth = 2;

// The entries of the palette this program uses.
enum DialogColor {
  kSizeableHeaderColor = 0,  // header strip of sizeable windows
  kMenuPanelColor = 1,       // the suite's pop-up menu panels
  kPickerPanelColor = 3,     // background panel of the window picker
  kWindowColor = 7,          // window background, seen as the border
  kClientColor = 8,          // client panel of every dialog
  kQuestionColor = 9,        // question panel of the yes/no dialog
};

// The palette colour by index 0-9 (black for any other index).
QColor dialogPaletteColor(int index);

// Further colours of the same family for the parts the palette leaves open.
QColor headerTextColor();          // header text of fixed dialogs: dark olive green
QColor inactiveHeaderTextColor();  // header text of an inactive sizeable window
QColor buttonFaceColor();
QColor buttonHoverColor();
QColor shadeColor();  // button edges, the close image, the screens of the picker

// "Segoe UI" at a pixel size; where that face is missing, the nearest sans
// face the system has is used instead.
QFont suiteFont(int pixelSize, bool bold = false);
inline constexpr int kWindowFontPixels = 16;
inline constexpr int kHeaderFontPixels = 21;

// Paints the widget's background in the colour.
void fillWithColour(QWidget* widget, const QColor& colour);

// Style sheet of the push buttons of every dialog.
QString suiteButtonStyle();
