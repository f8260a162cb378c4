// The PDF route end to end: a real PDF file, read back with poppler's tools;
// the viewer launch is captured by the sandbox.
#include <QDir>
#include <QFileInfo>

#include "text_print_fixture.h"

namespace {

// Builds `count` numbered lines joined with CR LF, so a test can find the last line on the last
// page; lines(70) ends with "linje 70 i pumpestasjonen".
QString lines(int count) {
  QStringList text;
  for (int i = 1; i <= count; ++i) text.append(QString("linje %1 i pumpestasjonen").arg(i));
  return text.join("\r\n");
}

}  // namespace

class TextPrintPdfTest : public TextPrintTest {
 protected:
  // The folder must exist before printing, because a folder that does not exist sends the output
  // to the working folder and shows an error (see MissingOrEmptyFolderMeansTheWorkingFolder).
  TextPrintPdfTest() {
    QDir().mkpath(pdfFolder());
    WriteSetting("PDF-mappe", pdfFolder());
  }
  QString pdfFolder() const { return box.path("pdf"); }
};

TEST_F(TextPrintPdfTest, TwoPagesLandInThePdfFolderAndOpenOnce) {
  ASSERT_TRUE(printText("anlegg.tubx", lines(70), true));

  // The file name is the print title with ".PDF" added, inside the configured PDF folder.
  const QString file = pdfFolder() + "/anlegg.tubx.PDF";
  ASSERT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(pdfPageCount(file), 2);
  EXPECT_EQ(pdfInfoField(file, "Creator"), "Virkapakka 11.69/64");
  EXPECT_EQ(pdfInfoField(file, "Author"), "");
  EXPECT_EQ(pdfInfoField(file, "Page size"), "595 x 842 pts (A4)");
  const QString second = pdfPageText(file, 2);
  EXPECT_TRUE(second.contains("anlegg.tubx")) << second.toStdString();
  EXPECT_TRUE(second.contains("side 2")) << second.toStdString();
  EXPECT_TRUE(second.contains("linje 70 i pumpestasjonen")) << second.toStdString();
  // Exactly one viewer launch is expected, recorded by the sandbox as the absolute file path
  // followed by "|".
  EXPECT_EQ(box.launched, QStringList({QFileInfo(file).absoluteFilePath() + "|"}));
  EXPECT_TRUE(box.messages.messages.empty());
  // Whatever title the job used, the print title is "utskrift" again once the job ends.
  EXPECT_EQ(PrintTitle(), "utskrift");
}

TEST_F(TextPrintPdfTest, LandscapeFollowsRotatedView) {
  WriteSettingBool("RotatedView", true);
  ASSERT_TRUE(printText("anlegg", "a", true));
  EXPECT_EQ(pdfInfoField(pdfFolder() + "/anlegg.PDF", "Page size"), "842 x 595 pts (A4)");
}

TEST_F(TextPrintPdfTest, MissingOrEmptyFolderMeansTheWorkingFolder) {
  // A folder that does not exist gives exactly one message, but the job still writes two pages to
  // the working folder and launches the viewer once.
  WriteSetting("PDF-mappe", box.path("finst-ikkje"));
  ASSERT_TRUE(printText("anlegg.tubx", lines(70), true));

  ASSERT_EQ(box.messages.messages.size(), 1u);
  EXPECT_EQ(box.messages.messages[0].text, "Stien til PDF-mappa er feil");
  const QString file = box.path("work/anlegg.tubx.PDF");
  EXPECT_EQ(pdfPageCount(file), 2);
  EXPECT_EQ(box.launched.size(), 1);

  // An empty setting also falls back to the working folder, and the message count stays at the one
  // left by the first print.
  WriteSetting("PDF-mappe", "");
  ASSERT_TRUE(printText("tom.tubx", "a", true));
  EXPECT_EQ(box.messages.messages.size(), 1u) << "an empty setting is no error";
  EXPECT_TRUE(QFileInfo::exists(box.path("work/tom.tubx.PDF")));
}

TEST_F(TextPrintPdfTest, SeparatorsInTheTitleStayInTheFileName) {
  // Both '/' and '\' in the title become '_', so the file stays in the PDF folder. The sandbox
  // root is also checked, and it must hold no PDF files.
  ASSERT_TRUE(printText("../anlegg\\b.tubx", "a", true));
  EXPECT_TRUE(QFileInfo::exists(pdfFolder() + "/.._anlegg_b.tubx.PDF"));
  EXPECT_EQ(QDir(box.path("")).entryList({"*.PDF"}), QStringList());
}

TEST_F(TextPrintPdfTest, FileThatCannotBeCreatedEndsTheJobWithoutViewer) {
  // A folder with the target file's name means the PDF file cannot be created.
  QDir().mkpath(pdfFolder() + "/anlegg.tubx.PDF");
  SetPrintTitle("anlegg.tubx");
  // PrintToPdf is called directly here, so the title and the page routine are set by hand.
  SetPageRoutine([] { PrintPageHeader("anlegg.tubx", true); });
  EXPECT_FALSE(PrintToPdf());

  ASSERT_EQ(box.messages.messages.size(), 1u);
  EXPECT_EQ(box.messages.messages[0].text, "Kan ikkje opprette eit nytt printcanvas");
  EXPECT_TRUE(box.launched.isEmpty());
  EXPECT_EQ(PrintTitle(), "utskrift");
  EXPECT_EQ(logTexts("FEIL: ").size(), 1);
}
