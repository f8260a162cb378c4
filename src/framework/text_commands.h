// The text editor's whole-text commands as functions of the lines: search,
// XML break-up, sorting, semicolon removal and the line-by-line clean-ups.
// The window reads its lines, calls one of these and sets the result back.
#pragma once

#include <QLocale>
#include <QStringList>
#include <functional>

// The first line from `from` on that contains the text, ignoring case; -1
// when there is none.
qsizetype findLineContaining(const QStringList& lines, const QString& text, qsizetype from);

struct XmlBreakResult {
  QStringList lines;
  int inserted = 0;  // line breaks put in
};
// Puts a line break between the ">" and "<" of every "><", so that each
// such pair ends up at a line end. `progress` hears the breaks so far and the
// index of the line being split.
XmlBreakResult breakXmlLines(const QStringList& lines,
                             const std::function<void(int inserted, qsizetype line)>& progress = {});

// Ascending by the locale's collation, case ignored; equal lines keep their order.
QStringList sortLines(const QStringList& lines, const QLocale& locale);

// The n-th ";" (from 1) becomes a blank; a line with fewer stays as it is.
QString blankNthSemicolon(const QString& line, int n);

QString upperCaseLine(const QString& line);
QString lowerCaseLine(const QString& line);

// Every line replaced by the function's result.
QStringList mapLines(const QStringList& lines, const std::function<QString(const QString&)>& change);
