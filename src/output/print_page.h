// A printed page as a file, without a printer: the document drawn in print
// mode on one landscape sheet of its paper at 600 dpi, as PDF or PNG. The
// headless renderer's page output.
#pragma once

#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QStringList>

#include "output/print_pass.h"

constexpr int kPrintPageDpi = 600;

// The whole landscape sheet of the paper index (A4 for an index outside 0..4), without margins.
QPageLayout printPageLayout(int paperIndex);
// Its size in pixels at 600 dpi, as a PDF writer reports it (A4: 7017 x 4958).
QSize printPagePixels(int paperIndex);

// The print settings a document carries in its head: paper, frame, scales
// and margin; the print dialog's start values when it has none. The title
// block is on, the outline off, the print origin at (0, 0).
PrintSettings documentPrintSettings(const QStringList& lines);
// The title fields with the company name, "UseLogo" and the logo file from
// the configuration.
TitleBlockInputs configuredTitleBlockInputs(const TitleFields& fields, const QString& fileName);
// The same with the document's own title fields.
TitleBlockInputs documentTitleBlockInputs(const QStringList& lines, const QString& fileName);

// Writes the page to a .pdf or .png file. On failure returns false with a
// Norwegian message; the pass's own messages stay on the walker.
bool writePrintPage(Walker& walker, const ObjectListSource& list, const PrintSettings& settings,
                    const TitleBlockProvider& inputs, const QString& path, QString& error);
