/*
 * Builds the text editor window on top of the sizeable window. It holds an opacity slider, two
 * panes over one shared document in a splitter, a hidden touch keyboard that follows the focused
 * pane, and a menu panel behind the white menu image. Loading reads the whole file and parses its
 * lines and format; only then does it offer to save the old text and replace it. Saving writes the
 * lines in the kept format and refreshes the stamp checked before the next overwrite.
 * OpenTextEditor creates the single window on demand, and the window is deleted when the
 * application ends.
 */
#include "suite_ui/editor_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/keyboard_state.h"
#include "framework/log.h"
#include "framework/message_seam.h"
#include "framework/settings_store.h"
#include "framework/whole_file.h"
#include "suite_ui/dialog_palette.h"
#include "suite_ui/text_print_hook.h"

namespace {

const QString kNewFileName = QStringLiteral("nyfil.txt");
const QString kPrintEntry = QStringLiteral("Utskrift");
// The window never becomes so transparent that it cannot be found again.
constexpr int kLeastAlpha = 26;

QFont designedMemoFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Segoe UI Light"), QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::Light);
  font.setPixelSize(16);
  return font;
}

void reportFileError(const QString& error) {
  ShowMessage(error, QStringLiteral("FEIL"));
  WriteLog(QStringLiteral("FEIL: ") + error);
}

}  // namespace

TEditorForm::TEditorForm(QWidget* parent)
    : TDialogSizeableForm(QStringLiteral("EditorForm"), QRect(0, 0, 1000, 700), parent), FileName(kNewFileName) {
  // The close image is hidden; the menu's last entry closes the window instead.
  WhiteMenuImage->show();
  WhiteMenuImage->setToolTip(QStringLiteral("Meny"));
  CloseImage->hide();
  CountLine = new QLabel(Headerpanel);
  CountLine->setFont(suiteFont(kWindowFontPixels, true));
  CountLine->setStyleSheet(QStringLiteral("color: #FFFDD0; padding: 0px 12px;"));
  CountLine->hide();
  // The counter label goes just left of the right-hand images.
  headerLayout()->insertWidget(headerLayout()->indexOf(TopRightPanel), CountLine);

  buildPanes();
  buildPopupMenu();
  buildMenuPanel();
  setHeaderText(FileName);
}

