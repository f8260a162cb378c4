#include "editing/renumbering.h"

#include "document/number.h"

int renumberedPoint(int n, int first, int countBefore, int countAfter) {
  if (n < first) return n;
  if (n >= first + countBefore) return n + countAfter - countBefore;
  if (n - first < countAfter && n != first + countBefore - 1) return n;
  return first + countAfter - 1;
}

QString renumberLine(const QString& line, int first, int countBefore, int countAfter) {
  if (!line.contains(QLatin1StringView("POS"), Qt::CaseInsensitive)) return line;
  // Values never hold ";", so the tokens are the parts between semicolons;
  // the first two are "OBJECT BEGIN" and the TYPE token, and "OBJECT END"
  // ends the keys.
  QStringList tokens = line.split(QLatin1Char(';'));
  bool changed = false;
  for (qsizetype i = 2; i < tokens.size(); ++i) {
    const QString& token = tokens[i];
    if (token.trimmed() == QLatin1StringView("OBJECT END")) break;
    const qsizetype colon = token.indexOf(QLatin1Char(':'));
    if (colon < 0 || token.left(colon).trimmed().toUpper() != QLatin1StringView("POS")) continue;
    const qsizetype comma = token.indexOf(QLatin1Char(','), colon + 1);
    const qsizetype end = comma < 0 ? token.size() : comma;
    const auto n = parseWholeNumber(QStringView(token).mid(colon + 1, end - colon - 1).trimmed());
    if (!n) return line;  // a reference that is not a number is left to the renderer's message
    const int shifted = renumberedPoint(*n, first, countBefore, countAfter);
    if (shifted == *n) continue;
    tokens[i] = token.left(colon + 1) + QString::number(shifted) + token.mid(end);
    changed = true;
  }
  return changed ? tokens.join(QLatin1Char(';')) : line;
}

LineChange renumberLinesFrom(const QStringList& lines, int fromLine, int first, int countBefore,
                             int countAfter) {
  LineChange change;
  if (countBefore == countAfter) return change;
  for (int i = qMax(0, fromLine); i < lines.size(); ++i) {
    QString renumbered = renumberLine(lines[i], first, countBefore, countAfter);
    if (renumbered != lines[i]) change.add({i, 1, {renumbered}});
  }
  return change;
}
