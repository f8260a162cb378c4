#include "editor/line_figures.h"

#include <QImage>
#include <QPainter>

#include "render/pass_scope.h"
#include "render/qpainter_surface.h"

namespace {

// The list's lines up to `last`, with that line replaced.
class EditedPrefix : public ObjectListSource {
 public:
  EditedPrefix(const ObjectListSource& list, int last, const QString& text)
      : list_(list), last_(last), text_(text) {}
  int lineCount() const override { return last_ + 1; }
  QString line(int index) const override { return index == last_ ? text_ : list_.line(index); }
  bool isChecked(int index) const override { return list_.isChecked(index); }
  int selectedLine() const override { return -1; }

 private:
  const ObjectListSource& list_;
  int last_;
  const QString& text_;
};

}  // namespace

LinePoints LineFigures::figuresWith(const ObjectListSource& list, int line, const QString& text, int gridUnit) {
  if (line < 0 || line >= list.lineCount()) return {};
  // What a line records depends on the walk alone, never on how the
  // drawing looks, so the pass draws on a one-pixel image.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  QPainterSurface surface(painter);
  ScopedPass pass(walker_, surface);
  pass.ctx().gridUnit = gridUnit;
  walker_.DrawDiagram(EditedPrefix(list, line, text), false);
  return publishedFigures(walker_, line);
}

LinePoints LineFigures::figures(const ObjectListSource& list, int line, int gridUnit) {
  if (line < 0 || line >= list.lineCount()) return {};
  return figuresWith(list, line, list.line(line), gridUnit);
}

LinePoints publishedFigures(const Walker& walker, int line) {
  const LinePointFigures f = walker.linePoints(line);
  return {f.first, f.count};
}
