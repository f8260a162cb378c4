/*
 * Works out the locale's date and time separators once from a formatted sample and keeps them in
 * file-level variables. It also builds date texts from the locale's short date and long time
 * formats, padding short dates to a fixed ten-character form.
 */
#include "framework/date_text.h"

namespace {

QChar dateSeparator = u'.';
QChar timeSeparator = u':';

// The locale's long time format without its time-zone field ("t"), which the
// log lines do not carry. Quoted literals are kept as they are.
QString longTimeFormat(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString out;
  bool quoted = false;
  for (QChar c : format) {
    // The quote toggles literal mode before the test, so the quote itself is kept and a "t" inside
    // quotes survives.
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    out += c;
  }
  return out.trimmed();
}

// Ten characters with the separator at indexes 2 and 5, e.g. "05.03.2024".
bool completeDate(const QString& s, QChar sep) { return s.size() == 10 && s[2] == sep && s[5] == sep; }

}  // namespace

void initDateSeparators(const QLocale& locale, const QDateTime& now) {
  // A time written without ":" is taken to use ".".
  timeSeparator = locale.toString(now.time(), longTimeFormat(locale)).contains(u':') ? u':' : u'.';
  const QString date = locale.toString(now.date(), QLocale::ShortFormat).left(10);
  // Each call starts again from ".", which stays when the short date holds none of the three
  // candidates; the first candidate found wins, in the order listed.
  dateSeparator = u'.';
  for (QChar c : {u'.', u'-', u'/'})
    if (date.contains(c)) {
      dateSeparator = c;
      break;
    }
}

QChar DateSeparator() { return dateSeparator; }
QChar TimeSeparator() { return timeSeparator; }

QString localeDateTimeText(const QDateTime& when, const QLocale& locale) {
  return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
         locale.toString(when.time(), longTimeFormat(locale));
}

QString repairDateText(const QString& shortDate, QChar sep) {
  QString s = shortDate;
  // Example "5.3.24": the day padding gives "05.3.24", the month padding at index 3 gives
  // "05.03.24", and at length 8 "20" goes in at index 6, giving "05.03.2024".
  if (!completeDate(s, sep) && s.size() >= 2 && s[1] == sep) s.prepend(u'0');
  if (!completeDate(s, sep) && s.size() >= 5 && s[4] == sep) s.insert(3, u'0');
  if (!completeDate(s, sep) && s.size() == 8) s.insert(6, QLatin1StringView("20"));
  return completeDate(s, sep) ? s : shortDate;
}

QString DateText(const QDate& date, const QLocale& locale) {
  return repairDateText(locale.toString(date, QLocale::ShortFormat), dateSeparator);
}

QString DateDigits(const QDateTime& when, const QLocale& locale) {
  const QString s = localeDateTimeText(when, locale);
  // The slices rely on the unrepaired locale text having the day at 0-1, the month at 3-4 and the
  // year at 6-9.
  return s.mid(6, 4) + s.mid(3, 2) + s.mid(0, 2);
}
