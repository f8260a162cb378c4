// Whole files as bytes, with the reason for a failure in the user's
// language. Writing goes through a temporary file that replaces the old one
// only when everything was written, so a failed write leaves it as it was.
#pragma once

#include <QByteArray>
#include <QString>

// False with "Kan ikkje opne fila ..." or "Kan ikkje lese fila ..." and the reason.
bool readWholeFile(const QString& path, QByteArray& bytes, QString& error);
// False with "Kan ikkje lagre fila ..." and the reason.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error);
