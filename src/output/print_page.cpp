#include "output/print_page.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include "document/diagram_file.h"
#include "framework/folders.h"
#include "framework/settings_store.h"
#include "output/output_file.h"

namespace {

// Indices 1 to 4 give A3 to A0; 0, negatives and anything above 4 all fall to A4.
QPageSize::PageSizeId paperId(int paperIndex) {
  switch (paperIndex) {
    case 1: return QPageSize::A3;
    case 2: return QPageSize::A2;
    case 3: return QPageSize::A1;
    case 4: return QPageSize::A0;
    default: return QPageSize::A4;
  }
}

// Lines 0 to 2 as the editor sees them once the head is repaired: a missing
// section line stands in with its default.
QStringList documentHead(const QStringList& lines) {
  QStringList head = lines.mid(0, 3);
  // The at(1) and at(2) calls below rely on this repair to give the head its lines.
  repairHead(head, {});
  return head;
}

bool writePdfPage(Walker& walker, const ObjectListSource& list, const PrintSettings& settings,
                  const TitleBlockProvider& inputs, QSaveFile& file, QString& error) {
  // The writer writes into the QSaveFile, so cancelling the save also discards the PDF. Its
  // resolution matches printPagePixels, so a device unit is one pixel there.
  QPdfWriter pdf(&file);
  pdf.setResolution(kPrintPageDpi);
  pdf.setPageLayout(printPageLayout(settings.paperIndex));
  return printOnDevice(walker, list, pdf, settings, inputs, error);
}

bool writePngPage(Walker& walker, const ObjectListSource& list, const PrintSettings& settings,
                  const TitleBlockProvider& inputs, QSaveFile& file, QString& error) {
  // Four bytes a pixel: an A4 page of 7017 x 4958 takes about 139 MB.
  QImage image(printPagePixels(settings.paperIndex), QImage::Format_RGB32);
  image.fill(Qt::white);
  // Fonts are sized by the device's resolution: without it points come out
  // at screen size on a 600 dpi page.
  const int dotsPerMetre = qRound(kPrintPageDpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  // The && skips saving when drawing failed, so no PNG bytes reach the file.
  return printOnDevice(walker, list, image, settings, inputs, error) && saveImageAsPng(image, file, error);
}

}  // namespace

QPageLayout printPageLayout(int paperIndex) {
  return QPageLayout(QPageSize(paperId(paperIndex)), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

QSize printPagePixels(int paperIndex) { return printPageLayout(paperIndex).fullRectPixels(kPrintPageDpi).size(); }

PrintSettings documentPrintSettings(const QStringList& lines) {
  PrintSettingsLine line;
  // The read's result is not checked; the settings take whatever `line` holds afterwards.
  readPrintSettingsLine(documentHead(lines).at(2), line);
  PrintSettings settings;
  settings.paperIndex = line.paperSize;
  settings.printFrame = line.printFrame;
  settings.printScale = line.printScale;
  settings.fontScale = line.fontScale;
  settings.penScale = line.penScale;
  settings.margin = line.printBorder;
  return settings;
}

TitleBlockInputs configuredTitleBlockInputs(const TitleFields& fields, const QString& fileName) {
  TitleBlockInputs inputs;
  inputs.fields = fields;
  inputs.fileName = fileName;
  inputs.useLogo = ReadSettingBool(QStringLiteral("UseLogo"));
  inputs.logoPath = LogoFile();
  inputs.companyName = ReadSetting(QStringLiteral("Virka_Navn"));
  return inputs;
}

TitleBlockInputs documentTitleBlockInputs(const QStringList& lines, const QString& fileName) {
  TitleFields fields;
  readTitleFields(documentHead(lines).at(1), fields);
  return configuredTitleBlockInputs(fields, fileName);
}

bool writePrintPage(Walker& walker, const ObjectListSource& list, const PrintSettings& settings,
                    const TitleBlockProvider& inputs, const QString& path, QString& error) {
  // The comparison ignores case, so "page.PDF" is a PDF; any other suffix, or none, gives a PNG.
  const bool pdf = QFileInfo(path).suffix().compare(QLatin1StringView("pdf"), Qt::CaseInsensitive) == 0;
  if (!pdf) {
    // This is checked before the file is opened, so a page too large for PNG never touches the
    // target.
    error = pictureSizeError(printPagePixels(settings.paperIndex));
    if (!error.isEmpty()) {
      error += QStringLiteral("; bruk .pdf");
      return false;
    }
  }
  QSaveFile file(path);
  if (!openOutputFile(file, error)) return false;
  const bool drawn = pdf ? writePdfPage(walker, list, settings, inputs, file, error)
                         : writePngPage(walker, list, settings, inputs, file, error);
  if (!drawn) {
    // The temporary is discarded and an existing file at the path stays as it was.
    file.cancelWriting();
    return false;
  }
  return commitOutputFile(file, error);
}
