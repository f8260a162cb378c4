// The printer route on a printer that writes a PDF file, with the set-up
// step scripted.
#include <QFileInfo>
#include <QPrinter>

#include "output/printer_setup.h"
#include "text_print_fixture.h"

// The fixture's QPrinter writes a PDF file into the sandbox, so printed pages can be counted and
// read back. Each page prints the "anlegg" header, one line feed and then `text`.
class TextPrintPrinterTest : public TextPrintTest {
 protected:
  TextPrintPrinterTest() {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output());
    SetPrintTitle("anlegg");
    // The routine captures `this`, so a test can change `text` before it prints.
    SetPageRoutine([this] {
      PrintPageHeader("anlegg", true);
      PrintLineFeed(1);
      PrintTextBlock(0, 0, text);
    });
  }
  QString output() const { return box.path("utskrift.pdf"); }

  QPrinter printer;
  QString text = "pumpe\nventil";
  // Counts how often the set-up step runs. This default handler accepts every set-up, and a
  // handler that a test creates takes over while it lives.
  int setups = 0;
  ScopedPrinterSetupHandler setup{[this](QPrinter&) {
    ++setups;
    return true;
  }};
};

TEST_F(TextPrintPrinterTest, DirectPrintingSkipsTheSetupAndSaysLandscape) {
  // With this setting the test expects no set-up call and the direct-printing log lines.
  WriteSettingInt("Skriver_VisDialog", 1);
  WriteSettingBool("RotatedView", false);
  ASSERT_TRUE(PrintToPrinter(printer));

  EXPECT_EQ(setups, 0);
  EXPECT_EQ(logTexts("PRINT: "), QStringList({"PRINT: Skriver ut anlegg", "PRINT: Setter rotering",
                                               "PRINT: Direkte utskrift, Orientering=Landskap"}));
  // The log reports landscape, yet the printer's own layout is expected to stay portrait.
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(printer.docName(), "anlegg");
  EXPECT_EQ(pdfPageCount(output()), 1);
  EXPECT_EQ(PrintTitle(), "utskrift");
}

TEST_F(TextPrintPrinterTest, CancelledSetupPrintsNothing) {
  const ScopedPrinterSetupHandler cancel([this](QPrinter&) {
    ++setups;
    return false;
  });
  EXPECT_FALSE(PrintToPrinter(printer));
  EXPECT_EQ(setups, 1);
  EXPECT_FALSE(QFileInfo::exists(output()));
  EXPECT_EQ(PrintTitle(), "utskrift");
}

TEST_F(TextPrintPrinterTest, WithoutSetupHandlerNothingIsPrinted) {
  // An empty handler counts as no handler, so the job fails before any file is written.
  const ScopedPrinterSetupHandler none{PrinterSetupHandler()};
  EXPECT_FALSE(PrintToPrinter(printer));
  EXPECT_FALSE(QFileInfo::exists(output()));
}

TEST_F(TextPrintPrinterTest, UnknownPrinterIsLoggedAndTheJobGoesOn) {
  // An unknown printer name is logged after the job's first log line. The job then still goes
  // through set-up and prints one page.
  WriteSetting("DefaultPrinterName", "finst-ikkje");
  ASSERT_TRUE(PrintToPrinter(printer));
  EXPECT_EQ(logTexts("PRINT: ").mid(0, 3),
            QStringList({"PRINT: Skriver ut anlegg", "PRINT: Setter WinSpool til finst-ikkje",
                         "PRINT: Kan ikke sette printer til finst-ikkje"}));
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(pdfPageCount(output()), 1);
}

TEST_F(TextPrintPrinterTest, EachCopyStartsAtPageOne) {
  QStringList lines;
  for (int i = 1; i <= 150; ++i) lines.append(QString("linje %1").arg(i));
  text = lines.join('\n');
  // The handler asks for two copies. The six expected pages are three pages printed twice, and the
  // numbering restarts at "side 1" on page 4.
  const ScopedPrinterSetupHandler twoCopies([](QPrinter& p) {
    p.setCopyCount(2);
    return true;
  });
  ASSERT_TRUE(PrintToPrinter(printer));

  ASSERT_EQ(pdfPageCount(output()), 6);
  for (int pageNumber : {1, 4}) EXPECT_TRUE(pdfPageText(output(), pageNumber).contains("- side 1")) << pageNumber;
  for (int pageNumber : {3, 6}) EXPECT_TRUE(pdfPageText(output(), pageNumber).contains("- side 3")) << pageNumber;
  EXPECT_TRUE(pdfPageText(output(), 4).contains("linje 1 "));
}

TEST_F(TextPrintPrinterTest, PrinterThatCannotBeginEndsTheJob) {
  // A folder that does not exist stops the printer from beginning. The job then ends with one
  // message and one "FEIL: " log line.
  printer.setOutputFileName(box.path("finst-ikkje/utskrift.pdf"));
  EXPECT_FALSE(PrintToPrinter(printer));
  ASSERT_EQ(box.messages.messages.size(), 1u);
  EXPECT_EQ(box.messages.messages[0].text, "Kan ikkje tilordne printpeker");
  EXPECT_EQ(logTexts("FEIL: ").size(), 1);
  EXPECT_EQ(PrintTitle(), "utskrift");
}
