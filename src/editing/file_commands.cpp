#include "editing/file_commands.h"

#include <QDir>
#include <QFileInfo>

#include "document/section_lines.h"
#include "framework/message_seam.h"
#include "framework/settings_store.h"
#include "framework/text_helpers.h"
#include "framework/user_names.h"

namespace {

const QString kLastFileKey = QStringLiteral("LastTubaloFile");
const QString kErrorCaption = QStringLiteral("FEIL");

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// Reads the file, or says why not.
bool readOrTell(const QString& path, DiagramText& text) {
  QString error;
  if (readDiagramFile(path, text, error)) return true;
  ShowMessage(error, kErrorCaption);
  return false;
}

}  // namespace

FileQuestion openDiagramQuestion(const QString& folder) {
  FileQuestion question;
  question.caption = QStringLiteral("Opne fil");
  question.folder = folder;
  question.filter = QString::fromLatin1(DiagramFiles::kOpenFilter);
  question.selectedFilter = QStringLiteral("Alle Filer (*.*)");
  question.defaultSuffix = QStringLiteral("tubx");
  return question;
}

LineChange headRepairChange(const QStringList& lines, const HeadLineMakers& makers) {
  QStringList repaired = lines;
  LineChange change;
  if (!repairHead(repaired, makers)) return change;
  // repairHead only inserts, at 0, 1 or 2 of the growing list; the same
  // insertions as splices against the old lines.
  int inserted = 0;
  for (int i = 0; i < 3 && i < repaired.size(); ++i) {
    const int old = i - inserted;
    if (old < lines.size() && repaired[i] == lines[old]) continue;
    if (!change.splices.empty() && change.splices.back().first == old) change.splices.back().inserted << repaired[i];
    else change.add({old, 0, {repaired[i]}, true});
    ++inserted;
  }
  return change;
}

DiagramFiles::DiagramFiles(ObjectListModel& model, HeadSections& head) : model_(model), head_(&head) {}

HeadLineMakers DiagramFiles::makers() {
  return {[] { return buildInformationLine(ValueSafe(CurrentUserName())); },
          [this] { return head_->titleFieldsLine(); }, [this] { return head_->printSettingsLine(); }};
}

QString DiagramFiles::startupCandidate(const QStringList& fileArguments) const {
  QString candidate = fileArguments.value(0);
  if (candidate.isEmpty()) candidate = ReadSetting(kLastFileKey);
  if (candidate.isEmpty()) candidate = model_.fileName();
  return QFileInfo(candidate).isFile() ? candidate : QString();
}

void DiagramFiles::rememberLastFile(const QString& path) { WriteSetting(kLastFileKey, QFileInfo(path).absoluteFilePath()); }

bool DiagramFiles::fixHead() {
  const LineChange repair = headRepairChange(model_.lines(), makers());
  if (repair.isEmpty()) return false;
  model_.apply(repair);
  return true;
}

bool DiagramFiles::load(const QString& path) {
  // Read first: a file that cannot be read leaves the document as it was.
  // The stamp is taken before the read, so a change made while reading is
  // taken for one made after it and asked about at the save.
  const std::optional<FileStamp> stamp = FileStamp::of(path);
  DiagramText text;
  if (!readOrTell(path, text)) return false;
  const bool imported = import.atLoad && import.atLoad(text.lines, folderOf(path));
  documentClosing();
  model_.reset(text.lines, text.encoding, path);
  importedFromFile = imported;
  unsavedNewDocument_ = false;
  stamp_ = stamp;
  documentOpen_ = true;
  readHead();
  rememberLastFile(path);
  return true;
}

void DiagramFiles::readHead() {
  fixHead();
  head_->readTitleFields(model_.line(1));
  if (!head_->applyPrintSettings(model_.line(2))) model_.setModified(true);
  if (model_.lineCount() > 0) model_.setSelectedLine(0);
}

// The copy already holds the lines other diagrams brought in: it is taken
// as it is, without importing again.
bool DiagramFiles::restoreAutosave(const QString& copyPath) {
  DiagramText text;
  if (!readOrTell(copyPath, text)) return false;
  model_.reset(text.lines, text.encoding, model_.fileName());
  readHead();
  model_.setModified(true);
  return true;
}

// A document closed without unsaved changes needs no copy any more; one with
// changes the user chose not to save keeps it, for the next start to offer.
void DiagramFiles::documentClosing() {
  if (autosave_ && documentOpen_ && !model_.isModified()) autosave_->remove(model_.fileName(), unsavedNewDocument_);
}

