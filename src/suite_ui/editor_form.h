// TEditorForm: the suite's plain-text editor window, used to edit a diagram
// file by hand. A sizeable, non-modal window: a transparency slider, the text
// pane Memo1 with a second view of the same text (Memo2) beside it, a touch
// keyboard, whole-text commands in the panes' context menu, and a menu panel
// behind the header's menu image for printing, saving, opening and closing.
//
// A file is saved the way it was read (encoding, byte-order mark, line ends)
// unless the save dialog names another encoding, so opening and saving gives
// the same bytes. Text changed since it was loaded or saved is never
// replaced without asking first, and a failed read or write keeps both the
// text and the file name.
//
// Configuration: "EditorFontName" and "EditorFontSize" (the panes' font,
// empty or 0 keep the designed one) and "EditorFileName" (the file shown
// when none is named; written at every close).
#pragma once

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSplitter>

#include "framework/file_stamp.h"
#include "framework/text_file_format.h"
#include "suite_ui/dialog_sizeable_form.h"
#include "suite_ui/menu_panel_form.h"
#include "suite_ui/touch_keyboard.h"

class TEditorForm : public TDialogSizeableForm {
  Q_OBJECT

 public:
  explicit TEditorForm(QWidget* parent = nullptr);

  // Shows the window with the file loaded (an empty name: "EditorFileName").
  // Changed text is offered for saving first.
  void showFile(const QString& fileName);

  const TextFileFormat& fileFormat() const { return format_; }
  // The lines of the text as they will be saved.
  QStringList lines() const;
  // Whether the text changed since it was loaded or saved.
  bool textChanged() const;

  // The menu panel and its entries.
  void WhiteMenuImageClick() override;
  void UtskriftClick();
  void LagreTilDiskClick();
  void OpneFilClick();
  void SkjermtastaturClick();
  void LukkClick();

  // Context menu commands that ask or keep state; the rest change each line.
  void SokClick();
  void FinnNesteClick();
  void BrytXmlLinjerClick();
  void SorterLinjerClick();
  void FjernSemikolonClick();
  void VisSkjulAndreVinduClick();
  void FontClick();

  void TrackBar1Change();

  QLabel* CountLine;
  QSlider* TrackBar1;
  QSplitter* Splitter1;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  TouchKeyboard* KeyBoard;
  QMenu* PopupMenu1;
  TMenuPanelForm* MenuPanel;

  QString FileName;  // the current file
  QString LastFindStr;
  int LastFindIndex = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildPanes();
  void buildPopupMenu();
  void buildMenuPanel();
  QAction* addCommand(const QString& caption, const QKeySequence& shortcut, std::function<void()> run);

  void EditorShow(const QString& fileName);
  void applyFontSettings();
  bool loadFile(const QString& fileName);
  bool saveFile(const QString& fileName, const TextFileFormat& format);
  bool offerToSave();
  void setLines(const QStringList& lines);
  void showLine(qsizetype line);
  void showCount(int inserted, qsizetype line);

  // The file as this window last read or wrote it: a save asks before it
  // writes over what another program (or the diagram window) saved since.
  std::optional<FileStamp> stamp_;

  TextFileFormat format_;
};

// Creates the window on first use (it is then kept for the run), and shows
// it with the file.
void OpenTextEditor(const QString& fileName);
// Closes the window as the user would (the save question included) before
// the program ends; false when it stays open because its text could not be
// saved.
bool CloseTextEditor();
// The window OpenTextEditor made, or nullptr before the first call.
TEditorForm* textEditorWindow();
