/*
 * Rewrites object lines as ';'-separated tokens: it finds the token starting "OBJECT END" and
 * inserts keys ahead of it, drops tokens by key, and tests whether the object's type keyword is
 * POINT.
 */
#include "editing/object_line_edit.h"

#include <QStringList>

#include "document/object_line.h"

namespace {

const QLatin1StringView kObjectEnd("OBJECT END");

// Index of the first character of the token that begins with "OBJECT END",
// or -1. A token begins at the line's start or right after a ";".
qsizetype objectEndToken(const QString& line) {
  qsizetype start = 0;
  // `start` can equal the size after a trailing ';'; mid then gives an empty view and the next
  // indexOf returns -1.
  while (start <= line.size()) {
    // Tokens are trimmed first, so leading spaces before "OBJECT END" still match.
    if (trimTokenText(QStringView(line).mid(start)).startsWith(kObjectEnd)) return start;
    const qsizetype semi = line.indexOf(u';', start);
    if (semi < 0) return -1;
    start = semi + 1;
  }
  return -1;
}

}  // namespace

QString insertKeysBeforeObjectEnd(const QString& line, const QString& keys) {
  const qsizetype at = objectEndToken(line);
  if (at >= 0) return line.left(at) + keys + line.mid(at);
  QString closed = line;
  if (!closed.endsWith(u';')) closed += u';';
  return closed + keys + kObjectEnd + u';';
}

QString withoutKeyTokens(const QString& line, QStringView key) {
  QStringList tokens = line.split(u';');
  bool removed = false;
  // Walking backwards keeps the remaining indices valid after removeAt.
  for (qsizetype i = tokens.size() - 1; i >= 0; --i) {
    const qsizetype colon = tokens[i].indexOf(u':');
    // Tokens without a colon, such as "OBJECT BEGIN", are never removed.
    if (colon < 0) continue;
    if (trimTokenText(QStringView(tokens[i]).left(colon)).compare(key, Qt::CaseInsensitive) != 0) continue;
    tokens.removeAt(i);
    removed = true;
  }
  return removed ? tokens.join(u';') : line;
}

bool isPointLine(QStringView line) {
  const auto keyword = objectTypeKeyword(line);
  return keyword && *keyword == QLatin1StringView("POINT");
}
