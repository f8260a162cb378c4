/*
 * Builds the editor's main window and ties its parts together. The constructor makes the menus and
 * panels, lays them out, and wires menus and model signals. Only then does it make the command
 * objects, which take the form; OutputCommands, for one, wires menu items in its constructor. Each
 * replacement of the document ends in afterDocumentReplaced. Model signals drive canvas repaints,
 * and pass messages are filtered and shown after painting. The first show loads the startup file
 * and restores the saved layout. Closing saves the layout, then asks the text editor and the files
 * whether the window may close.
 */
#include "editor/pipe_draw_form.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/editor_layout_settings.h"
#include "editing/import_hooks.h"
#include "editor/autosave_controller.h"
#include "editor/button_panel.h"
#include "editor/object_editor.h"
#include "editor/object_toolbar.h"
#include "editor/insert_commands.h"
#include "editor/canvas.h"
#include "editor/canvas_commands.h"
#include "editor/category_panel.h"
#include "editor/display_switches.h"
#include "editor/editor_menus.h"
#include "editor/import_commands.h"
#include "editor/list_commands.h"
#include "editor/list_panel.h"
#include "editor/list_tool_buttons.h"
#include "editor/hint_line.h"
#include "editor/numbering_commands.h"
#include "editor/object_popup_menu.h"
#include "editor/output_commands.h"
#include "editor/property_group.h"
#include "editor/tfm_form.h"
#include "editor/title_print_windows.h"
#include "editor/tool_panel.h"
#include "framework/message_seam.h"
#include "render/page_outline.h"
#include "render/walker.h"
#include "suite_ui/editor_form.h"
#include "suite_ui/select_window_form.h"

namespace {

// Typing Shift+Enter and the like into a text field must not run a menu item.
bool typingInAField() {
  QWidget* w = QApplication::focusWidget();
  // Line edits, rich and plain text edits and any spin box count as text fields; any other focus
  // widget, or none at all (a null pointer), lets the shortcut through.
  return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
         qobject_cast<QAbstractSpinBox*>(w);
}

}  // namespace

// files_ gets references to model_ and heldHead_; both are declared before it in the class, so
// both are built before it.
TPipeDrawForm::TPipeDrawForm(Walker& canvasWalker, const QStringList& fileArguments, QWidget* parent)
    : QMainWindow(parent), walker_(canvasWalker), fileArguments_(fileArguments), files_(model_, heldHead_) {
  setObjectName(QStringLiteral("TPipeDrawForm"));
  files_.import = diagramImportHooks();
  // The canvas shows which part of the drawing falls on the printed sheet.
  installPageOutline(walker_);
  // The menus come first, because connectMenus and the command objects made below wire their items
  // through menus_.
  menus_ = new EditorMenus(menuBar(), this);
  createPanels();
  // createLayout places the widgets that createPanels made, so the two calls must run in this
  // order.
  createLayout();
  connectMenus();
  connectPanels();
  // ListCommands is made before the popup menu, the list tool buttons and the numbering commands,
  // because each of them takes it in its constructor.
  listCommands_ = new ListCommands(*this);
  objectPopupMenu_ = new ObjectPopupMenu(*listCommands_, *this);
  listToolButtons_ = new ListToolButtons(*listCommands_, *this);
  numberingCommands_ = new NumberingCommands(*listCommands_, *this);
  SetCaption();
  titlePrint_ = new TitlePrintWindows(*this);
  objectEditor_ = new ObjectEditor(*this);
  objectToolbar_ = new ObjectToolbar(*this);
  importCommands_ = new ImportCommands(*this);
  insertCommands_ = new InsertCommands(*this);
  outputCommands_ = new OutputCommands(*this);
  canvasCommands_ = new CanvasCommands(*this);
  displaySwitches_ = new DisplaySwitches(*this);
  hintLine_ = new HintLine(*this);
  autosave_ = new AutosaveController(*this);
}

// The command objects watch the window's widgets through event filters and
// reach into the form; they go first, so that no event of the window's own
// teardown (hiding, focus moves) reaches them through a half-destroyed form.
TPipeDrawForm::~TPipeDrawForm() {
  // The child list is copied first, because deleting a child removes it from the form's own list
  // of children; widgets and layouts are left to the normal teardown of children.
  const QObjectList owned = children();
  for (QObject* child : owned)
    if (!child->isWidgetType() && !qobject_cast<QLayout*>(child)) delete child;
}

