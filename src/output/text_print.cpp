/*
 * Runs one text print job at a time through state held in a function-local static. PrintOnPage
 * fixes the order: the job is reset, then set up from settings and the page geometry, then the
 * page routine runs, then the job ends. The text operations read the shared job, work in
 * millimetres from its cursor, and convert to device pixels with px just before drawing. A failed
 * page start sets job.failed, after which every drawing call and the routine are skipped.
 * printText wraps this for plain text and hands it to the printer or PDF route.
 */
#include "output/text_print.h"

#include <algorithm>
#include <cmath>

#include "framework/progress.h"
#include "framework/settings_store.h"
#include "framework/text_helpers.h"
#include "output/line_breaking.h"
#include "output/print_translation.h"
#include "output/text_page.h"
#include "output/text_print_job.h"

namespace {

const QString kDefaultTitle = QStringLiteral("utskrift");

// The title and routine outlive a job: endPrintJob clears only the title, and the job itself is
// replaced wholesale by beginPrintJob.
struct ServiceState {
  QString title;
  PageRoutine routine;
  TextPrintJob job;
};

ServiceState& service() {
  static ServiceState s;
  return s;
}

}  // namespace

TextPrintJob& printJob() { return service().job; }

// Kept within the range the drawing code handles, whatever the margins in
// the configuration say.
int px(double mm) {
  constexpr double kLimit = 100'000'000;
  // For example, 10 mm at 3.776 pixels per mm gives 37.76, which truncates to 37.
  return int(std::clamp(mm * printJob().geometry.pixelsPerMm, -kLimit, kLimit));
}

void SetPrintTitle(const QString& title) { service().title = title; }

// A cleared title reads as the default again, so that a caller that forgets
// to set one gets a named file and header rather than nameless ones.
QString PrintTitle() { return service().title.isEmpty() ? kDefaultTitle : service().title; }

void SetPageRoutine(PageRoutine routine) { service().routine = std::move(routine); }

PageGeometry pdfPageGeometry(QSize points) {
  // For A4 at 595 x 842 points, the paper is round(209.9) = 210 mm and the surface is 793 x 1123
  // pixels. That gives 793 / 210 = 3.776 pixels per mm.
  const double paperWidthMm = std::round(points.width() / 72.0 * 25.4);
  const QSize surface(int(std::lround(points.width() / 72.0 * 96.0)), int(std::lround(points.height() / 72.0 * 96.0)));
  // A zero width gives 1 pixel per mm rather than dividing by zero.
  return {surface, paperWidthMm > 0 && surface.width() > 0 ? surface.width() / paperWidthMm : 1.0};
}

PageGeometry printerPageGeometry(QSize printablePixels, double paperWidthMm) {
  // The paper width is truncated, not rounded: 209.9 mm counts as 209.
  const int wholeMm = int(paperWidthMm);
  const bool measurable = wholeMm > 0 && printablePixels.width() > 0;
  return {printablePixels, measurable ? double(printablePixels.width()) / wholeMm : 1.0};
}

void beginPrintJob(TextPage& page, PageKind kind) {
  TextPrintJob& job = printJob();
  // Replacing the whole job clears failed, the cursor and the header title left over from an
  // earlier job.
  job = TextPrintJob();
  job.page = &page;
  job.printMode = true;
  job.pdfMode = kind == PageKind::Pdf;
  beginPrintTranslation();
}

void setUpPrintPage(const PageGeometry& geometry) {
  TextPrintJob& job = printJob();
  job.geometry = geometry;
  // The margins stay in millimetres for the cursor, while the right and bottom edges are kept in
  // pixels.
  job.leftMargin = ReadSettingInt(QStringLiteral("Skriver_VenstreMarg"));
  job.topMargin = ReadSettingInt(QStringLiteral("Skriver_ToppMarg"));
  // The minus 1 makes the edge the last usable pixel. For example, a width of 793 with a right
  // margin of 37 pixels gives a right edge of 755.
  job.rightEdge = geometry.surface.width() - px(ReadSettingInt(QStringLiteral("Skriver_HoyreMarg"))) - 1;
  job.bottomEdge = geometry.surface.height() - px(ReadSettingInt(QStringLiteral("Skriver_BunnMarg"))) - 1;
  job.cursorX = job.leftMargin;
  job.cursorY = job.topMargin;
  job.pageNumber = 1;
  job.bodyFont = ReadSetting(QStringLiteral("Skriver_Font"));
  if (job.bodyFont.isEmpty()) job.bodyFont = QStringLiteral("Verdana");
}

