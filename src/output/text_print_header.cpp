/*
 * Draws the letter-style page header of a text print job. Depending on the settings, it draws a
 * title with either a logo or the company name, an information line as a footer or under the
 * title, and a rotated text down the left edge. It changes the shared job's cursor and font and
 * leaves the body font set with the cursor below the header. The helpers use job.page without a
 * check and rely on PrintPageHeader having verified it first.
 */
#include <QImageReader>

#include "framework/date_text.h"
#include "framework/folders.h"
#include "framework/settings_store.h"
#include "output/print_translation.h"
#include "output/text_page.h"
#include "output/text_print.h"
#include "output/text_print_job.h"

namespace {

// The suite fills in the user's initials; this program has none of its own.
const QString kOwnerInitials = QStringLiteral("NNN");
const QString kSideText = QStringLiteral("Ossora - Virkapakka 11.69");
constexpr int kHeaderPoints = 18;
constexpr int kBodyPoints = 8;
constexpr int kFooterPoints = 6;
constexpr int kSideTextPoints = 5;
constexpr int kLogoWidthMm = 55;
constexpr int kLogoHeightMm = 15;

QString headerFont() {
  // An empty Skriver_HeaderFont is written back as Verdana, so the setting is filled in after the
  // first header.
  QString family = ReadSetting(QStringLiteral("Skriver_HeaderFont"));
  if (family.isEmpty()) {
    family = QStringLiteral("Verdana");
    WriteSetting(QStringLiteral("Skriver_HeaderFont"), family);
  }
  return family;
}

// The logo at the cursor: stretched to a fixed size in a PDF, at its own
// pixel size on a printer. False when there is no logo to draw.
bool drawLogo() {
  TextPrintJob& job = printJob();
  // No logo outside print mode or when UseLogo is off.
  if (!job.printMode || !ReadSettingBool(QStringLiteral("UseLogo"))) return false;
  const QString file = LogoFile();
  QImageReader reader(file);
  const QSize own = reader.size();
  // A file that is missing, unreadable or of empty size gives false, so the caller prints the
  // company name in its place.
  if (!reader.canRead() || own.isEmpty()) return false;
  const QPoint at(px(job.cursorX + 1), px(job.cursorY));
  // In a PDF the logo is stretched to 55 x 15 mm converted to pixels; on a printer it keeps its
  // own pixel size.
  const QRect target = job.pdfMode ? QRect(at, QSize(px(kLogoWidthMm), px(kLogoHeightMm))) : QRect(at, own);
  job.page->drawPicture(target, file);
  return true;
}

void drawFooter(const QString& info) {
  TextPrintJob& job = printJob();
  setPrintFont(job.bodyFont, kFooterPoints);
  // Drawn one line height plus 10 pixels below the bottom edge, in the footer size. The body size
  // is set again afterwards.
  job.page->drawText(px(job.leftMargin), job.bottomEdge + job.page->textHeight() + 10, TranslatePrintText(info));
  setPrintFont(job.bodyFont, kBodyPoints);
}

void drawSideText() {
  TextPrintJob& job = printJob();
  setPrintFont(QStringLiteral("Verdana"), kSideTextPoints);
  const double pageHeightMm = job.geometry.surface.height() / job.geometry.pixelsPerMm;
  // Placed 3 mm from the left, half a page height below the cursor, so it runs upward around the
  // middle of the page.
  job.page->drawRotatedText(px(3), px(job.cursorY + pageHeightMm / 2), TranslatePrintText(kSideText));
}

}  // namespace

QString PrintInfoLine(const QDateTime& now, int pageNumber) {
  QString line;
  if (ReadSettingBool(QStringLiteral("PrintOwnerInfo")))
    line = QLatin1Char('[') + localeDateTimeText(now) + QStringLiteral("  ") + kOwnerInitials + QStringLiteral("]  ");
  line += ReadSetting(QStringLiteral("Virka_Navn")) + QLatin1Char(' ') + ReadSetting(QStringLiteral("Virka_PostNr")) +
          QLatin1Char(' ') + ReadSetting(QStringLiteral("Virka_PostSted")) + QLatin1Char(' ') +
          QStringLiteral("Telefon") + QStringLiteral(": ") + ReadSetting(QStringLiteral("Virka_Telefon"));
  const QString fax = ReadSetting(QStringLiteral("Virka_Telefax"));
  // The fax part is left out entirely when no number is set.
  if (!fax.isEmpty()) line += QStringLiteral(" Telefax: ") + fax;
  line += QStringLiteral(" Org.nr: ") + ReadSetting(QStringLiteral("Virka_OrgNr")) + QStringLiteral("  E-post:") +
          ReadSetting(QStringLiteral("Virka_Epost"));
  // The page number is appended only when Skriver_BrevSidenummer is exactly 1.
  if (ReadSettingInt(QStringLiteral("Skriver_BrevSidenummer")) == 1)
    line += QStringLiteral("  -  side ") + QString::number(pageNumber);
  return line;
}

void PrintPageHeader(const QString& title, bool footer) {
  TextPrintJob& job = printJob();
  // The title is stored before the early return, so PrintTextBlock can repeat it on later pages
  // even when nothing is drawn now.
  job.headerTitle = title;
  if (!job.page || job.failed) return;
  // Uses the page number as it stands before the header moves anything.
  const QString info = PrintInfoLine(QDateTime::currentDateTime(), job.pageNumber);
  job.cursorX = job.leftMargin;
  // A header always starts at the top margins, wherever the cursor was.
  job.cursorY = job.topMargin;
  setPrintFont(headerFont(), kHeaderPoints);

  const bool preprinted = ReadSettingInt(QStringLiteral("Skriver_FortryktHeader")) == 1;
  if (preprinted) {
    // On paper with a printed letterhead, PrnLHJH equal to 1 puts the title at the right; any
    // other value puts it at the left.
    if (ReadSettingInt(QStringLiteral("PrnLHJH")) == 1)
      printRight(0, title);
    else
      printLeft(0, title);
    PrintLineFeed(1);
    setPrintFont(job.bodyFont, kBodyPoints);
  } else {
    // On plain paper, the logo, or the company name when there is no logo, goes left and the title
    // goes right on the same line.
    if (!drawLogo()) printLeft(0, ReadSetting(QStringLiteral("Virka_Navn")));
    printRight(0, title);
    PrintLineFeed(1);
    setPrintFont(job.bodyFont, kBodyPoints);
    if (footer)
      drawFooter(info);
    else
      printLeft(0, info);
  }
  drawSideText();
  setPrintFont(job.bodyFont, kBodyPoints);
  // Leaves two lines below the header. For preprinted paper, Skriver_Logojustering adds that many
  // more lines.
  PrintLineFeed(2 + (preprinted ? ReadSettingInt(QStringLiteral("Skriver_Logojustering")) : 0));
}
