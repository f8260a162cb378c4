// The state of the running text print job, shared by the files of the text
// print service. Not for other callers: they use text_print.h.
#pragma once

#include <QString>

#include "output/text_print.h"

class TextPage;

struct TextPrintJob {
  TextPage* page = nullptr;
  bool printMode = false;
  bool pdfMode = false;
  bool failed = false;  // a page could not be started; nothing more is drawn
  PageGeometry geometry;
  int leftMargin = 0, topMargin = 0;  // mm
  int rightEdge = 0, bottomEdge = 0;  // pixels
  int cursorX = 0, cursorY = 0;       // mm
  int lineHeight = 1;                 // mm
  int pageNumber = 1;
  QString headerTitle;  // the title of the last header, for the pages that follow
  QString bodyFont;
};

TextPrintJob& printJob();

// Whole pixels of a length in millimetres (truncated).
int px(double mm);

// Starts a job on the page: print mode on, PDF mode for PDF pages, the
// translation switches read.
void beginPrintJob(TextPage& page, PageKind kind);
// Margins, edges, cursor and page number for a fresh run of the routine.
void setUpPrintPage(const PageGeometry& geometry);
// Runs the page routine; false when the job failed on the way.
bool runPageRoutine();
// Clears the title and leaves print and PDF mode.
void endPrintJob();

// Text operations on the page, translated, at the cursor.
void setPrintFont(const QString& family, int points);
void printLeft(int xOffset, const QString& text);
void printRight(int xOffset, const QString& text);
