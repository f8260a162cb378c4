// The fish-farm example opens and draws, and its runs meet where the layout
// puts them: the joins depend on the exits of the equipment symbols.
#include <gtest/gtest.h>

#include "document/diagram_file.h"
#include "equipment_support.h"

TEST(EquipmentExample, FishFarmRunsMeet) {
  DiagramText text;
  QString error;
  ASSERT_TRUE(readDiagramFile(QStringLiteral(RENNOGRAF_SOURCE_DIR "/examples/fiskeoppdrett.tubx"), text, error))
      << error.toStdString();
  TestPass p;
  p.draw(text.lines);
  EXPECT_TRUE(p.walker.passError().isEmpty());
  EXPECT_TRUE(p.walker.passMessages().isEmpty());
  const std::vector<QPoint> pts = p.points();
  ASSERT_EQ(pts.size(), 67u);
  auto g = [](int x, int y) { return QPoint(8 * x, 8 * y); };
  // Fish tank 1 hangs at (12, 12); its outlet (24, 22) drains to the
  // collector at y 30, which fish tank 2 (hung at (50, 12)) joins at x 62.
  EXPECT_EQ(pts[8], g(24, 22));
  EXPECT_EQ(pts[10], g(62, 30));
  EXPECT_EQ(pts[62], g(62, 30));
  // The supply comes back down onto fish tank 1 where it hangs.
  EXPECT_EQ(pts[51], g(12, 12));
  // The make-up pump ends on the pump sump's right side.
  EXPECT_EQ(pts[66], pts[16]);
}