bool runPageRoutine() {
  // If the job has already failed, the routine is not run at all.
  if (service().routine && !printJob().failed) service().routine();
  return !printJob().failed;
}

void endPrintJob() {
  TextPrintJob& job = printJob();
  job.page = nullptr;
  job.printMode = false;
  job.pdfMode = false;
  service().title.clear();
}

bool PrintOnPage(TextPage& page, const PageGeometry& geometry, PageKind kind) {
  beginPrintJob(page, kind);
  setUpPrintPage(geometry);
  const bool ok = runPageRoutine();
  endPrintJob();
  return ok;
}

void setPrintFont(const QString& family, int points) {
  TextPrintJob& job = printJob();
  if (!job.page) return;
  job.page->setFont(family, points);
  // Rounds the pixel height down to whole millimetres and adds one. A 15 pixel line at 3.776
  // pixels per mm gives int(3.97) + 1 = 4 mm.
  job.lineHeight = int(job.page->textHeight() / job.geometry.pixelsPerMm) + 1;
}

void printLeft(int xOffset, const QString& text) {
  TextPrintJob& job = printJob();
  if (!job.page || job.failed) return;
  // The text starts 1 mm right of cursor plus offset; the sum is in millimetres and is converted
  // once.
  job.page->drawText(px(job.cursorX + xOffset + 1), px(job.cursorY), TranslatePrintText(text));
}

void printRight(int xOffset, const QString& text) {
  TextPrintJob& job = printJob();
  if (!job.page || job.failed) return;
  const QString shown = TranslatePrintText(text);
  // Right-aligned, so the text's end lies xOffset + 1 mm left of the right edge. The width is
  // measured on the translated text that is drawn.
  job.page->drawText(job.rightEdge - px(xOffset + 1) - job.page->textWidth(shown), px(job.cursorY), shown);
}

void PrintLineFeed(double lines) {
  TextPrintJob& job = printJob();
  // Fractional feeds round to whole millimetres; for example, 1.5 lines of 4 mm move the cursor 6
  // mm.
  job.cursorY = int(std::lround(job.cursorY + lines * job.lineHeight));
}

void PrintNewPage() {
  TextPrintJob& job = printJob();
  if (!job.printMode || !job.page || job.failed) return;
  // On failure the cursor and page number stay as they were, and failed stops every later drawing
  // call.
  if (!job.page->newPage()) {
    job.failed = true;
    return;
  }
  job.cursorX = job.leftMargin;
  job.cursorY = job.topMargin;
  ++job.pageNumber;
}

void PrintTextBlock(int xOffset, int width, const QString& text) {
  TextPrintJob& job = printJob();
  if (!job.page || job.failed) return;
  // A positive width is used as given. Otherwise the line runs from margin plus offset to the
  // right edge, mixing the pixel edge with converted millimetres.
  const int available = width > 0 ? px(width) : job.rightEdge - px(job.leftMargin + xOffset);
  const QString printable = TrimRightBlanks(printableText(text));
  LineBreaker lines(printable, available, [&job](const QString& s) { return job.page->textWidth(s); });
  // A long text fills many pages; the window shows how far the print has
  // come. A print begun is not stopped half-way: the pages already sent stay.
  ProgressRun progress(QStringLiteral("Skriv ut teksten"), printable.size());
  while (!lines.atEnd() && !job.failed) {
    const QString line = lines.next();
    // Breaks the page when the cursor plus two line heights reaches the bottom edge. The line
    // being printed and the one after must both fit above it.
    if (px(job.cursorY + 2 * job.lineHeight) >= job.bottomEdge) {
      PrintNewPage();
      // Each continuation page repeats the title of the last header drawn.
      PrintPageHeader(job.headerTitle, true);
      PrintLineFeed(1);
    }
    // Empty lines draw nothing but still advance the cursor, so blank lines in the text keep their
    // space.
    if (!line.isEmpty()) printLeft(xOffset, line);
    PrintLineFeed(1);
    progress.step(lines.position());
  }
}

bool printText(const QString& title, const QString& text, bool toPdf) {
  SetPrintTitle(title);
  // The routine holds its own copy of the text, so it stays valid until PrintToPdf or
  // PrintToPrinter runs it.
  SetPageRoutine([text] {
    PrintPageHeader(PrintTitle(), true);
    PrintLineFeed(1);
    PrintTextBlock(0, 0, text);
  });
  return toPdf ? PrintToPdf() : PrintToPrinter();
}
