/*
 * Feeds the drawing walker extreme numbers, grid units at the edges, huge texts and tens of
 * thousands of objects. After each pass the test checks that there is no pass error, the walker is
 * not busy, and every hit box has its min no greater than its max. everyTypeWith builds one object
 * line for each combination of type, direction and mirror flag, all with the same extra keys, and
 * expectCleanPass holds the shared checks.
 */
#include <gtest/gtest.h>

#include "document/catalogue.h"
#include "support/walk_fixture.h"

namespace {

// Every type in every direction, plain and mirrored, with the given extra keys.
QStringList everyTypeWith(const QString& keys) {
  QStringList lines;
  for (int t = 0; t < kTypeCount; ++t) {
    for (const char* dir : {"RIGHT", "DOWN", "LEFT", "UP"}) {
      for (const char* mirrored : {"0", "1"}) {
        // Each object gets TEXT:T followed by its type number, plus a remark and a unit, so the
        // text painters run for every type. The result has kTypeCount × 4 × 2 lines.
        lines << obj(QStringLiteral("TYPE:%1;DIR:%2;MIRRORED:%3;TEXT:T%4;REMARK:r;UNIT:bar;%5")
                         .arg(keywordOf(t), QLatin1String(dir), QLatin1String(mirrored))
                         .arg(t)
                         .arg(keys));
      }
    }
  }
  return lines;
}

void expectCleanPass(TestPass& p) {
  EXPECT_TRUE(p.walker.passError().isEmpty()) << p.walker.passError().toStdString();
  EXPECT_FALSE(p.walker.busy());
  // An inverted box, for example one whose min.x is greater than its max.x, would point to an
  // overflow in the coordinate arithmetic.
  for (const HitBox& b : p.walker.hitBoxes()) {
    EXPECT_LE(b.min.x(), b.max.x());
    EXPECT_LE(b.min.y(), b.max.y());
  }
}

}  // namespace

TEST(HostileInput, ExtremeNumbersOnEveryPainter) {
  const char* extremes[] = {
      "LEN:2147483647;XPOS:10;YPOS:10;",
      "LEN:-2147483648;XPOS:-2147483648;YPOS:2147483647;",
      "SCALE:2147483647;PEN:2147483647;",
      "SCALE:-2147483648;PEN:-2147483648;",
      "TEXTFONTSIZE:100000;TEXTPOS-L:7;WHITESPACE:2147483647;",
      "TEXTFONTSIZE:-2147483648;TEXTPOS-L:-2147483648;WHITESPACE:-5;",
      "POS:2147483647,2147483647,-2147483648;",
      "POS:-1,-2147483648,2147483647;",
  };
  for (const char* keys : extremes) {
    // textMode takes the values 0, 4 and 8 for each set of extreme keys.
    for (int textMode = 0; textMode <= 8; textMode += 4) {
      TestPass p;
      p.walker.ctx.textMode = textMode;
      p.walker.ctx.showPos = true;
      p.walker.ctx.showXY = true;
      p.draw(everyTypeWith(QString::fromLatin1(keys)), 5);
      SCOPED_TRACE(keys);
      expectCleanPass(p);
    }
  }
}

TEST(HostileInput, GridUnitsAtTheEdges) {
  for (int g : {1, 2, 5, 13, 32, 200}) {
    TestPass p(g);
    // Only the pass with g equal to 32 is drawn as printing, with the print origin at x 7.
    p.walker.ctx.printing = g == 32;
    p.walker.ctx.print.originX = 7;
    p.draw(everyTypeWith(QStringLiteral("SCALE:-8;")));
    expectCleanPass(p);
  }
}

TEST(HostileInput, TextFramesOfManySeparators) {
  TestPass p;
  // 10000 separators, a font size of 100000 and a 100000-character text line test how the painters
  // cope with size.
  p.draw({obj("TYPE:TEXTFRAME;TEXT:#|" + QString(10000, u'|') + ";XPOS:10;YPOS:10;TEXTFONTSIZE:100000;"),
          obj("TYPE:TEXTFRAME;TEXT:" + QString(10000, u'|') + ";DIR:UP;"),
          obj("TYPE:TEXTLINE;TEXT:" + QString(100000, u'x') + ";")});
  expectCleanPass(p);
}

TEST(HostileInput, ManyUnusedSetPointsAndImportedObjectsWithoutHost) {
  QStringList lines;
  // 50000 unused POINT objects and 200 imported pipes, each with its own XREF and no host to match
  // it.
  for (int i = 0; i < 50000; ++i) lines << obj("TYPE:POINT;");
  for (int i = 0; i < 200; ++i) lines << obj(QStringLiteral("TYPE:PIPE;IMPORTED:1;XREF:ingen%1;").arg(i));
  lines << obj("TYPE:PIPE;XPOS:POINT;YPOS:POINT;LEN:1;");
  TestPass p;
  p.draw(lines);
  expectCleanPass(p);
  EXPECT_EQ(p.walker.xrefs().namedCount(), 200);
  // A redraw must reuse the table, so the count of named entries stays at 200 and does not double.
  p.redraw();  // the table is kept, not grown again
  EXPECT_EQ(p.walker.xrefs().namedCount(), 200);
}
