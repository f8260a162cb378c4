#include <QDir>
#include <cstdio>
#include <QPainter>
#include <gtest/gtest.h>

#include "document/diagram_file.h"
#include "editing/templates.h"
#include "editor/canvas.h"
#include "editor_fixture.h"
#include "render/pass_scope.h"
#include "render/qpainter_surface.h"

namespace {

struct PassResults {
  std::vector<QPoint> points;
  std::vector<std::tuple<int, QPoint, QPoint>> boxes;
  int selectedLine, first, last, x, y;
  QString info;
};

PassResults resultsOf(const Walker& w) {
  PassResults r{{}, {}, w.selected().line, w.selected().firstPoint, w.selected().lastPoint,
                w.selected().x, w.selected().y, w.selected().info};
  for (int i = 0; i < w.publishedPointCount(); ++i) r.points.push_back(w.point(i));
  for (const RecordedHitBox& b : w.passHitBoxes()) r.boxes.emplace_back(b.line, b.box.min, b.box.max);
  return r;
}

void expectSame(const PassResults& a, const PassResults& b, const std::string& where) {
  EXPECT_EQ(a.points, b.points) << where;
  EXPECT_EQ(a.boxes, b.boxes) << where;
  EXPECT_EQ(std::tie(a.selectedLine, a.first, a.last, a.x, a.y), std::tie(b.selectedLine, b.first, b.last, b.x, b.y))
      << where;
  EXPECT_EQ(a.info, b.info) << where;
}

int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      if (n < 5 && qEnvironmentVariableIsSet("RENNOGRAF_DUMP"))
        std::fprintf(stderr, "differ at %d,%d: %08x %08x\n", x, y, a.pixel(x, y), b.pixel(x, y));
      ++n;
    }
  if (n > 0 && qEnvironmentVariableIsSet("RENNOGRAF_DUMP")) {
    a.save("/tmp/culled.png");
    b.save("/tmp/whole.png");
  }
  return n;
}

}  // namespace

// The canvas keeps its last pass and replays only what can be seen; what the
// pass computed and the pixels in view must be those of a whole drawing.
TEST(CanvasCulling, ResultsAndVisiblePixelsEqualAWholePass) {
  EditorFixture f;
  DiagramCanvas& canvas = f.form->canvas();
  const QStringList examples = QDir(RENNOGRAF_SOURCE_DIR "/examples").entryList({"*.tubx"});
  ASSERT_FALSE(examples.isEmpty());
  int dropped = 0;
  for (const QString& name : examples) {
    ASSERT_TRUE(f.form->Load(RENNOGRAF_SOURCE_DIR "/examples/" + name));
    f.model().setSelectedLine(4);
    for (int zoom : {4, 8, 16}) {
      canvas.setGridUnit(zoom);
      for (QPoint scroll : {QPoint(0, 0), QPoint(150, 90), QPoint(700, 400)}) {
        // Scrolling replays the recorded pass; it never walks the document again.
        const int passes = canvas.passCount();
        canvas.setScrollPosition(scroll);
        EXPECT_EQ(canvas.passCount(), passes);
        const QPoint at = canvas.scrollPosition();
        const QImage view = canvas.backingImage();
        const PassResults culled = resultsOf(canvas.walker());
        dropped += canvas.droppedCalls();

        // The same view drawn by a pass that drops nothing. (Qt restarts dash
        // patterns where a device clips a line, so the reference is drawn on
        // a device of the view's size too.)
        Walker whole;
        whole.ctx = canvas.walker().ctx;
        QImage expected(view.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
          QPainter painter(&expected);
          painter.translate(-at);
          QPainterSurface surface(painter);
          ScopedPass pass(whole, surface);
          ModelListSource source(f.model());
          whole.DrawDiagram(source, false);
        }
        const std::string where = name.toStdString() + " zoom " + std::to_string(zoom) + " scroll " +
                                  std::to_string(at.x()) + "," + std::to_string(at.y());
        expectSame(culled, resultsOf(whole), where);
        EXPECT_EQ(differingPixels(view, expected), 0) << where;
      }
    }
  }
  EXPECT_GT(dropped, 1000);  // the views really left drawing out
}

TEST(CanvasCulling, TheLegendScrollsToItsLastRow) {
  EditorFixture f;
  DiagramCanvas& canvas = f.form->canvas();
  f.form->Load(f.write("legende.tubx", ""));
  f.model().applyEdit(insertTemplate(f.lines(), DiagramTemplate::SymbolLegend));
  canvas.setGridUnit(8);
  canvas.ReDraw();
  EXPECT_GT(canvas.areaSize().height(), 8000);  // rows down to 1000 grid units
  canvas.setScrollPosition({0, canvas.areaSize().height()});
  canvas.ReDraw();
  const int lastLine = f.model().lineCount() - 1;
  QRect lastRow;
  for (const RecordedHitBox& b : canvas.walker().passHitBoxes())
    if (b.line == lastLine) lastRow = QRect(b.box.min, b.box.max);
  ASSERT_FALSE(lastRow.isNull());
  const QRect view(canvas.scrollPosition(), canvas.viewport()->size());
  EXPECT_TRUE(view.contains(lastRow)) << lastRow.y() << " not in " << view.y() << "+" << view.height();
}