void TPipeDrawForm::createPanels() {
  AllButtonPanel = new ButtonPanel(this);
  HintPanel = new QLabel(QStringLiteral("--"), this);
  HintPanel->setObjectName(QStringLiteral("HintPanel"));
  HintPanel->setContentsMargins(6, 2, 6, 2);
  ToolPanel_ = new ToolPanel(this);
  // The canvas shares the walker passed to the form, so setDarkTheme, ResetDisplay and
  // afterDocumentReplaced change what it paints by writing to walker_.
  canvas_ = new DiagramCanvas(walker_, model_, this);
  Panel3 = new ListPanel(model_, this);
  CategoryPanelGroup1 = new PropertyGroup(this);
}

void TPipeDrawForm::createLayout() {
  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  auto* right = new QHBoxLayout(Panel2);
  right->setContentsMargins(0, 0, 0, 0);
  right->setSpacing(2);
  right->addWidget(Panel3);
  right->addWidget(CategoryPanelGroup1);
  // A fixed list width lets FixPanelWidth size the right region as a plain sum of known widths.
  Panel3->setFixedWidth(kListPanelWidth);

  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->addWidget(ToolPanel_);
  splitter_->addWidget(canvas_);
  splitter_->addWidget(Panel2);
  // Index 1 is the canvas, so only it grows when the window widens, and the splitter may not
  // shrink any pane to nothing.
  splitter_->setStretchFactor(1, 1);
  splitter_->setChildrenCollapsible(false);

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(AllButtonPanel);
  column->addWidget(HintPanel);
  // The splitter takes all the extra height, while the toolbar and the hint line keep their own
  // height.
  column->addWidget(splitter_, 1);
  setCentralWidget(central);
  // At this point neither right panel has been hidden, so both widths count; restoreLayout calls
  // this again once the saved visibility is applied.
  FixPanelWidth();
}

void TPipeDrawForm::connectMenus() {
  EditorMenus& m = *menus_;
  m.wire(QStringLiteral("open"), this, [this] {
    // Open, reload and new refresh the window only when the files object reports that the document
    // was replaced; a cancelled or failed command leaves the view as it was.
    if (files_.open()) afterDocumentReplaced();
  });
  m.wire(QStringLiteral("save"), this, [this] {
    files_.save();
    SetCaption();
  });
  m.wire(QStringLiteral("saveAs"), this, [this] {
    files_.saveAs();
    SetCaption();
  });
  m.wire(QStringLiteral("new"), this, [this] {
    if (!files_.newDocument()) return;
    afterDocumentReplaced();
    // Unlike the other replacements, a new document also scrolls back to the origin and sets the
    // grid unit to 8.
    ResetDisplay();
  });
  m.wire(QStringLiteral("reload"), this, [this] {
    if (files_.reload()) afterDocumentReplaced();
  });
  m.wire(QStringLiteral("quit"), this, [this] { close(); });
  // The text editor works on the file on disk; the document here is neither
  // saved before nor reloaded after ("Last inn på nytt" fetches the edits).
  m.wire(QStringLiteral("editText"), this, [this] { OpenTextEditor(model_.fileName()); });
  m.wire(QStringLiteral("showList"), this, [this] {
    // The hint-line toggle below has no such check; only these three regions are guarded.
    if (!typingInAField()) toggleRegion(Panel3);
  });
  m.wire(QStringLiteral("showProperties"), this, [this] {
    if (!typingInAField()) toggleRegion(CategoryPanelGroup1);
  });
  m.wire(QStringLiteral("showSymbols"), this, [this] {
    if (!typingInAField()) toggleRegion(ToolPanel_);
  });
  m.wire(QStringLiteral("showHint"), this, [this] { toggleRegion(HintPanel); });
  m.wire(QStringLiteral("update"), this, [this] { UpdateView(); });
  // Switches between fully opaque and 192/255 (about 75 %) opacity; any value under 1.0 counts as
  // translucent.
  m.wire(QStringLiteral("translucent"), this, [this] { setWindowOpacity(windowOpacity() < 1.0 ? 1.0 : 192.0 / 255.0); });
  m.wire(QStringLiteral("darkTheme"), this, [this] { setDarkTheme(!dark_); });
  m.wire(QStringLiteral("pickWindow"), this, [this] { PickWindowPlace(this); });
  m.wire(QStringLiteral("tfm"), this, [this] { TTFMform::openNew(this); });
  // The check marks are set from the regions' current visibility each time the menu opens, because
  // toggleRegion and restoreLayout change visibility without touching the actions.
  connect(m.menu(QStringLiteral("&Vis")), &QMenu::aboutToShow, this, [this] {
    menus_->action(QStringLiteral("showList"))->setChecked(Panel3->isVisibleTo(this));
    menus_->action(QStringLiteral("showProperties"))->setChecked(CategoryPanelGroup1->isVisibleTo(this));
    menus_->action(QStringLiteral("showSymbols"))->setChecked(ToolPanel_->isVisibleTo(this));
    menus_->action(QStringLiteral("showHint"))->setChecked(HintPanel->isVisibleTo(this));
  });
}

