// The "Import" menu: tie another diagram to the selected object, take the
// imported lines out, and show or dim them. The lines of another diagram
// come in only at a load (src/editing/diagram_import.h); the command that
// adds one writes the reference and the INSERT line and leaves the rest to
// the next load.
#pragma once

#include <QObject>

class TDiagramImportForm;
class TPipeDrawForm;

class ImportCommands : public QObject {
  Q_OBJECT

 public:
  explicit ImportCommands(TPipeDrawForm& form);

  // "Importer inn skjema frå ei anna fil": with an object of this diagram
  // selected, the import window; on "Legg til import" the reference goes
  // into the panel's "XREF" and is applied to the object, and the INSERT
  // line is appended unticked. The document counts as modified.
  void importDiagram();
  // "Fjern importerte linjer": every imported line goes, the INSERT lines
  // stay and the modified flag is left alone. The selection stays on its
  // line, or the nearest remaining one, and the panel shows that line.
  void removeImported();
  // "Sett på/av importerte linjer": every imported line's tick flips, so
  // the imported part is drawn dimmed or plain.
  void toggleImported();

  // The import window, made the first time the command needs it and kept.
  TDiagramImportForm& importForm();
  bool importFormMade() const { return importForm_ != nullptr; }

 private:
  TPipeDrawForm& form_;
  TDiagramImportForm* importForm_ = nullptr;
};
