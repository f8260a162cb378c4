#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "output/line_breaking.h"
#include "support/qt_print.h"

namespace {

// Letters of different widths, so that the fitting lengths vary from line
// to line.
int measure(const QString& text) {
  int width = 0;
  for (QChar c : text) width += c == QLatin1Char(' ') ? 4 : 5 + c.unicode() % 7;
  return width;
}

// The plain rule, one character at a time: grow the beginning until it is
// too wide, meets a line feed or ends the text; a too-wide beginning ends
// after its last blank, else at its longest fitting part (at least one
// character).
QStringList growingBeginnings(QString rest, int available) {
  QStringList lines;
  while (!rest.isEmpty()) {
    qsizetype n = 0;
    bool tooWide = false;
    while (n < rest.size() && rest[n] != QLatin1Char('\n')) {
      ++n;
      if (measure(rest.left(n)) > available) {
        tooWide = true;
        break;
      }
    }
    qsizetype length = n;
    qsizetype skip = 0;
    if (tooWide) {
      const qsizetype blank = rest.left(n).lastIndexOf(QLatin1Char(' '));
      length = blank >= 0 ? blank + 1 : std::max<qsizetype>(n - 1, 1);
    } else if (n < rest.size()) {
      skip = 1;
    }
    lines.append(rest.left(length));
    rest = rest.mid(length + skip);
  }
  return lines;
}

QStringList breaker(const QString& text, int available) {
  QStringList lines;
  LineBreaker breaker(text, available, measure);
  while (!breaker.atEnd()) lines.append(breaker.next());
  return lines;
}

QString randomText(QRandomGenerator& random, int words) {
  QString text;
  for (int w = 0; w < words; ++w) {
    const int letters = random.bounded(1, 25);
    for (int i = 0; i < letters; ++i) text += QChar('a' + random.bounded(26));
    const int gap = random.bounded(20);
    text += gap == 0 ? QStringLiteral("\n") : gap == 1 ? QStringLiteral("  ") : QStringLiteral(" ");
  }
  return text;
}

}  // namespace

TEST(LineBreaking, BreaksWhereGrowingBeginningsWould) {
  QRandomGenerator random(25);
  for (int round = 0; round < 40; ++round) {
    const QString text = randomText(random, 120);
    for (int available : {-5, 0, 7, 40, 123, 400, 2000}) {
      SCOPED_TRACE(QString("round %1, width %2").arg(round).arg(available).toStdString());
      ASSERT_EQ(breaker(text, available), growingBeginnings(text, available));
    }
  }
}

TEST(LineBreaking, PrintableTextHasNoCarriageReturnsOrTabs) {
  EXPECT_EQ(printableText("a\r\nb\rc\n"), "a\nb\nc\n");
  EXPECT_EQ(printableText("\tx\r\n1234567\t8\t"), "        x\n1234567 8       ");
}
