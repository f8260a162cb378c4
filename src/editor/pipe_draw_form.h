// TPipeDrawForm: the editor's main window. It owns the document (the object
// list model), builds itself in a fixed order (menus, toolbar, panels,
// connections) and routes what panels and menus ask for to the commands;
// each panel is its own class. Commands that change lines go through the
// model; every change repaints the canvas once.
#pragma once

#include <QMainWindow>
#include <QStringList>

#include "editing/file_commands.h"
#include "editing/head_sections.h"
#include "editing/object_list_model.h"
#include "editing/pass_message_filter.h"

class QLabel;
class QSplitter;
class AutosaveController;
class ButtonPanel;
class CanvasCommands;
class DiagramCanvas;
class DisplaySwitches;
class EditorMenus;
class ImportCommands;
class ListCommands;
class HintLine;
class ListPanel;
class ListToolButtons;
class NumberingCommands;
class ObjectPopupMenu;
class OutputCommands;
class PropertyGroup;
class TitlePrintWindows;
class ToolPanel;
class Walker;
class ObjectEditor;
class ObjectToolbar;
class InsertCommands;

class TPipeDrawForm : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kListPanelWidth = 420;

  // `fileArguments`: the command line's diagram (first item), if any.
  TPipeDrawForm(Walker& canvasWalker, const QStringList& fileArguments = {}, QWidget* parent = nullptr);
  ~TPipeDrawForm() override;

  ObjectListModel& model() { return model_; }
  DiagramFiles& files() { return files_; }
  EditorMenus& menus() { return *menus_; }
  DiagramCanvas& canvas() { return *canvas_; }
  // Presses on the drawing: selection and the picks.
  CanvasCommands& canvasCommands() { return *canvasCommands_; }
  ButtonPanel& buttonPanel() { return *AllButtonPanel; }
  ListPanel& listPanel() { return *Panel3; }
  ListCommands& listCommands() { return *listCommands_; }
  ObjectPopupMenu& objectPopupMenu() { return *objectPopupMenu_; }
  PropertyGroup& propertyGroup() { return *CategoryPanelGroup1; }
  ToolPanel& toolPanel() { return *ToolPanel_; }
  ObjectEditor& objectEditor() { return *objectEditor_; }
  ObjectToolbar& objectToolbar() { return *objectToolbar_; }
  // Templates, the legend, stubs and palette inserts.
  InsertCommands& insertCommands() { return *insertCommands_; }
  QLabel& hintPanel() { return *HintPanel; }
  QWidget& rightPanel() { return *Panel2; }
  // The title-fields and print windows, owners of the head lines 1 and 2.
  TitlePrintWindows& titlePrint() { return *titlePrint_; }
  // The "Import" menu's commands and the import window.
  ImportCommands& importCommands() { return *importCommands_; }
  // The print command (also for the tree's "[Utskriftsoppsett]") and "Lag bitmap".
  OutputCommands& outputCommands() { return *outputCommands_; }
  // The autosave copies of the document and their restore.
  AutosaveController& autosave() { return *autosave_; }

  // The commands other parts of the editor call.
  bool Load(const QString& fileName);
  void ReDraw();
  void SetCaption();
  void ResetDisplay();
  void FixPanelWidth();
  // Repaints and rebuilds the tree ("Oppdater skjema").
  void UpdateView();
  // Shows a text in the hint line.
  void showHint(const QString& text);

 signals:
  // The document's structure changed (load, new, any change of lines): the
  // tree rebuilds itself.
  void treeRefreshRequested();
  // A load began: picks on the canvas end.
  void documentLoaded();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void createPanels();
  void createLayout();
  void connectMenus();
  void connectPanels();
  void restoreLayout();
  void saveLayout();
  void handleStartupFile();
  void afterDocumentReplaced();
  void showPassMessages(const QStringList& messages, const QString& error);
  void toggleRegion(QWidget* region);
  void setDarkTheme(bool dark);

  Walker& walker_;
  QStringList fileArguments_;
  ObjectListModel model_;
  HeldHeadSections heldHead_;
  DiagramFiles files_;
  PassMessageFilter passMessageFilter_;
  bool shownOnce_ = false;
  bool dark_ = false;

  EditorMenus* menus_ = nullptr;
  ButtonPanel* AllButtonPanel = nullptr;
  QLabel* HintPanel = nullptr;
  ObjectEditor* objectEditor_ = nullptr;
  ObjectToolbar* objectToolbar_ = nullptr;
  InsertCommands* insertCommands_ = nullptr;
  ToolPanel* ToolPanel_ = nullptr;
  DiagramCanvas* canvas_ = nullptr;
  CanvasCommands* canvasCommands_ = nullptr;
  DisplaySwitches* displaySwitches_ = nullptr;
  HintLine* hintLine_ = nullptr;
  QWidget* Panel2 = nullptr;
  ListPanel* Panel3 = nullptr;
  ListCommands* listCommands_ = nullptr;
  ObjectPopupMenu* objectPopupMenu_ = nullptr;
  ListToolButtons* listToolButtons_ = nullptr;
  NumberingCommands* numberingCommands_ = nullptr;
  PropertyGroup* CategoryPanelGroup1 = nullptr;
  QSplitter* splitter_ = nullptr;
  TitlePrintWindows* titlePrint_ = nullptr;
  ImportCommands* importCommands_ = nullptr;
  OutputCommands* outputCommands_ = nullptr;
  AutosaveController* autosave_ = nullptr;
};
