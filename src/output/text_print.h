// The text print service: pages of text under the suite's letter-style
// header, on a printer or in a PDF file that then opens in the PDF viewer.
//
// A caller sets the print title and a page routine and starts a job with
// PrintToPrinter or PrintToPdf. The routine draws through the text
// operations below, which work in whole millimetres from a cursor that
// starts at the top-left margins; PrintTextBlock breaks lines and pages by
// itself. One job runs at a time; the title is cleared when it ends.
//
// Configuration (section "STANDARD"): margins "Skriver_VenstreMarg",
// "Skriver_ToppMarg", "Skriver_HoyreMarg", "Skriver_BunnMarg" (mm);
// "RotatedView" (landscape); "Skriver_VisDialog" (1: no printer dialog);
// "DefaultPrinterName"; "PrintOwnerInfo"; "Skriver_BrevSidenummer";
// "Skriver_HeaderFont"; "Skriver_Font"; "Skriver_FortryktHeader" (paper with
// a printed letterhead), "PrnLHJH", "Skriver_Logojustering"; "UseLogo";
// "PDF-mappe"; the company's "Virka_*" keys; translation (print_translation.h).
#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <functional>

class QPrinter;
class TextPage;

using PageRoutine = std::function<void()>;

// The title names the job, the PDF file and the header; "utskrift" while
// none is set.
void SetPrintTitle(const QString& title);
QString PrintTitle();
void SetPageRoutine(PageRoutine routine);

// Prints the job on a new printer object. False when the job was cancelled
// or failed.
bool PrintToPrinter();
// Prints the job on the given printer (which keeps its settings afterwards).
bool PrintToPrinter(QPrinter& printer);
// Writes the job to "PDF-mappe" + title + ".PDF" and opens the file in the
// system's PDF viewer. False (and no viewer) when the file was not written.
bool PrintToPdf();

// Prints a text under the letter header: the text editor's print command.
bool printText(const QString& title, const QString& text, bool toPdf);

// How a page of the job is measured: the pixel size of the surface and the
// pixels per millimetre.
struct PageGeometry {
  QSize surface;
  double pixelsPerMm = 1.0;
};
// A PDF page of that size in points, drawn at 96 pixels per inch.
PageGeometry pdfPageGeometry(QSize points);
// A printer's printable area in pixels on paper of that width.
PageGeometry printerPageGeometry(QSize printablePixels, double paperWidthMm);

enum class PageKind { Printer, Pdf };
// Runs the page routine as one job on the page: what the two routes do once
// their page exists. False when a new page could not be started.
bool PrintOnPage(TextPage& page, const PageGeometry& geometry, PageKind kind);

// The text operations for page routines.
void PrintPageHeader(const QString& title, bool footer);
// Moves the cursor down n line heights.
void PrintLineFeed(double lines);
// Lays the text out from the cursor, `xOffset` mm to the right of it, in
// lines `width` mm wide (0 or less: up to the right edge), over as many
// pages as it needs.
void PrintTextBlock(int xOffset, int width, const QString& text);
// Ends the page and starts the next one; the cursor goes back to the margins.
void PrintNewPage();

// The header's information line for that page number.
QString PrintInfoLine(const QDateTime& now, int pageNumber);
