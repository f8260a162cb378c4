// The examples open and draw, and their runs meet where the layout puts
// them: the joins depend on the exits of the equipment symbols, and a
// drawing inserted by reference hangs from the object that names it.
#include <gtest/gtest.h>

#include "document/diagram_file.h"
#include "editing/diagram_import.h"
#include "equipment_support.h"
#include "framework/message_seam.h"

namespace {

const QString kExamples = QStringLiteral(RENNOGRAF_SOURCE_DIR "/examples");

QStringList exampleLines(const QString& name) {
  DiagramText text;
  QString error;
  EXPECT_TRUE(readDiagramFile(kExamples + QLatin1Char('/') + name, text, error)) << error.toStdString();
  return text.lines;
}

}  // namespace

TEST(EquipmentExample, FishFarmRunsMeet) {
  TestPass p;
  p.draw(exampleLines(QStringLiteral("fiskeoppdrett.tubx")));
  EXPECT_TRUE(p.walker.passError().isEmpty());
  EXPECT_TRUE(p.walker.passMessages().isEmpty());
  const std::vector<QPoint> pts = p.points();
  ASSERT_EQ(pts.size(), 68u);
  auto g = [](int x, int y) { return QPoint(8 * x, 8 * y); };
  // Fish tank 1 hangs at (12, 12); its outlet (24, 22) drains to the
  // collector at y 30, which fish tank 2 (hung at (50, 12)) joins at x 62.
  EXPECT_EQ(pts[8], g(24, 22));
  EXPECT_EQ(pts[10], g(62, 30));
  EXPECT_EQ(pts[62], g(62, 30));
  // The supply comes back down onto fish tank 1 where it hangs.
  EXPECT_EQ(pts[51], g(12, 12));
  // The make-up water comes in through an arrow, and its pump ends on the
  // pump sump's right side.
  EXPECT_EQ(pts[67], pts[16]);
}

// The main drawing names the UV unit's file with an INSERT line and carries
// the same reference on the flange at the end of its third branch: loaded,
// the unit's lines come in and the whole unit is drawn from that flange's
// exit, as it is drawn on its own from its own start.
TEST(EquipmentExample, InsertedUnitHangsFromTheFlangeThatNamesIt) {
  ScriptedMessageHandler messages;
  ScopedMessageHandler scope(&messages);
  const ImportResult imported = importAtLoad(exampleLines(QStringLiteral("hovudskjema.tubx")), kExamples, readImportFile);
  EXPECT_TRUE(imported.messages.isEmpty()) << imported.messages.join(' ').toStdString();
  EXPECT_TRUE(messages.messages.empty());
  ASSERT_TRUE(imported.ObjectsImportedFromFile);

  TestPass whole;
  whole.draw(imported.lines);
  EXPECT_TRUE(whole.walker.passError().isEmpty());
  EXPECT_TRUE(whole.walker.passMessages().isEmpty());
  TestPass alone;
  alone.draw(exampleLines(QStringLiteral("uv-anlegg.tubx")));
  const std::vector<QPoint> unit = alone.points();
  const std::vector<QPoint> all = whole.points();
  ASSERT_GT(all.size(), unit.size());

  // The flange ends at (98, 39) grid units; the unit starts (20, 10) on its own.
  auto g = [](int x, int y) { return QPoint(8 * x, 8 * y); };
  const std::size_t first = all.size() - unit.size();
  EXPECT_EQ(all[first - 1], g(98, 39));
  for (std::size_t i = 0; i < unit.size(); ++i)
    EXPECT_EQ(all[first + i], unit[i] + g(98, 39) - g(20, 10)) << "point " << i;
}