bool DiagramFiles::reload() { return load(model_.fileName()); }

// Imported lines never reach the file: not only those the last load brought
// in, but also any a block paste carried over from another diagram.
void DiagramFiles::removeImportedLines() {
  if (!import.removal) return;
  EditResult removal = import.removal(model_.lines(), model_.selectedLine());
  removal.modified = false;
  model_.applyEdit(removal);
  importedFromFile = false;
}

bool DiagramFiles::writeDocument(const QString& path, bool freshInformation) {
  if (!mayOverwrite(stamp_, path)) return false;
  // The file gets the document with its head repaired and without imported
  // lines; the document itself takes both only once the file is written, so
  // a failed save leaves it as the user had it.
  QStringList lines = applyChange(model_.lines(), headRepairChange(model_.lines(), makers()));
  if (import.removal) lines = applyChange(lines, import.removal(lines, -1).change);
  DiagramText text{lines, model_.encoding()};
  QString error;
  if (!saveDiagramDocument(path, text, makers(), freshInformation, error)) {
    ShowMessage(error, kErrorCaption);
    return false;
  }
  fixHead();
  removeImportedLines();
  stamp_ = FileStamp::of(path);
  // The rewritten head lines come back into the document, which is now the file.
  LineChange head;
  for (int i = 0; i < 3; ++i)
    if (text.lines[i] != model_.line(i)) head.add({i, 1, {text.lines[i]}});
  model_.apply(head, false);
  model_.setEncoding(text.encoding);
  model_.setModified(false);
  // The copy of the document as it was named until now is out of date.
  if (autosave_) autosave_->remove(model_.fileName(), unsavedNewDocument_);
  unsavedNewDocument_ = false;
  head_->titleFieldsWritten(model_.line(1));
  return true;
}

bool DiagramFiles::save() {
  // A new diagram's dated name may already belong to an earlier diagram of
  // the day: that file is never overwritten without the save dialog.
  if (unsavedNewDocument_ && QFileInfo::exists(model_.fileName())) return saveAs();
  if (!writeDocument(model_.fileName(), true)) return false;
  if (model_.lineCount() > 0) rememberLastFile(model_.fileName());
  return true;
}

bool DiagramFiles::saveAs() {
  FileQuestion question;
  question.caption = QStringLiteral("Lagre som");
  question.folder = model_.fileName();
  question.filter = QString::fromLatin1(kDiagramFilter);
  question.defaultSuffix = QStringLiteral("tubx");
  QString chosen = messageHandler().askSaveFileName(question);
  if (chosen.isEmpty()) return false;
  if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".tubx");

  const QString oldFolder = folderOf(model_.fileName());
  const QString newFolder = folderOf(chosen);
  if (import.moveFolder && oldFolder != newFolder) model_.apply(import.moveFolder(model_.lines(), oldFolder, newFolder));
  // The name changes only once the file is written.
  if (!writeDocument(chosen, false)) return false;
  model_.setFileName(chosen);
  head_->readTitleFields(model_.line(1));
  if (!head_->applyPrintSettings(model_.line(2))) model_.setModified(true);
  rememberLastFile(chosen);
  return true;
}

bool DiagramFiles::askToSaveChanges() {
  if (!model_.isModified()) return true;
  if (!AskYesNo(QString::fromUtf8(kSaveQuestion), true)) return true;
  return save();
}

bool DiagramFiles::open() {
  if (!askToSaveChanges()) return false;
  const QString chosen = messageHandler().askOpenFileName(openDiagramQuestion(folderOf(model_.fileName())));
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return false;
  return load(chosen);
}

bool DiagramFiles::newDocument() {
  if (!askToSaveChanges()) return false;
  head_->clearTitleFields();
  const QString name = QStringLiteral("Diagram-%1.tubx").arg(today().toString(QStringLiteral("yyyyMMdd")));
  const HeadLineMakers make = makers();
  const QStringList lines{make.information(), make.titleFields(), make.printSettings(),
                          QString::fromLatin1(kNewObjectLine)};
  documentClosing();
  model_.reset(lines, TextEncoding::Windows1252, name);
  importedFromFile = false;
  unsavedNewDocument_ = true;
  stamp_.reset();
  documentOpen_ = true;
  model_.setSelectedLine(3);
  return true;
}

bool DiagramFiles::mayClose() {
  if (!model_.isModified()) {
    documentClosing();
    return true;
  }
  if (!AskYesNo(QString::fromUtf8(kSaveQuestion), true)) return true;
  return save();
}
