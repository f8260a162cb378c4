// Layout of the letter pages on a recording page: 10 letters' width is
// 100 px, a font of n points is 2n px high. A4 PDF geometry: 3.776 px/mm,
// 10 mm margins = 37 px, right edge 755, bottom edge 1085. Header 18 pt
// (line 10 mm), body 8 pt (line 5 mm); the body starts at 35 mm (132 px), at
// x = 11 mm (41 px), 718 px = 71 letters wide.
#include <QImage>
#include <algorithm>

#include "framework/date_text.h"
#include "support/recording_progress.h"

#include "text_print_fixture.h"

namespace {

// A named text and the body lines it should print as.
struct BlockCase {
  const char* name;
  QString text;
  QStringList lines;
};

}  // namespace

TEST_F(TextPrintTest, TextBlockBreaksLinesAtFeedsBlanksAndTheWidth) {
  // 140 letters of ten-letter words. At 71 letters per line, seven words with their blank (70
  // letters) fit on the first line.
  const QString words = QString("abcdefghi ").repeated(14);
  // A line breaks after a blank, and blanks at the end of the text are dropped. A word too long
  // for a line is cut at 71 letters. Tabs pad to the next multiple of 8 columns, counted afresh on
  // each line.
  const BlockCase cases[] = {
      {"line feeds", "a\r\nb\r\nc", {"a", "b", "c"}},
      {"blanks", words, {QString("abcdefghi ").repeated(7), QString("abcdefghi ").repeated(6) + "abcdefghi"}},
      {"one long word", QString(100, 'x'), {QString(71, 'x'), QString(29, 'x')}},
      {"trailing blanks", "abc   ", {"abc"}},
      {"tab", "a\tb", {"a       b"}},
      {"tab stops per line", "abc\tx\n\ty", {"abc     x", "        y"}},
      {"empty lines keep their place", "a\n\nb", {"a", "b"}},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    page = RecordingTextPage();
    printOnRecorder("anlegg", c.text);
    EXPECT_EQ(bodyTexts(), c.lines);
    // Every line starts at the body's left edge, 11 mm.
    for (const TextPageOp& op : bodyLines()) EXPECT_EQ(op.at.x(), 41);
  }
}

TEST_F(TextPrintTest, LinesFollowOneLineHeightApart) {
  printOnRecorder("anlegg", "a\r\nb\n\nc");
  std::vector<int> ys;
  for (const TextPageOp& op : bodyLines()) ys.push_back(op.at.y());
  // 35, 40 and (after the empty line) 50 mm.
  EXPECT_EQ(ys, (std::vector<int>{132, 151, 188}));
}

TEST_F(TextPrintTest, EveryLineTakesALetterWhenNotOneFits) {
  const QString letters = "abcdefghijklmnopqrstuvwxyzæøåé";
  // 104 mm margins leave 8 px, 110 mm margins less than nothing.
  for (int margin : {104, 110}) {
    SCOPED_TRACE(margin);
    WriteSettingInt("Skriver_VenstreMarg", margin);
    WriteSettingInt("Skriver_HoyreMarg", margin);
    page = RecordingTextPage();
    printOnRecorder("anlegg", letters);
    QStringList expected;
    for (QChar c : letters) expected.append(QString(c));
    EXPECT_EQ(bodyTexts(), expected);
  }
}

TEST_F(TextPrintTest, TextPastTheBottomEdgeGoesOnOnANewPageUnderTheHeader) {
  QStringList lines;
  // 60 lines, more than fit below 35 mm on one page.
  for (int i = 1; i <= 60; ++i) lines.append(QString("linje %1").arg(i));
  printOnRecorder("anlegg.tubx", lines.join('\n'));

  ASSERT_EQ(page.pageCount(), 2);
  // A line at 280 mm would reach 290 mm with two line heights, past the
  // bottom edge (287 mm): page 1 ends with the line at 275 mm.
  EXPECT_EQ(bodyTexts(1).size(), 49);
  const std::vector<TextPageOp> second = bodyLines(2);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front().text, "linje 50");
  // The second page's body starts at the same 35 mm, under a new header.
  EXPECT_EQ(second.front().at, QPoint(41, 132));
  EXPECT_TRUE(page.textStrings(2).contains("anlegg.tubx"));
  EXPECT_TRUE(infoLine(1).endsWith("  -  side 1"));
  EXPECT_TRUE(infoLine(2).endsWith("  -  side 2"));
}

