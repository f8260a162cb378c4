// The editor's diagram document: its lines with their check marks, the
// selected line, the modified flag, the encoding it was read in and the
// current file name. It is the one writer of lines: every command builds a
// LineChange from the lines as they are and hands it here, so the list, the
// tree and the canvas each see one change, one repaint and one rebuild.
// The drawing pass reads the same lines (through an adapter in the editor).
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <vector>

#include "editing/edit_result.h"
#include "editing/line_change.h"
#include "framework/text_codec.h"

class ObjectListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr const char* kInitialFileName = "nyttdiagram.tubx";

  explicit ObjectListModel(QObject* parent = nullptr);

  // QAbstractListModel: one row per line, its text and its check mark. A
  // check mark set through setData is a tick by hand (tickedByHand).
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  const QStringList& lines() const { return lines_; }
  int lineCount() const { return int(lines_.size()); }
  const QString& line(int index) const { return lines_[index]; }
  bool isTicked(int index) const;
  const std::vector<bool>& ticks() const { return ticks_; }

  // The whole document replaced (load, new): every line ticked, nothing
  // selected, not modified.
  void reset(const QStringList& lines, TextEncoding encoding, const QString& fileName);
  // Applies a change of the lines; lines replaced in place keep their check
  // marks, inserted lines take the splice's.
  // The selection follows its line (to the same index, or the last line,
  // when its line went). With markModified the document becomes modified.
  // Returns false (and changes nothing) for a change that does not fit.
  bool apply(const LineChange& change, bool markModified = true);
  // A command's whole result: its change (modifying as it says), then its
  // tick column and its selection, when it gives them.
  bool applyEdit(const EditResult& result);
  // New check marks for every line (commands: filter, marks, toggles).
  void setTicks(const std::vector<bool>& ticks);
  void setTicked(int index, bool ticked);

  int selectedLine() const { return selected_; }
  void setSelectedLine(int index);

  bool isModified() const { return modified_; }
  void setModified(bool modified);

  TextEncoding encoding() const { return encoding_; }
  void setEncoding(TextEncoding encoding) { encoding_ = encoding; }
  const QString& fileName() const { return fileName_; }
  void setFileName(const QString& name);

 signals:
  // After every change of the lines (apply and reset): one per command.
  void linesChanged();
  // The change apply() just made, before linesChanged (state kept beside the
  // lines by index, such as the undo record, follows it).
  void changeApplied(const LineChange& change);
  void selectionChanged(int line);
  void modifiedChanged(bool modified);
  void fileNameChanged(const QString& name);
  void ticksChanged();
  // The user ticked or unticked a line in the list.
  void tickedByHand(int line, bool ticked);

 private:
  void applySplicesByRows(const LineChange& change);
  void applySplicesByReset(const LineChange& change);
  int followSelection(const LineChange& change) const;

  QStringList lines_;
  std::vector<bool> ticks_;
  int selected_ = -1;
  bool modified_ = false;
  TextEncoding encoding_ = TextEncoding::Windows1252;
  QString fileName_ = QString::fromLatin1(kInitialFileName);
};
