/*
 * Prints the current text print job to an A4 PDF in the configured folder and opens the finished
 * file with the shell. PrintToPdf builds the path from the job title, opens the file with
 * truncation, sets up a QPdfWriter on it, begins a painter and lets PrintOnPage draw through a
 * PainterTextPage. The geometry comes from the page size in points. Each failure after the path is
 * known goes through failPdfJob, which logs, shows a message and calls endPrintJob; a failure
 * after the file was opened also removes the file first.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "framework/log.h"
#include "framework/message_seam.h"
#include "framework/platform.h"
#include "framework/settings_store.h"
#include "framework/shell_open.h"
#include "framework/wait_cursor.h"
#include "output/text_page.h"
#include "output/text_print.h"
#include "output/text_print_job.h"

namespace {

// The text stamped into the PDF as its creator.
const QString kCreator = QStringLiteral("Virkapakka 11.69/64");
constexpr int kPdfResolution = 96;

// "PDF-mappe" + title + ".PDF". A folder that is set but missing is reported
// and the working folder takes its place, as it does for an empty setting.
// Separators in the title would name another folder, so they become "_".
QString pdfFilePath(const QString& title) {
  QString folder = ReadSettingPath(QStringLiteral("PDF-mappe"));
  // A folder setting that is not a directory is reported once here and then treated as empty.
  if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
    ShowMessage(QStringLiteral("Stien til PDF-mappa er feil"));
    folder.clear();
  }
  if (folder.isEmpty()) folder = platform::workingFolder();
  QString name = title;
  // A title of "a/b" gives the file name "a_b.PDF".
  name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
  return QDir(folder).absoluteFilePath(name + QStringLiteral(".PDF"));
}

// A job that cannot go on ends here, without a viewer: nothing usable was written.
bool failPdfJob(const QString& message, const QString& logText) {
  WriteLog(QStringLiteral("FEIL: ") + logText);
  ShowMessage(message);
  endPrintJob();
  return false;
}

void preparePdfWriter(QPdfWriter& writer, bool landscape, const QString& title) {
  writer.setCreator(kCreator);
  writer.setResolution(kPdfResolution);
  // Always A4, whatever paper the print settings name; zero margins make the full rectangle the
  // printable one.
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  // A refused rotation is only reported, and the job goes on in the writer's current orientation.
  if (!writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait))
    ShowMessage(QStringLiteral("Det er ikkje mogeleg å rotere sida på denne skrivaren - ") + title);
}

}  // namespace

bool PrintToPdf() {
  const ScopedWaitCursor cursor;
  const QString title = PrintTitle();
  const QString path = pdfFilePath(title);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return failPdfJob(QStringLiteral("Kan ikkje opprette eit nytt printcanvas"),
                      QStringLiteral("Kan ikkje opprette PDF-fila ") + path);
  QPdfWriter writer(&file);
  preparePdfWriter(writer, ReadSettingBool(QStringLiteral("RotatedView")), title);
  QPainter painter;
  if (!painter.begin(&writer)) {
    // The file was already opened and truncated, so it is removed rather than left empty.
    file.remove();
    return failPdfJob(QStringLiteral("Kan ikkje tilordne printpeker"),
                      QStringLiteral("Kan ikkje teikne i PDF-fila ") + path);
  }
  PainterTextPage page(painter, writer);
  const bool drawn = PrintOnPage(page, pdfPageGeometry(writer.pageLayout().fullRectPoints().size()), PageKind::Pdf);
  // painter.end() finishes the PDF output; the file's error is checked after it, so a failed disk
  // write in that last output also counts.
  const bool written = painter.end() && file.error() == QFileDevice::NoError;
  file.close();
  if (!drawn || !written) {
    file.remove();
    return failPdfJob(QStringLiteral("Kan ikkje skrive PDF-fila ") + path,
                      QStringLiteral("Kan ikkje skrive PDF-fila ") + path);
  }
  // This is reached only after both drawing and writing succeeded.
  ShellOpen(path);
  return true;
}
