// The print settings outside the print window: what the configuration file
// keeps of them, the texts of the scale labels, and what a document's
// PRINTSETTINGS line does to the settings in force. The window copies these
// values into its controls and back; nothing here knows a widget.
#pragma once

#include <QString>
#include <QStringView>

#include "document/section_lines.h"
#include "render/walker.h"

struct ScaleRange {
  int minimum, maximum, standard;
};

// The four scales of the print window and the values "Standard" puts back.
inline constexpr ScaleRange kPrintScaleRange{1, 128, 32};
inline constexpr ScaleRange kFontScaleRange{1, 24, 12};
inline constexpr ScaleRange kPenScaleRange{1, 8, 2};
inline constexpr ScaleRange kMarginRange{0, 16, 2};
inline constexpr int kPaperCount = 5;  // A4, A3, A2, A1, A0

// The last choice of the print window as the configuration keeps it. The
// print origin is kept as the texts of its two fields.
struct StoredPrintSettings {
  int paperSize = 0;  // 0..4, or -1 when no paper was selected
  bool printFrame = true;
  int printScale = kPrintScaleRange.standard;
  int fontScale = kFontScaleRange.standard;
  int penScale = kPenScaleRange.standard;
  int margin = kMarginRange.standard;
  bool showPaper = false;
  QString printAreaX = QStringLiteral("0");
  QString printAreaY = QStringLiteral("0");
};

// Reads the nine keys of the current settings section. A stored 0 (or no
// value) for a scale means "not set" and gives its standard value, so a
// margin of 0 comes back as 2; other values are kept within the scale's
// range. A missing frame key reads as on, an empty origin text as "0".
StoredPrintSettings readStoredPrintSettings();
void writeStoredPrintSettings(const StoredPrintSettings& stored);

// The texts of the scale labels: the resting caption before a bar is first
// moved, then the caption with the bar's value.
extern const char* const kDrawingScaleCaption;
extern const char* const kFontScaleCaption;
extern const char* const kPenScaleCaption;
extern const char* const kMarginCaption;
// The print scale as a percentage of the standard 32, halves rounded up.
int drawingScalePercent(int printScale);
QString drawingScaleLabel(int printScale);
QString fontScaleLabel(int fontScale);
QString penScaleLabel(int penScale);
QString marginLabel(int margin);

// Takes a PRINTSETTINGS line into the settings: each of the six values the
// line carries sets its setting, and a key the line lacks gives that
// setting's default, never the previous document's value; an unknown paper
// number leaves no paper selected. The title block, the page outline on
// the canvas and the print origin are not in the line and stay. False, with
// nothing changed, for a line that is not a PRINTSETTINGS line.
bool applyPrintSettingsLine(QStringView line, PrintSettings& print);
// The six values of the line as the settings hold them.
PrintSettingsLine printSettingsLineValues(const PrintSettings& print);