// A long text tells the window how far the print has come, up to its end,
// and cannot be stopped half-way.
TEST_F(TextPrintTest, ALongTextReportsItsProgressToTheEnd) {
  // 20000 letters over several pages.
  const QString text = QString("abcdefghi ").repeated(2000);
  RecordingProgress progress;
  {
    ScopedProgressReporter reporter(&progress);
    printOnRecorder("anlegg", text);
  }
  ASSERT_EQ(progress.captions, std::vector<QString>{QStringLiteral("Skriv ut teksten")});
  EXPECT_EQ(progress.cancellable, std::vector<bool>{false});
  const qint64 total = progress.totals.front();
  // The total is the text's length without its last blank, 19999.
  EXPECT_EQ(total, QString("abcdefghi ").repeated(2000).trimmed().size());
  ASSERT_FALSE(progress.reports.empty());
  // Reports never go back and end at the total. The job is marked finished once.
  EXPECT_TRUE(std::is_sorted(progress.reports.begin(), progress.reports.end()));
  EXPECT_EQ(progress.reports.back(), total);
  EXPECT_EQ(progress.finished, 1);
  EXPECT_GT(page.pageCount(), 1);
}

TEST_F(TextPrintTest, HeaderPlacesNameTitleFooterAndSideText) {
  // An empty header font is filled in and stored as Verdana.
  WriteSetting("Skriver_HeaderFont", "");
  printOnRecorder("anlegg.tubx", "a");

  std::vector<TextPageOp> header;
  for (const TextPageOp& op : page.texts())
    if (op.points == 18) header.push_back(op);
  ASSERT_EQ(header.size(), 2u);
  EXPECT_EQ(header[0].text, "Rør og Pumpe AS");
  EXPECT_EQ(header[0].at, QPoint(41, 37));
  // Right-aligned 1 mm (3 px) before the right edge: 755 - 3 - 110.
  EXPECT_EQ(header[1].text, "anlegg.tubx");
  // "anlegg.tubx" is 11 letters, or 110 px.
  EXPECT_EQ(header[1].at, QPoint(642, 37));
  EXPECT_EQ(ReadSetting("Skriver_HeaderFont"), "Verdana");

  // The footer: one 6 pt text height (12 px) and 10 px below the bottom edge.
  for (const TextPageOp& op : page.texts()) {
    if (op.points == 6) {
      // x = 37 is the plain 10 mm margin, not the body's 11 mm.
      EXPECT_EQ(op.at, QPoint(37, 1085 + 12 + 10));
    }
  }

  // 3 mm from the left, half the page height (297.4 mm / 2) below the
  // cursor at 20 mm: 168.7 mm.
  int sideTexts = 0;
  for (const TextPageOp& op : page.ops()) {
    if (op.kind != TextPageOp::Kind::RotatedText) continue;
    ++sideTexts;
    EXPECT_EQ(op.text, "Ossora - Virkapakka 11.69");
    // 3 mm gives x = 11, and 168.7 mm gives y = 637.
    EXPECT_EQ(op.at, QPoint(11, 637));
    EXPECT_EQ(op.points, 5);
  }
  EXPECT_EQ(sideTexts, 1);
}

TEST_F(TextPrintTest, WithoutFooterTheInfoLineStandsUnderTheTitle) {
  SetPageRoutine([] { PrintPageHeader("anlegg", false); });
  PrintOnPage(page, a4Pdf(), PageKind::Pdf);
  const std::vector<TextPageOp> texts = page.texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_TRUE(texts[2].text.endsWith("  -  side 1"));
  // 20 mm is 75.5 px, cut to 75.
  EXPECT_EQ(texts[2].at, QPoint(41, 75));  // 20 mm
  EXPECT_EQ(texts[2].points, 8);
}

