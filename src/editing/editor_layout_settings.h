// What the editor window restores at the next start: which regions show,
// the two pipe check boxes, the standard pipe length and the collapsed
// category panels. Read when the window is shown, written when it closes.
#pragma once

#include <QString>

struct EditorLayoutSettings {
  bool showList = false;          // "TubalShowList"
  bool showObject = false;        // "TubalShowObject"
  bool showSymbols = false;       // "TubalShowSymbols"
  bool showHint = true;           // "TubalHideHint", stored inverted
  bool showButtonPanel = false;   // "TubalShowAllButtonPanel"
  bool pipeBefore = false;        // "TubalPipeBefore"
  bool pipeAfter = false;         // "TubalPipeAfter"
  bool pipePanelCollapsed = false;      // "TubalPipePanel"
  bool propertyPanelCollapsed = false;  // "TubalPropertyPanel"
  QString stdLength = QStringLiteral("4");  // "TubalStdLength"; empty keeps "4"
};

// A key that is missing reads as visible for the four regions and the
// toolbar; every stored value is respected.
EditorLayoutSettings readEditorLayoutSettings();
void writeEditorLayoutSettings(const EditorLayoutSettings& settings);
