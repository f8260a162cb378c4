// Files that the renderer's outputs write: opened through a temporary file
// so that a failed write leaves an old file as it was, with the Norwegian
// messages the outputs share.
#pragma once

#include <QImage>
#include <QSaveFile>
#include <QSize>
#include <QString>

// Opens the file for writing; false with "Kan ikkje skrive fila ..." and the reason.
bool openOutputFile(QSaveFile& file, QString& error);
// Puts the written file in place; false with the reason.
bool commitOutputFile(QSaveFile& file, QString& error);

// Writes the image into the open file as PNG; false with a message.
bool saveImageAsPng(const QImage& image, QSaveFile& file, QString& error);

// Raster pictures larger than a limit are refused rather than exhausting
// memory: the message for a picture of this size, empty when it fits.
QString pictureSizeError(QSize size);
