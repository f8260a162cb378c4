/*
 * Provides the checks run after every monkey step. StepWatch records the document's lines, its
 * modified flag and the text window's bytes when it is built. Through signal connections it also
 * records whether a load or reload happened and the lines at each moment the modified flag was
 * cleared. SavedFiles keeps the bytes of every .tubx under its root and reports which files
 * changed since the last scan. Each check compares these with the form's model, list panel, canvas
 * walker and files on disk, and returns failure texts, empty when everything agrees.
 */
#include "monkey/monkey_checks.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>

#include "document/diagram_file.h"
#include "editing/diagram_import.h"
#include "editing/line_change.h"
#include "editing/file_commands.h"
#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor/list_panel.h"
#include "editor/model_list_source.h"
#include "editor/object_memo.h"
#include "editor/pipe_draw_form.h"
#include "render/recording_surface.h"
#include "render/walker.h"
#include "suite_ui/editor_form.h"

namespace {

// The bytes the text window would save now; nothing without the window.
std::optional<QByteArray> textWindowBytes() {
  const TEditorForm* window = textEditorWindow();
  if (!window) return std::nullopt;
  return textFileBytes(window->lines(), window->fileFormat());
}

}  // namespace

StepWatch::StepWatch(TPipeDrawForm& form)
    : linesBefore(form.model().lines()), wasModified(form.model().isModified()), textWindowBefore(textWindowBytes()) {
  ObjectListModel& model = form.model();
  // A load marks the document as replaced, which excuses changed lines and calls for the save
  // question.
  connect(&form, &TPipeDrawForm::documentLoaded, this, [this] { replaced = true; });
  connect(form.menus().action(QStringLiteral("reload")), &QAction::triggered, this, [this] { reloaded = true; });
  // Each clear of the flag stores the lines of that moment, because a save can clear it and a
  // later action in the same step can change the lines again; checkWrittenFiles accepts a file
  // matching any of these.
  connect(&model, &ObjectListModel::modifiedChanged, this, [this, &model](bool modified) {
    if (!modified) cleared.push_back(model.lines());
  });
}

QHash<QString, QByteArray> SavedFiles::scan() {
  QHash<QString, QByteArray> now;
  QDirIterator it(root_, {QStringLiteral("*.tubx")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    // A file that cannot be opened is left out of this snapshot, so it counts as written once it
    // reads again.
    if (file.open(QIODevice::ReadOnly)) now.insert(file.fileName(), file.readAll());
  }
  return now;
}

QStringList SavedFiles::written() {
  QHash<QString, QByteArray> now = scan();
  QStringList changed;
  for (auto it = now.cbegin(); it != now.cend(); ++it)
    if (!bytes_.contains(it.key()) || bytes_.value(it.key()) != it.value()) changed << it.key();
  bytes_ = std::move(now);
  changed.sort();
  return changed;
}

QStringList withoutImportedLines(const QStringList& lines) {
  return applyChange(lines, removeImportedLines(lines, -1).change);
}

namespace {

// The error a pass over the document gives on a walker of its own with the
// canvas's display settings: what the document causes.
QString documentPassError(TPipeDrawForm& form) {
  // The fresh walker copies the canvas's context but draws to a recording surface outside print
  // mode, so the canvas's own walker is left untouched.
  Walker fresh;
  RecordingSurface surface;
  fresh.ctx = form.canvas().walker().ctx;
  fresh.ctx.surface = &surface;
  fresh.ctx.printing = false;
  fresh.DrawDiagram(ModelListSource(form.model()), false);
  return fresh.passError();
}

// The first line where two lists differ, for a readable failure.
QString firstDifference(const QStringList& a, const QStringList& b) {
  for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i)
    if (a.value(i, QStringLiteral("<none>")) != b.value(i, QStringLiteral("<none>")))
      return QStringLiteral("line %1: file \"%2\", document \"%3\" (%4 lines against %5)")
          .arg(i)
          .arg(a.value(i, QStringLiteral("<none>")), b.value(i, QStringLiteral("<none>")))
          .arg(a.size())
          .arg(b.size());
  return {};
}


}  // namespace