// Preprinted paper gets no company name, footer or side text: only the title and the body.
TEST_F(TextPrintTest, PreprintedPaperGetsOnlyTheTitleAndItsExtraLines) {
  struct Case {
    int rightAligned, extraLines;
    QPoint title;
    int firstBodyY;
  };
  const Case cases[] = {
      {0, 0, {41, 37}, 132},   // body at 35 mm
      {1, 3, {702, 37}, 188},  // 755 - 3 - 50; body at 50 mm
  };
  WriteSettingInt("Skriver_FortryktHeader", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rightAligned);
    WriteSettingInt("PrnLHJH", c.rightAligned);
    WriteSettingInt("Skriver_Logojustering", c.extraLines);
    page = RecordingTextPage();
    printOnRecorder("tekst", "a");
    EXPECT_EQ(page.textStrings(), QStringList({"tekst", "a"}));
    const std::vector<TextPageOp> texts = page.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].at, c.title);
    EXPECT_EQ(texts[1].at.y(), c.firstBodyY);
  }
}

TEST_F(TextPrintTest, LogoTakesTheCompanyNamesPlaceWhenThereIsOne) {
  QImage logo(120, 30, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  const QString logoFile = box.path("work/logo.jpg");
  ASSERT_TRUE(logo.save(logoFile));

  struct Case {
    const char* name;
    bool useLogo;
    PageKind kind;
    QRect expected;  // null: the company name instead
  };
  const Case cases[] = {
      {"PDF: 55 x 15 mm", true, PageKind::Pdf, QRect(41, 37, 207, 56)},
      {"printer: own size", true, PageKind::Printer, QRect(41, 37, 120, 30)},
      {"switched off", false, PageKind::Pdf, QRect()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettingBool("UseLogo", c.useLogo);
    page = RecordingTextPage();
    printOnRecorder("anlegg", "a", c.kind);
    std::vector<TextPageOp> pictures;
    for (const TextPageOp& op : page.ops())
      if (op.kind == TextPageOp::Kind::Picture) pictures.push_back(op);
    EXPECT_EQ(page.textStrings().contains("Rør og Pumpe AS"), c.expected.isNull());
    if (c.expected.isNull()) {
      EXPECT_TRUE(pictures.empty());
      continue;
    }
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rect, c.expected);
    EXPECT_TRUE(pictures[0].text.endsWith("logo.jpg"));
  }

  // With the logo on but its file gone, the company name comes back.
  QFile::remove(logoFile);
  page = RecordingTextPage();
  WriteSettingBool("UseLogo", true);
  printOnRecorder("anlegg", "a");
  EXPECT_TRUE(page.textStrings().contains("Rør og Pumpe AS")) << "no logo file: the company name";
}

TEST_F(TextPrintTest, InfoLineIsExact) {
  const QDateTime now(QDate(2024, 3, 5), QTime(14, 7, 9));
  const QString company = "Rør og Pumpe AS 6800 Førde Telefon: 57 00 00 00";
  const QString tail = " Org.nr: 987 654 321  E-post:post@rorogpumpe.no";
  struct Case {
    bool owner;
    const char* fax;
    int pageNumbers;
    QString expected;
  };
  // Owner info puts the date and time with NNN in brackets first. A fax number adds "Telefax:"
  // after the telephone. Page numbers off drop the " - side" part.
  const Case cases[] = {
      {true, "", 1, "[" + localeDateTimeText(now) + "  NNN]  " + company + tail + "  -  side 2"},
      {false, "57 00 00 01", 1, company + " Telefax: 57 00 00 01" + tail + "  -  side 2"},
      {false, "", 0, company + tail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    WriteSettingBool("PrintOwnerInfo", c.owner);
    WriteSetting("Virka_Telefax", c.fax);
    WriteSettingInt("Skriver_BrevSidenummer", c.pageNumbers);
    EXPECT_EQ(PrintInfoLine(now, 2), c.expected);
  }
}

TEST_F(TextPrintTest, JobEndsAtAPageThatCannotBegin) {
  // The second page cannot begin, so the 200 lines stop after page 1.
  page.failingPage = 2;
  QStringList lines;
  for (int i = 1; i <= 200; ++i) lines.append("linje");
  SetPrintTitle("anlegg");
  SetPageRoutine([&] {
    PrintPageHeader("anlegg", true);
    PrintTextBlock(0, 0, lines.join('\n'));
  });
  EXPECT_FALSE(PrintOnPage(page, a4Pdf(), PageKind::Pdf));
  EXPECT_EQ(page.pageCount(), 1);
  // After the failed job the title reads "utskrift", not "anlegg".
  EXPECT_EQ(PrintTitle(), "utskrift");
}
