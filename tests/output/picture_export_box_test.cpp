// The picture box as a pure function, for what the editor's canvas cannot
// show: boxes past its right and bottom edges (it grows with the drawing)
// and boxes of lines the rule leaves out.
#include <gtest/gtest.h>

#include "output/picture_export.h"
#include "render/object_list.h"
#include "support/qt_print.h"

namespace {

const QString kPipe = QStringLiteral("OBJECT BEGIN;TYPE:PIPE;OBJECT END;");

RecordedHitBox box(int line, QPoint min, QPoint max) { return {line, HitBox{min, max, 0}}; }

TEST(PictureExportBox, StaysOnTheCanvasAndCountsOnlyObjectLines) {
  const QSize canvas(100, 80);
  const struct {
    const char* name;
    QStringList lines;
    std::vector<RecordedHitBox> boxes;
    QRect expected;
  } rows[] = {
      {"past the right and bottom edges", {kPipe}, {box(0, {90, 70}, {150, 120})}, QRect(90, 70, 10, 10)},
      {"wholly above and left of the canvas", {kPipe}, {box(0, {-50, -50}, {-10, -10})}, QRect()},
      {"lines that do not begin with OBJECT BEGIN",
       {QStringLiteral(" OBJECT BEGIN;TYPE:PIPE;OBJECT END;"), QStringLiteral("object begin;TYPE:PIPE;OBJECT END;"), kPipe},
       {box(0, {0, 0}, {99, 79}), box(1, {0, 0}, {99, 79}), box(2, {20, 10}, {30, 40})},
       QRect(20, 10, 10, 30)},
      {"no boxes", {kPipe}, {}, QRect()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(pictureExportBox(canvas, row.boxes, LineList(row.lines)), row.expected);
  }
}

}  // namespace
