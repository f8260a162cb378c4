/*
 * Implements the editor's whole-text commands as functions that take the lines and return new
 * lines, leaving the input untouched, so the window can set the result back or drop it.
 */
#include "framework/text_commands.h"

#include <QCollator>
#include <algorithm>

qsizetype findLineContaining(const QStringList& lines, const QString& text, qsizetype from) {
  // A negative start counts as 0, and a start at or past the end returns -1 without looking at any
  // line.
  for (qsizetype i = std::max<qsizetype>(from, 0); i < lines.size(); ++i)
    if (lines[i].contains(text, Qt::CaseInsensitive)) return i;
  return -1;
}

// Splitting one line at its first "><" and going on with the second half is
// the same as splitting it at every "><", since two pairs cannot overlap.
XmlBreakResult breakXmlLines(const QStringList& lines, const std::function<void(int, qsizetype)>& progress) {
  XmlBreakResult result;
  result.lines.reserve(lines.size());
  for (const QString& line : lines) {
    qsizetype start = 0;
    for (qsizetype at = line.indexOf(QLatin1StringView("><")); at >= 0;
         at = line.indexOf(QLatin1StringView("><"), at + 1)) {
      // Each piece keeps its ">", so "<a><b>" gives "<a>" and then "<b>", with inserted = 1.
      result.lines.append(line.mid(start, at + 1 - start));
      start = at + 1;
      ++result.inserted;
      // The index passed is that of the piece just appended.
      if (progress) progress(result.inserted, result.lines.size() - 1);
    }
    result.lines.append(line.mid(start));
  }
  return result;
}

QStringList sortLines(const QStringList& lines, const QLocale& locale) {
  QCollator collator(locale);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  QStringList sorted = lines;
  // Because the sort is stable, lines that collate as equal, such as "abc" and "ABC", keep their
  // input order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  return sorted;
}

QString blankNthSemicolon(const QString& line, int n) {
  if (n < 1) return line;
  int seen = 0;
  for (qsizetype i = 0; i < line.size(); ++i)
    if (line[i] == u';' && ++seen == n) {
      QString changed = line;
      changed[i] = u' ';
      return changed;
    }
  return line;
}

QString upperCaseLine(const QString& line) { return QLocale().toUpper(line); }
QString lowerCaseLine(const QString& line) { return QLocale().toLower(line); }

QStringList mapLines(const QStringList& lines, const std::function<QString(const QString&)>& change) {
  QStringList out;
  out.reserve(lines.size());
  for (const QString& line : lines) out.append(change(line));
  return out;
}