QStringList checkWindowState(TPipeDrawForm& form) {
  QStringList failures;
  const ObjectListModel& model = form.model();
  const int lines = model.lineCount();
  const ObjectMemo& memo = *form.listPanel().objectMemo;
  // The list, the ticks and the selection must all follow the line count; -1 stands for no
  // selection, which is also the row of an invalid index.
  if (memo.model()->rowCount() != lines)
    failures << QStringLiteral("the list shows %1 rows for %2 lines").arg(memo.model()->rowCount()).arg(lines);
  if (int(model.ticks().size()) != lines)
    failures << QStringLiteral("%1 ticks for %2 lines").arg(model.ticks().size()).arg(lines);
  const int selected = model.selectedLine();
  if (selected < -1 || selected >= lines)
    failures << QStringLiteral("line %1 selected of %2").arg(selected).arg(lines);
  if (memo.currentIndex().row() != selected)
    failures << QStringLiteral("the list's current row is %1, the selected line %2")
                    .arg(memo.currentIndex().row())
                    .arg(selected);
  Walker& walker = form.canvas().walker();
  if (walker.busy()) failures << QStringLiteral("the canvas's walker is still in a pass");
  if (walker.ctx.printing) failures << QStringLiteral("the canvas's walker is left in print mode");
  // Pending redraws are flushed first, so the canvas's pass error reflects the document as it
  // stands now.
  form.canvas().flushRedraw();
  const QString expected = documentPassError(form);
  if (walker.passError() != expected)
    failures << QStringLiteral("the canvas's pass error is \"%1\", the document's \"%2\"")
                    .arg(walker.passError(), expected);
  return failures;
}

QStringList checkChangesKept(const StepWatch& watch, const QStringList& questions, bool fileWritten) {
  // A load clears the modified flag too, so a save shows as a written file.
  if (!watch.replaced || !watch.wasModified || watch.reloaded || fileWritten) return {};
  if (questions.contains(QString::fromUtf8(DiagramFiles::kSaveQuestion))) return {};
  return {QStringLiteral("the changed document was replaced without the question whether to save it")};
}

QStringList checkModifiedFlag(TPipeDrawForm& form, const StepWatch& watch, bool fileWritten) {
  const ObjectListModel& model = form.model();
  // A load, a save or a clear of the flag during the step explains changed lines, and so does a
  // flag that is still set.
  if (watch.replaced || fileWritten || !watch.cleared.empty() || model.isModified()) return {};
  // Taking out imported lines changes nothing a save would write.
  if (withoutImportedLines(watch.linesBefore) == withoutImportedLines(model.lines())) return {};
  return {QStringLiteral("the lines changed (%1) but the document is not marked as modified")
              .arg(firstDifference(watch.linesBefore, model.lines()))};
}

QStringList checkWrittenFiles(TPipeDrawForm& form, const StepWatch& watch, const SavedFiles& files,
                              const QStringList& written) {
  QStringList failures;
  const ObjectListModel& model = form.model();
  for (const QString& path : written) {
    // The text window writes its own text, which may be any text at all: what
    // it held when the step began (saved before it read another file) or now.
    const QByteArray bytes = files.bytes(path);
    if (bytes == watch.textWindowBefore || bytes == textWindowBytes()) continue;
    DiagramText text;
    QString error;
    if (!readDiagramFile(path, text, error)) {
      failures << QStringLiteral("%1 was written but does not read back: %2").arg(path, error);
      continue;
    }
    const QStringList onDisk = withoutImportedLines(text.lines);
    // Taking out imported lines must change nothing in a saved file.
    if (onDisk != text.lines) failures << QStringLiteral("%1 was saved with imported lines in it").arg(path);
    std::vector<QStringList> candidates = watch.cleared;
    // The current lines count only for the document's own file; QFileInfo equality lets different
    // spellings of the same path match.
    if (QFileInfo(path) == QFileInfo(model.fileName())) candidates.push_back(model.lines());
    bool matched = false;
    // A match with any candidate passes; on failure, the difference is shown against the latest
    // candidate.
    for (const QStringList& lines : candidates) matched = matched || withoutImportedLines(lines) == onDisk;
    if (!matched)
      failures << QStringLiteral("%1 does not read back as the document it was saved from: %2")
                      .arg(path, candidates.empty() ? QStringLiteral("no save in this step")
                                                    : firstDifference(onDisk, withoutImportedLines(candidates.back())));
  }
  return failures;
}
