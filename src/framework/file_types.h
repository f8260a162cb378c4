// Files sorted by extension into the classes that the clean-up of temporary
// folders spares: drawing and model files, pictures and office documents.
#pragma once

#include <QString>

// The text after the last "." in upper case; a name without "." is its own
// extension, so a file called "png" counts as a picture.
QString fileExtension(const QString& fileName);

struct FileClasses {
  bool drawing = false;
  bool picture = false;
  bool office = false;
};

FileClasses FileExtensionClass(const QString& fileName);
