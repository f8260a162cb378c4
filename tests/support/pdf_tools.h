// Reading PDF files in tests through poppler-utils (installed by make deps).
#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs a poppler tool and returns its standard output.
inline QString runPdfTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " failed (poppler-utils is installed by make deps): "
                  << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPageCount(const QString& file) {
  const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
  return pages.match(runPdfTool("pdfinfo", {file})).captured(1).toInt();
}

inline QString pdfInfoField(const QString& file, const QString& field) {
  const QRegularExpression line(QLatin1Char('^') + field + QStringLiteral(":[ \\t]*(.*)$"),
                                QRegularExpression::MultilineOption);
  return line.match(runPdfTool("pdfinfo", {file})).captured(1).trimmed();
}

// The text of one page, every run of blanks (line ends too) made one blank.
inline QString pdfPageText(const QString& file, int pageNumber) {
  const QString n = QString::number(pageNumber);
  return runPdfTool("pdftotext", {"-f", n, "-l", n, "-layout", file, "-"}).simplified();
}

// Page 1 rasterised at the resolution (pdftoppm), or a null image.
inline QImage pdfPageImage(const QString& file, int dpi) {
  QTemporaryDir dir;
  const QString stem = dir.filePath(QStringLiteral("side"));
  runPdfTool("pdftoppm", {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png", "-singlefile", file, stem});
  return QImage(stem + QStringLiteral(".png"));
}
