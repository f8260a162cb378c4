#include "framework/file_types.h"

#include <QStringList>

namespace {

const QStringList kDrawing = {"DWG", "DXF", "DWB", "STP", "STEP", "SMC", "NWD", "DWFX", "IGS", "ORD", "IFC", "TUBX"};
const QStringList kPicture = {"JPG", "JPEG", "PNG", "TIF", "TIFF", "BMP", "XCF", "PSD", "GIF", "HEIC", "JFIF"};
// "DOCS" with an S is the suite's own list; Word's "DOCX" is not in it.
const QStringList kOffice = {"XLS", "XLSX", "DOC", "DOCS", "PPT", "XLSM", "ODG", "ODB", "ODS", "ODP", "ODT"};

}  // namespace

QString fileExtension(const QString& fileName) {
  const QString upper = fileName.toUpper();
  return upper.mid(upper.lastIndexOf(u'.') + 1);
}

FileClasses FileExtensionClass(const QString& fileName) {
  const QString ext = fileExtension(fileName);
  return {kDrawing.contains(ext), kPicture.contains(ext), kOffice.contains(ext)};
}