void TEditorForm::buildPanes() {
  auto* column = new QVBoxLayout(ClientPanel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  column->addLayout(row, 1);

  TrackBar1 = new QSlider(Qt::Vertical, ClientPanel);
  TrackBar1->setRange(0, 255);
  TrackBar1->setPageStep(16);
  // The slider starts at 255, fully opaque; TrackBar1Change maps its value to window opacity.
  TrackBar1->setValue(255);
  TrackBar1->setToolTip(QStringLiteral("Gjennomsikt"));
  TrackBar1->setFixedWidth(24);
  TrackBar1->setStyleSheet(
      QStringLiteral("QSlider::groove:vertical { background: %1; width: 6px; border-radius: 3px; }"
                     "QSlider::handle:vertical { background: %2; height: 20px; margin: 0px -6px; border-radius: 4px; }")
          .arg(dialogPaletteColor(kPickerPanelColor).name(), dialogPaletteColor(kSizeableHeaderColor).name()));
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
  row->addWidget(TrackBar1);

  // Both panes are views of one document: what is typed in either is the text.
  auto* document = new QTextDocument(this);
  // QPlainTextEdit accepts a shared document only when it has a plain text layout.
  document->setDocumentLayout(new QPlainTextDocumentLayout(document));
  Splitter1 = new QSplitter(Qt::Horizontal, ClientPanel);
  Splitter1->setChildrenCollapsible(false);
  Memo1 = new QPlainTextEdit(Splitter1);
  Memo2 = new QPlainTextEdit(Splitter1);
  for (QPlainTextEdit* pane : {Memo1, Memo2}) {
    pane->setDocument(document);
    pane->setFont(designedMemoFont());
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setContextMenuPolicy(Qt::CustomContextMenu);
    pane->installEventFilter(this);
    connect(pane, &QWidget::customContextMenuRequested, this,
            [this, pane](const QPoint& at) { PopupMenu1->popup(pane->mapToGlobal(at)); });
  }
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo2->setObjectName(QStringLiteral("Memo2"));
  // Only Memo1 shows at first; Memo2 is a second view of the same text.
  Memo2->hide();
  row->addWidget(Splitter1, 1);

  KeyBoard = new TouchKeyboard(ClientPanel);
  // Memo1 is the first target; eventFilter moves the keyboard to whichever pane gains focus.
  KeyBoard->setTarget(Memo1);
  KeyBoard->hide();
  column->addWidget(KeyBoard);
}

void TEditorForm::buildMenuPanel() {
  MenuPanel = new TMenuPanelForm(QStringLiteral("Editor"),
                                 {{kPrintEntry, [this] { UtskriftClick(); }},
                                  {QStringLiteral("Lagre til disk"), [this] { LagreTilDiskClick(); }},
                                  {QStringLiteral("Opne fil"), [this] { OpneFilClick(); }},
                                  {QStringLiteral("Skjermtastatur"), [this] { SkjermtastaturClick(); }},
                                  {QStringLiteral("Lukk"), [this] { LukkClick(); }}},
                                 this);
}

QStringList TEditorForm::lines() const {
  // toRawText keeps block boundaries as paragraph separators, so the split gives one entry per
  // line; text loaded as a, newline, b gives the two lines a and b.
  return Memo1->document()->toRawText().split(QChar::ParagraphSeparator);
}

// The flag is cleared after each load and save, so it means the text was edited since then.
bool TEditorForm::textChanged() const { return Memo1->document()->isModified(); }

void TEditorForm::showFile(const QString& fileName) {
  show();
  EditorShow(fileName);
  raise();
  activateWindow();
}

void TEditorForm::EditorShow(const QString& fileName) {
  LastFindIndex = 0;
  LastFindStr.clear();
  applyFontSettings();
  // Without a name, the file that was open at the last close is reopened; without that, the
  // new-file name is used.
  QString name = fileName.isEmpty() ? ReadSetting(QStringLiteral("EditorFileName")) : fileName;
  if (name.isEmpty()) name = kNewFileName;
  loadFile(name);
}

void TEditorForm::applyFontSettings() {
  QFont font = Memo1->font();
  const QString name = ReadSetting(QStringLiteral("EditorFontName"));
  // An empty font setting keeps the family, and a size of 0 or less keeps the size; both panes get
  // the same font.
  if (!name.isEmpty()) font.setFamilies({name});
  const int size = ReadSettingInt(QStringLiteral("EditorFontSize"));
  if (size > 0) font.setPointSize(size);
  Memo1->setFont(font);
  Memo2->setFont(font);
}

// A missing file is a new, empty text. The file is read before anything is
// replaced, so a file that cannot be read leaves text and name as they were.
bool TEditorForm::loadFile(const QString& fileName) {
  TextFileContent content;
  // Taken before the read: a write by another program during it counts.
  std::optional<FileStamp> stamp = FileStamp::of(fileName);
  if (QFileInfo::exists(fileName)) {
    QByteArray bytes;
    QString error;
    if (!readWholeFile(fileName, bytes, error)) {
      reportFileError(error);
      return false;
    }
    content = parseTextFile(bytes);
  }
  // The save offer comes only after a successful read; when the offer ends in a failed save,
  // nothing is replaced.
  if (!offerToSave()) return false;
  Memo1->setPlainText(content.lines.join(u'\n'));
  format_ = content.format;
  FileName = fileName;
  // The stamp is stored only once the load has succeeded.
  stamp_ = std::move(stamp);
  setHeaderText(FileName);
  Memo1->document()->setModified(false);
  return true;
}

// True when the text may now be replaced: it was unchanged, the user let it
// go, or it was saved.
bool TEditorForm::offerToSave() {
  if (!textChanged()) return true;
  // Answering no discards the edits and still allows the replacement.
  if (!AskYesNo(QStringLiteral("Vil du lagre fila ") + FileName + QStringLiteral("?"), true)) return true;
  return saveFile(FileName, format_);
}

bool TEditorForm::saveFile(const QString& fileName, const TextFileFormat& format) {
  // When mayOverwrite, given the stamp of the last load or save, refuses, nothing is written.
  if (!mayOverwrite(stamp_, fileName)) return false;
  TextFileFormat written;
  // written receives the format actually used, whose encoding can differ from the one asked for.
  const QByteArray bytes = textFileBytes(lines(), format, &written);
  QString error;
  if (!writeWholeFile(fileName, bytes, error)) {
    reportFileError(error);
    return false;
  }
  if (written.encoding != format.encoding)
    ShowMessage(QStringLiteral("Fila er lagra som UTF-8 fordi ho har teikn som ikkje kan lagrast som ") +
                textEncodingEntry(format));
  format_ = written;
  FileName = fileName;
  // The stamp is taken again after the write, so this save becomes the reference for the next one.
  stamp_ = FileStamp::of(fileName);
  setHeaderText(FileName + QStringLiteral("(lagra)"));
  Memo1->document()->setModified(false);
  return true;
}

// The question is asked even when nothing changed. A failed save keeps the
// window open, so the text is not lost with it.
void TEditorForm::closeEvent(QCloseEvent* e) {
  if (AskYesNo(QStringLiteral("Vil du lagre fila ") + FileName + QStringLiteral("?"), true) &&
      !saveFile(FileName, format_)) {
    e->ignore();
    return;
  }
  Memo1->document()->setModified(false);
  // Stored so that EditorShow without a name reopens this file.
  WriteSetting(QStringLiteral("EditorFileName"), FileName);
  TDialogSizeableForm::closeEvent(e);
}

bool TEditorForm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn && (watched == Memo1 || watched == Memo2))
    KeyBoard->setTarget(static_cast<QWidget*>(watched));
  return TDialogSizeableForm::eventFilter(watched, e);
}

