// A framework sandbox set up for the text print service: the log on, the
// first-run printer settings (10 mm margins, owner info, page numbers), a
// company for the header, and a fresh translation failure count. Jobs run on
// a recording page the size of an A4 PDF page at 96 dpi (793 x 1123 px,
// 793 / 210 px per mm).
#pragma once

#include <gtest/gtest.h>

#include "framework/configuration.h"
#include "framework/log.h"
#include "framework/framework_sandbox.h"
#include "output/print_translation.h"
#include "output/recording_text_page.h"
#include "output/text_print.h"
#include "support/pdf_tools.h"
#include "support/qt_print.h"

class TextPrintTest : public ::testing::Test {
 protected:
  TextPrintTest() {
    box.write(box.etcIni(), "[STANDARD]\r\nLogToFile=1\r\n");
    startFramework({}, RunMode::Editor);
    writeFirstRunDefaults();
    WriteSetting("Virka_Navn", "Rør og Pumpe AS");
    WriteSetting("Virka_PostNr", "6800");
    WriteSetting("Virka_PostSted", "Førde");
    WriteSetting("Virka_Telefon", "57 00 00 00");
    WriteSetting("Virka_OrgNr", "987 654 321");
    WriteSetting("Virka_Epost", "post@rorogpumpe.no");
    resetPrintTranslation();
  }
  ~TextPrintTest() override {
    SetPageRoutine({});
    SetPrintTitle({});
    resetPrintTranslation();
  }

  static PageGeometry a4Pdf() { return pdfPageGeometry(QSize(595, 842)); }

  // The text editor's page routine on a recording page.
  void printOnRecorder(const QString& title, const QString& text, PageKind kind = PageKind::Pdf) {
    SetPrintTitle(title);
    SetPageRoutine([title, text] {
      PrintPageHeader(title, true);
      PrintLineFeed(1);
      PrintTextBlock(0, 0, text);
    });
    PrintOnPage(page, a4Pdf(), kind);
  }

  // The body is the only text in 8 points.
  std::vector<TextPageOp> bodyLines(int pageNumber = 0) const {
    std::vector<TextPageOp> body;
    for (const TextPageOp& op : page.texts(pageNumber))
      if (op.points == 8) body.push_back(op);
    return body;
  }
  QStringList bodyTexts(int pageNumber = 0) const {
    QStringList texts;
    for (const TextPageOp& op : bodyLines(pageNumber)) texts.append(op.text);
    return texts;
  }
  // The footer is the only text in 6 points.
  QString infoLine(int pageNumber) const {
    for (const TextPageOp& op : page.texts(pageNumber))
      if (op.points == 6) return op.text;
    return {};
  }

  // The log's texts without their time stamps, from the first that begins
  // with `prefix` on.
  static QStringList logTexts(const QString& prefix) {
    QStringList texts;
    for (const QString& line : logLines()) {
      const qsizetype at = line.indexOf(QLatin1Char(' ') + prefix);
      if (at >= 0) texts.append(line.mid(at + 1));
    }
    return texts;
  }

  FrameworkSandbox box;
  RecordingTextPage page;
};
