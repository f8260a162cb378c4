// Dates and times as the user's locale writes them, and the date and time
// separators found once at start-up.
#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// Finds the separators from the current date and time in the locale.
void initDateSeparators(const QLocale& locale = QLocale(), const QDateTime& now = QDateTime::currentDateTime());
QChar DateSeparator();  // ".", "-" or "/"
QChar TimeSeparator();  // ":" or "."

// The locale's short date, a blank and its long time without the zone: the
// text of every log line and of the time stamps in the configuration file.
QString localeDateTimeText(const QDateTime& when = QDateTime::currentDateTime(), const QLocale& locale = QLocale());

// A short-date text repaired to dd<sep>mm<sep>yyyy: a one-digit day or month
// gets a leading "0", a two-digit year gets "20" in front. A text that still
// does not have that form comes back as it was.
QString repairDateText(const QString& shortDate, QChar separator);
// The locale's short date of the day, repaired as above with DateSeparator.
QString DateText(const QDate& date, const QLocale& locale = QLocale());
// Characters 7-10, 4-5 and 1-2 of the locale's date-and-time text: yyyymmdd
// for a locale that writes dd.mm.yyyy.
QString DateDigits(const QDateTime& when, const QLocale& locale = QLocale());