void TPipeDrawForm::connectPanels() {
  ButtonPanel& b = *AllButtonPanel;
  // Setting the slider elsewhere (to 8 on a reset or a load) reaches the canvas through this
  // connection, but only when the value really changes, since valueChanged fires only on a change.
  connect(b.TrackBar1, &QSlider::valueChanged, canvas_, &DiagramCanvas::setGridUnit);
  connect(b.ResetButton, &QToolButton::clicked, this, &TPipeDrawForm::ResetDisplay);
  connect(b.UpdateButton, &QToolButton::clicked, this, &TPipeDrawForm::UpdateView);

  connect(&model_, &ObjectListModel::linesChanged, this, [this] {
    // A change of lines clears the filter, so messages already shown for the old lines can appear
    // again for the new ones.
    passMessageFilter_.clear();
    canvas_->requestRedraw();
  });
  connect(&model_, &ObjectListModel::selectionChanged, canvas_, &DiagramCanvas::requestRedraw);
  connect(&model_, &ObjectListModel::ticksChanged, canvas_, &DiagramCanvas::requestRedraw);
  connect(&model_, &ObjectListModel::fileNameChanged, this, &TPipeDrawForm::SetCaption);
  connect(canvas_, &DiagramCanvas::passFinished, this, &TPipeDrawForm::showPassMessages);
}

bool TPipeDrawForm::Load(const QString& fileName) {
  if (!files_.load(fileName)) return false;
  afterDocumentReplaced();
  return true;
}

// What every replacement of the document (load, open, re-load, new) ends
// with: a fresh renderer object, picks ended, zoom 8 with the scroll kept,
// the tree and the caption.
void TPipeDrawForm::afterDocumentReplaced() {
  // The walker's current object is replaced by a default one, so nothing of the previous
  // document's object carries over.
  walker_.obj = TPipeObject();
  // Cleared so that messages already shown for the old document appear again if the new one raises
  // them.
  passMessageFilter_.clear();
  emit documentLoaded();
  AllButtonPanel->TrackBar1->setValue(8);
  ReDraw();
  emit treeRefreshRequested();
  SetCaption();
}

void TPipeDrawForm::ReDraw() { canvas_->ReDraw(); }

void TPipeDrawForm::SetCaption() { setWindowTitle(QStringLiteral("Ossora Rennograf :  ") + model_.fileName()); }

void TPipeDrawForm::ResetDisplay() {
  // The grid unit is written directly as well, because setValue(8) below emits nothing when the
  // slider already shows 8.
  walker_.ctx.gridUnit = 8;
  canvas_->setScrollPosition({0, 0});
  AllButtonPanel->TrackBar1->setValue(8);
  ReDraw();
}

void TPipeDrawForm::FixPanelWidth() {
  const int width = (CategoryPanelGroup1->isVisibleTo(this) ? PropertyGroup::kWidth : 0) +
                    (Panel3->isVisibleTo(this) ? kListPanelWidth : 0);
  // With both panels hidden the sum is 0, which is below 3, so the right region is hidden rather
  // than shown at zero width.
  if (width < 3) {
    Panel2->hide();
    return;
  }
  Panel2->setFixedWidth(width);
  Panel2->show();
}

void TPipeDrawForm::UpdateView() {
  ReDraw();
  emit treeRefreshRequested();
}

void TPipeDrawForm::showHint(const QString& text) { HintPanel->setText(text); }

