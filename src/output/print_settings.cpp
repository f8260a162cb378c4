/*
 * Keeps the print window's last choice in the settings store under nine keys, builds the scale
 * labels' texts, and converts between PrintSettings and a PRINTSETTINGS line's values.
 * readStoredPrintSettings normalises what it reads: a paper outside 0..kPaperCount-1 becomes -1,
 * scales go through storedScale, and empty origin texts become "0". writeStoredPrintSettings
 * stores the values exactly as given, so this normalising happens only on reading. The two line
 * functions copy the same six fields in opposite directions.
 */
#include "output/print_settings.h"

#include <algorithm>

#include "framework/settings_store.h"

// Each caption ends in ":", which valueLabel moves to after the value.
const char* const kDrawingScaleCaption = "Skalering av teikning:";
const char* const kFontScaleCaption = "Skalering av font:";
const char* const kPenScaleCaption = "Tjukkleik på penn:";
const char* const kMarginCaption = "Marg:";

namespace {

const QString kPaperSizeKey = QStringLiteral("TubalPaperSize");
const QString kPrintFrameKey = QStringLiteral("TubalPrintFrame");
const QString kPrintScaleKey = QStringLiteral("TubalPrintScale");
const QString kFontScaleKey = QStringLiteral("TubalFontScale");
const QString kPenScaleKey = QStringLiteral("TubalPenScale");
const QString kMarginKey = QStringLiteral("TubalPrinterBorder");
const QString kShowPaperKey = QStringLiteral("TubalShowPaper");
const QString kPrintAreaXKey = QStringLiteral("TubalPrintAreaX");
const QString kPrintAreaYKey = QStringLiteral("TubalPrintAreaY");

// 0 is what an unset key reads as, so it stands for the standard value.
int storedScale(const QString& key, const ScaleRange& range) {
  const int stored = ReadSettingInt(key);
  // A stored 200 for the print scale comes back as 128, and a stored -5 as 1.
  return stored == 0 ? range.standard : std::clamp(stored, range.minimum, range.maximum);
}

QString storedOrigin(const QString& key) {
  const QString text = ReadSetting(key);
  return text.isEmpty() ? QStringLiteral("0") : text;
}

QString valueLabel(const char* caption, int value) {
  QString text = QString::fromUtf8(caption);
  text.chop(1);  // the caption's ":" follows the value
  // "Marg:" with 3 gives "Marg [3]:".
  return text + QStringLiteral(" [%1]:").arg(value);
}

}  // namespace

StoredPrintSettings readStoredPrintSettings() {
  StoredPrintSettings s;
  const int paper = ReadSettingInt(kPaperSizeKey);
  // An unset key reads as 0 and gives A4; a stored 5 or -1 gives -1.
  s.paperSize = (paper >= 0 && paper < kPaperCount) ? paper : -1;
  // Unlike the other flags, a missing frame key reads as on.
  s.printFrame = ReadSettingBool(kPrintFrameKey, true);
  s.printScale = storedScale(kPrintScaleKey, kPrintScaleRange);
  s.fontScale = storedScale(kFontScaleKey, kFontScaleRange);
  s.penScale = storedScale(kPenScaleKey, kPenScaleRange);
  s.margin = storedScale(kMarginKey, kMarginRange);
  s.showPaper = ReadSettingBool(kShowPaperKey);
  s.printAreaX = storedOrigin(kPrintAreaXKey);
  s.printAreaY = storedOrigin(kPrintAreaYKey);
  return s;
}

void writeStoredPrintSettings(const StoredPrintSettings& s) {
  // A paper of -1 is stored as -1 and read back as -1.
  WriteSettingInt(kPaperSizeKey, s.paperSize);
  WriteSettingBool(kPrintFrameKey, s.printFrame);
  WriteSettingInt(kPrintScaleKey, s.printScale);
  WriteSettingInt(kFontScaleKey, s.fontScale);
  WriteSettingInt(kPenScaleKey, s.penScale);
  WriteSettingInt(kMarginKey, s.margin);
  WriteSettingBool(kShowPaperKey, s.showPaper);
  WriteSetting(kPrintAreaXKey, s.printAreaX);
  WriteSetting(kPrintAreaYKey, s.printAreaY);
}

int drawingScalePercent(int printScale) {
  const int standard = kPrintScaleRange.standard;
  // Adding half the standard before the integer division rounds halves up: 4 gives (400 + 16) / 32
  // = 13 from 12.5, and 48 gives (4800 + 16) / 32 = 150.
  return (printScale * 100 + standard / 2) / standard;
}

QString drawingScaleLabel(int printScale) {
  // This builds its own text instead of using valueLabel, because it shows a percentage rather
  // than the raw value.
  return QStringLiteral("Skalering av teikning [%1%]:").arg(drawingScalePercent(printScale));
}

QString fontScaleLabel(int fontScale) { return valueLabel(kFontScaleCaption, fontScale); }
QString penScaleLabel(int penScale) { return valueLabel(kPenScaleCaption, penScale); }
QString marginLabel(int margin) { return valueLabel(kMarginCaption, margin); }

bool applyPrintSettingsLine(QStringView line, PrintSettings& print) {
  PrintSettingsLine values;
  // Returning here leaves `print` unchanged.
  if (!readPrintSettingsLine(line, values)) return false;
  print.paperIndex = values.paperSize;
  print.printFrame = values.printFrame;
  print.printScale = values.printScale;
  print.fontScale = values.fontScale;
  print.penScale = values.penScale;
  print.margin = values.printBorder;
  return true;
}

PrintSettingsLine printSettingsLineValues(const PrintSettings& print) {
  PrintSettingsLine values;
  values.paperSize = print.paperIndex;
  values.printFrame = print.printFrame;
  values.printScale = print.printScale;
  values.fontScale = print.fontScale;
  values.penScale = print.penScale;
  values.printBorder = print.margin;
  return values;
}
