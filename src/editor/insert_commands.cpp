#include "editor/insert_commands.h"

#include <QToolButton>

#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor/line_figures.h"
#include "editor/list_commands.h"
#include "editor/model_list_source.h"
#include "editor/object_editor.h"
#include "editor/object_toolbar.h"
#include "editor/palette_box.h"
#include "editor/pipe_draw_form.h"
#include "editor/tool_panel.h"
#include "editor/tree_panel.h"
#include "editing/panel_state.h"

namespace {

// The document as a pass reads it, with another line selected. Every line
// counts as ticked: a pass reports the selected object only when it is drawn
// normally, and an unticked object runs in its direction all the same.
class AnchorSelected : public ModelListSource {
 public:
  AnchorSelected(const ObjectListModel& model, int anchor) : ModelListSource(model), anchor_(anchor) {}
  bool isChecked(int) const override { return true; }
  int selectedLine() const override { return anchor_; }

 private:
  int anchor_;
};

}  // namespace

InsertCommands::InsertCommands(TPipeDrawForm& form) : QObject(&form), form_(form) {
  setObjectName(QStringLiteral("InsertCommands"));
  const std::pair<const char*, DiagramTemplate> templates[] = {
      {"pumpLine", DiagramTemplate::PumpLine},
      {"intake", DiagramTemplate::IntakeWithPump},
      {"exchanger", DiagramTemplate::ExchangerPrimary},
      {"legend", DiagramTemplate::SymbolLegend},
  };
  for (const auto& [id, kind] : templates) {
    const DiagramTemplate which = kind;  // a plain copy: clang 14 cannot capture a structured binding
    form.menus().wire(QLatin1StringView(id), this, [this, which] { insertTemplate(which); });
  }

  ToolPanel& tools = form.toolPanel();
  connect(&tools, &ToolPanel::stubRequested, this, &InsertCommands::insertStub);
  connect(tools.MenuPaintBox, &PaletteBox::samplePressed, this, &InsertCommands::insertSample);
  connect(&tools, &ToolPanel::hintRequested, &form, &TPipeDrawForm::showHint);
}

void InsertCommands::insertTemplate(DiagramTemplate which) {
  form_.listCommands().applyEdit(::insertTemplate(form_.model().lines(), which));
}

void InsertCommands::anchorPass(int anchor) {
  scratchPass(walker_, AnchorSelected(form_.model(), anchor), form_.canvas().gridUnit());
}

void InsertCommands::insertStub(StubKind kind) {
  const ObjectListModel& model = form_.model();
  const int anchor = stubDirectionLine(model.lines(), model.selectedLine());
  anchorPass(anchor);
  // Without an object line to hang from, or when the pass stopped before
  // reaching it, the stub runs to the right.
  const SelectedObject& drawn = walker_.selected();
  const int direction = anchor >= 0 && drawn.line == anchor ? int(drawn.direction) : 1;
  std::vector<LinePoints> points(std::size_t(model.lineCount()));
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = publishedFigures(walker_, int(i));
  form_.listCommands().applyEdit(::insertStub(model.lines(), model.selectedLine(), kind, direction, points));
}

void InsertCommands::insertSample(const PaletteSlotBox& sample) {
  ObjectEditor& editor = form_.objectEditor();
  {
    TreePanel::DeferredRefresh once(editor.tree());
    for (const PaletteInsertStep& step : form_.toolPanel().insertSteps(sample)) {
      if (step.kind == PaletteInsertStep::Kind::NewPipe) editor.NewPipe(false);
      else editor.NewObject(sample.slot);
    }
    // Lines were inserted even when an Apply wrote nothing.
    editor.tree().RefreshTree();
  }
  form_.objectToolbar().LengthImage->setEnabled(showsPipeRow(editor.fields().state()));
}