void TPipeDrawForm::toggleRegion(QWidget* region) {
  // isVisibleTo(this) reports the region's own setting even while the window is hidden, so the
  // toggle flips what the region will show.
  region->setVisible(!region->isVisibleTo(this));
  // Only these two regions sit inside Panel2, whose width depends on them.
  if (region == Panel3 || region == CategoryPanelGroup1) FixPanelWidth();
}

void TPipeDrawForm::setDarkTheme(bool dark) {
  dark_ = dark;
  // The exported picture takes ctx.paperColor as its background, so the dark theme changes it as
  // well as the canvas.
  walker_.ctx.paperColor = dark ? kBlack : kWhite;
  walker_.ctx.inkColor = dark ? kWhite : kBlack;
  ReDraw();
}

// A pass reports its messages every time it runs; each is shown once until
// the document changes, after the painting, never inside it.
void TPipeDrawForm::showPassMessages(const QStringList& messages, const QString& error) {
  // Only messages not seen since the filter was last cleared come back; the filter is cleared on a
  // change of lines and on each document replacement.
  const QStringList fresh = passMessageFilter_.fresh(messages, error);
  if (fresh.isEmpty()) return;
  showHint(fresh.last());
  // The lambda copies fresh by value, because it runs after this call has returned.
  QTimer::singleShot(0, this, [fresh] {
    for (const QString& message : fresh) ShowMessage(message);
  });
}

void TPipeDrawForm::restoreLayout() {
  const EditorLayoutSettings s = readEditorLayoutSettings();
  Panel3->setVisible(s.showList);
  CategoryPanelGroup1->setVisible(s.showObject);
  ToolPanel_->setVisible(s.showSymbols);
  HintPanel->setVisible(s.showHint);
  ToolPanel_->PipeBefore->setChecked(s.pipeBefore);
  ToolPanel_->PipeAfter->setChecked(s.pipeAfter);
  ToolPanel_->StdLength->setText(s.stdLength);
  CategoryPanelGroup1->PipePanel->setCollapsed(s.pipePanelCollapsed);
  CategoryPanelGroup1->PropertyPanel->setCollapsed(s.propertyPanelCollapsed);
  // This runs after the two right panels take their saved visibility, so the right region's width
  // matches them.
  FixPanelWidth();
  AllButtonPanel->setVisible(s.showButtonPanel);
}

void TPipeDrawForm::saveLayout() {
  EditorLayoutSettings s;
  // Saves from the widgets the same fields that restoreLayout reads back.
  s.showList = Panel3->isVisibleTo(this);
  s.showObject = CategoryPanelGroup1->isVisibleTo(this);
  s.showSymbols = ToolPanel_->isVisibleTo(this);
  s.showHint = HintPanel->isVisibleTo(this);
  s.showButtonPanel = AllButtonPanel->isVisibleTo(this);
  s.pipeBefore = ToolPanel_->PipeBefore->isChecked();
  s.pipeAfter = ToolPanel_->PipeAfter->isChecked();
  s.pipePanelCollapsed = CategoryPanelGroup1->PipePanel->isCollapsed();
  s.propertyPanelCollapsed = CategoryPanelGroup1->PropertyPanel->isCollapsed();
  s.stdLength = ToolPanel_->StdLength->text();
  writeEditorLayoutSettings(s);
}

void TPipeDrawForm::handleStartupFile() {
  const QString candidate = files_.startupCandidate(fileArguments_);
  // An empty candidate means no file is opened at start.
  if (!candidate.isEmpty()) Load(candidate);
}

void TPipeDrawForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // showEvent comes again each time the window is shown after being hidden; the startup work runs
  // only on the first show.
  if (shownOnce_) return;
  shownOnce_ = true;
  handleStartupFile();
  emit treeRefreshRequested();
  restoreLayout();
  SetCaption();
}

void TPipeDrawForm::closeEvent(QCloseEvent* event) {
  // The layout is saved before the close checks, so it is kept even when the close is then
  // refused.
  saveLayout();
  // Unsaved text in the text editor is offered for saving first; a save that
  // fails there keeps the program open.
  if (!CloseTextEditor() || !files_.mayClose()) {
    // Ignoring the event keeps the window, and the document, open.
    event->ignore();
    return;
  }
  event->accept();
}

void TPipeDrawForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The caption is set again each time the window gains activation, not when it loses it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) SetCaption();
}
