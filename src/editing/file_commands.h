// The file commands of the editor: load, save, save as, open, new, re-load
// and the question at closing. They work on the object list model, build the
// head lines through HeadSections, talk to the user only through the message
// seam, and never lose work: a load that fails changes nothing, a save that
// fails changes neither the document (which stays modified) nor the file,
// a save over a file that another program wrote since it was read or saved
// asks first, and every command that would replace a modified document asks
// first and stops when the asked-for save fails.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "document/diagram_file.h"
#include "editing/autosave_copies.h"
#include "editing/edit_result.h"
#include "framework/file_stamp.h"
#include "editing/head_sections.h"
#include "editing/line_change.h"
#include "editing/object_list_model.h"
#include "framework/message_seam.h"

// What the import of other diagrams adds to loading and saving; each hook is
// optional.
struct ImportHooks {
  // Brings in the lines of the diagrams that INSERT lines name; true when
  // anything came in. `folder` is the loaded diagram's folder.
  std::function<bool(QStringList& lines, const QString& folder)> atLoad;
  // What takes the imported lines out again before a save (the selection
  // given and kept on its line).
  std::function<EditResult(const QStringList& lines, int selected)> removal;
  // Rewrites references to other diagrams when a save moves the document
  // from one folder to another.
  std::function<LineChange(const QStringList& lines, const QString& fromFolder, const QString& toFolder)>
      moveFolder;
};

class DiagramFiles {
 public:
  static constexpr const char* kSaveQuestion = "Vil du lagre endringane?";
  static constexpr const char* kDiagramFilter = "Ossora Tubalo (*.tubx);;Tekstfiler (*.txt);;Alle filer (*.*)";
  static constexpr const char* kOpenFilter = "Ossora Tubalo (*.tubx);;Tekstfiler (*.txt);;Alle Filer (*.*)";
  static constexpr const char* kNewObjectLine = "OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;LEN:5;XPOS:10;YPOS:20;OBJECT END;";

  DiagramFiles(ObjectListModel& model, HeadSections& head);
  // The owners of the head lines change when their windows are made.
  void setHeadSections(HeadSections& head) { head_ = &head; }

  ImportHooks import;
  std::function<QDate()> today = [] { return QDate::currentDate(); };
  // Lines of other diagrams are in the document since the last load.
  bool importedFromFile = false;

  // The file to load at start-up: the first argument, else the last file
  // used, else the current name; empty when that file does not exist.
  QString startupCandidate(const QStringList& fileArguments) const;

  // Each returns true when it did what it was asked.
  bool load(const QString& path);
  bool save();  // "Lagre": the current name, no dialog unless a new diagram would overwrite a file
  bool saveAs();
  bool open();
  bool newDocument();
  bool reload();
  // The question at closing; false keeps the window open (a save failed).
  bool mayClose();

  // Makes sure lines 0, 1 and 2 are the three head lines; true when any was added.
  bool fixHead();

  // The autosave copies of the documents (not owned; nullptr: none kept).
  // A successful save removes the document's copy, and so does replacing or
  // closing a document that has no unsaved changes.
  void setAutosaveCopies(const AutosaveCopies* copies) { autosave_ = copies; }
  // A new diagram not yet written: its name is not a file of its own.
  bool neverWritten() const { return unsavedNewDocument_; }
  // The copy's lines become the document's; the name stays, so the next save
  // writes the real file, and the document counts as modified. A copy that
  // cannot be read changes nothing.
  bool restoreAutosave(const QString& copyPath);

 private:
  bool askToSaveChanges();
  bool writeDocument(const QString& path, bool freshInformation);
  void removeImportedLines();
  HeadLineMakers makers();
  void rememberLastFile(const QString& path);
  void readHead();
  void documentClosing();

  ObjectListModel& model_;
  HeadSections* head_;
  bool unsavedNewDocument_ = false;  // made by "Ny", not yet written
  bool documentOpen_ = false;        // a load or "Ny" made the document
  std::optional<FileStamp> stamp_;   // the file as last read or written
  const AutosaveCopies* autosave_ = nullptr;
};

// The editor's open dialog, starting in `folder` (open and the import
// window's "..." share it).
FileQuestion openDiagramQuestion(const QString& folder);

// Whether the head lines of `lines` need a repair, as one change that inserts
// the missing lines at their places.
LineChange headRepairChange(const QStringList& lines, const HeadLineMakers& makers);
