// Small rewrites of object lines that several commands share: keys put in
// before "OBJECT END", key tokens taken out, and the point-line test.
#pragma once

#include <QString>
#include <QStringView>

// The line with `keys` (each ending in ";") inserted at the start of the
// first token that begins with "OBJECT END", so they stay inside the object.
// A line without such a token is closed first: ";" when it does not end in
// one, then the keys, then "OBJECT END;".
QString insertKeysBeforeObjectEnd(const QString& line, const QString& keys);

// The line without the tokens whose key (trimmed, any case) is `key`.
QString withoutKeyTokens(const QString& line, QStringView key);

// An object line whose TYPE is POINT: a set-point.
bool isPointLine(QStringView line);
