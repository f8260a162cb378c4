/*
 * Maps EditorLayoutSettings to and from the settings store key by key. Both directions use the
 * same keys, so a written layout reads back unchanged.
 */
#include "editing/editor_layout_settings.h"

#include "framework/settings_store.h"

namespace {

// `missing` is what a key that was never stored reads as.
bool readFlag(const char* key, bool missing) { return ReadSettingBool(QString::fromLatin1(key), missing); }
void writeFlag(const char* key, bool value) { WriteSettingBool(QString::fromLatin1(key), value); }

}  // namespace

EditorLayoutSettings readEditorLayoutSettings() {
  EditorLayoutSettings s;
  s.showList = readFlag("TubalShowList", true);
  s.showObject = readFlag("TubalShowObject", true);
  s.showSymbols = readFlag("TubalShowSymbols", true);
  // The key is stored as "hide", so a missing key means the hint shows.
  s.showHint = !readFlag("TubalHideHint", false);
  s.showButtonPanel = readFlag("TubalShowAllButtonPanel", true);
  s.pipeBefore = readFlag("TubalPipeBefore", false);
  s.pipeAfter = readFlag("TubalPipeAfter", false);
  s.pipePanelCollapsed = readFlag("TubalPipePanel", false);
  s.propertyPanelCollapsed = readFlag("TubalPropertyPanel", false);
  const QString length = ReadSetting(QStringLiteral("TubalStdLength"));
  // An empty or missing stored length keeps the struct's default "4".
  if (!length.isEmpty()) s.stdLength = length;
  return s;
}

void writeEditorLayoutSettings(const EditorLayoutSettings& s) {
  writeFlag("TubalShowList", s.showList);
  writeFlag("TubalShowObject", s.showObject);
  writeFlag("TubalShowSymbols", s.showSymbols);
  // Inverted again on writing, to match the read.
  writeFlag("TubalHideHint", !s.showHint);
  writeFlag("TubalShowAllButtonPanel", s.showButtonPanel);
  writeFlag("TubalPipeBefore", s.pipeBefore);
  writeFlag("TubalPipeAfter", s.pipeAfter);
  writeFlag("TubalPipePanel", s.pipePanelCollapsed);
  writeFlag("TubalPropertyPanel", s.propertyPanelCollapsed);
  WriteSetting(QStringLiteral("TubalStdLength"), s.stdLength);
}
