// The page frame and the title block that close a printed page: a frame at
// the margin and, in its lower right corner, a block of 100 x 30 grid units
// with the logo or company name, the title, the drawing's title fields, two
// free texts and a print stamp. Everything is placed in page pixels of the
// printer page, unshifted by the print origin.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "document/section_lines.h"

class Walker;

// What the block shows, read from its owner at the moment of drawing.
struct TitleBlockInputs {
  TitleFields fields;
  QString fileName;      // the diagram's file name as its owner holds it
  QDateTime stampTime;   // invalid: the moment of drawing
  bool useLogo = false;  // "UseLogo"
  QString logoPath;      // the logo picture; the company name stands in when it is missing
  QString companyName;   // "Virka_Navn"
};

using TitleBlockProvider = std::function<TitleBlockInputs()>;

// The initials of the suite's user information, which this program never sets.
extern const char* const kPrintInitials;

// "Utskrift: [NNN] " + date and time in the user's locale + "  -  " + file name.
QString printStampText(const QDateTime& when, const QString& fileName);

// Draws frame and block on the walker's surface, a printer page, in page
// coordinates with the walker's print settings and colours.
void drawPageFrame(Walker& walker, const TitleBlockInputs& inputs);

// Makes the walker close its print passes with frame and block, asking the
// provider for the values each time.
void installPageFrame(Walker& walker, TitleBlockProvider provider);