// Example: a value of 0 gives 26/255, about 0.1 opacity, and 255 gives 1.0.
void TEditorForm::TrackBar1Change() { setWindowOpacity(std::max(TrackBar1->value(), kLeastAlpha) / 255.0); }

void TEditorForm::WhiteMenuImageClick() {
  // The print entry is enabled only while a print hook is installed.
  MenuPanel->setEntryEnabled(kPrintEntry, bool(textPrintHook()));
  MenuPanel->popUp(pos());
}

void TEditorForm::UtskriftClick() {
  const TextPrintHook& print = textPrintHook();
  // The hook gets the base file name, the text as newline-joined lines, and whether Ctrl is held.
  if (print) print(QFileInfo(FileName).fileName(), lines().join(u'\n'), CtrlDown());
}

void TEditorForm::LagreTilDiskClick() {
  const FileQuestion question{.caption = QStringLiteral("Lagre til disk"),
                              .folder = FileName,
                              .filter = QStringLiteral("Alle filer (*)"),
                              .encodings = textEncodingEntries(),
                              .encoding = textEncodingEntry(format_)};
  const FileAnswer answer = messageHandler().askSaveFileAndEncoding(question);
  // An empty name means no file was chosen, and nothing is saved.
  if (!answer.fileName.isEmpty()) saveFile(answer.fileName, withTextEncodingEntry(format_, answer.encoding));
}

void TEditorForm::OpneFilClick() {
  const QString name = messageHandler().askOpenFileName(
      {QStringLiteral("Opne fil"), FileName, QStringLiteral("Alle filer (*);;Teikningar (*.tubx);;Tekstfiler (*.txt)")});
  // loadFile itself offers to save the current text first.
  if (!name.isEmpty()) loadFile(name);
}

void TEditorForm::SkjermtastaturClick() { KeyBoard->setHidden(!KeyBoard->isHidden()); }

void TEditorForm::LukkClick() { close(); }

namespace {

// QPointer turns null when the window is deleted, so OpenTextEditor then makes a new one.
QPointer<TEditorForm> theWindow;

void deleteTheWindow() { delete theWindow.data(); }

}  // namespace

void OpenTextEditor(const QString& fileName) {
  if (!theWindow) {
    theWindow = new TEditorForm;
    // The static initialiser registers the deletion only once, however often the window is
    // recreated; it runs when the application object is destroyed.
    static const bool registered = (qAddPostRoutine(deleteTheWindow), true);
    Q_UNUSED(registered);
  }
  theWindow->showFile(fileName);
}

// Returns false only when a visible window refuses to close, as closeEvent does after a failed
// save.
bool CloseTextEditor() { return !theWindow || !theWindow->isVisible() || theWindow->close(); }

// Null when no window exists.
TEditorForm* textEditorWindow() { return theWindow; }
