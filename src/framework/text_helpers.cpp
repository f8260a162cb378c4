/*
 * Pure QString helpers for blanks, object-line values, number formatting, word capitals and the
 * repair of Norwegian letters. The letter repairs go through mapLetters, a table lookup done once
 * per character.
 */
#include "framework/text_helpers.h"

#include <QLocale>
#include <initializer_list>
#include <utility>

namespace {

// Only blank, CR and LF count here; tabs and other white space stay.
bool isBlankOrLineEnd(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

// One pass over the text; a character produced by a rule is not looked at
// again because every input character is mapped exactly once.
QString mapLetters(const QString& text, std::initializer_list<std::pair<char16_t, char16_t>> table) {
  QString out = text;
  for (QChar& c : out)
    for (const auto& [from, to] : table)
      if (c.unicode() == from) {
        c = QChar(to);
        break;
      }
  return out;
}

}  // namespace

QString ValueSafe(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (c == u'\r' || c == u'\n' || c == u';') c = u' ';
  return out;
}

QString TrimBlanks(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && isBlankOrLineEnd(text[first])) ++first;
  while (last > first && isBlankOrLineEnd(text[last - 1])) --last;
  return text.mid(first, last - first);
}

QString TrimRightBlanks(const QString& text) {
  qsizetype last = text.size();
  while (last > 0 && text[last - 1] == u' ') --last;
  return text.left(last);
}

QString CollapseBlanks(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i)
    if (!(text[i] == u' ' && i + 1 < text.size() && text[i + 1] == u' ')) out += text[i];
  return out;
}

QString TabsToBlanks(const QString& text) {
  QString out = text;
  out.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return TrimRightBlanks(out);
}

QString CapitalizeWords(const QString& text) {
  static const QString starters = QStringLiteral(" \"'()*+,-./:;=[\\]^_{}");
  const QLocale locale;
  // Lower-casing first makes "OSLO BY" come out as "Oslo By".
  QString out = locale.toLower(text);
  for (qsizetype i = 0; i < out.size(); ++i)
    if (i == 0 || starters.contains(out[i - 1])) {
      const QString upper = locale.toUpper(QString(out[i]));
      // A letter whose upper case is longer than one character stays lower case, so the positions
      // in the string do not shift.
      if (upper.size() == 1) out[i] = upper[0];
    }
  return out;
}

QString ReplaceFirst(const QString& text, const QString& oldText, const QString& newText) {
  // An empty search text never matches, so the text comes back unchanged.
  const qsizetype at = oldText.isEmpty() ? -1 : text.indexOf(oldText);
  if (at < 0) return text;
  QString out = text;
  return out.replace(at, oldText.size(), newText);
}

bool IsNumber(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (!(c.isDigit() || c == u',' || c == u'.')) return false;
  return true;
}

QString NumberText(double value, int width, int decimals) {
  if (width + decimals == 0) {
    // The value is rounded to two decimals and trailing zeros are cut: 2.50 gives "2.5", and 3.00
    // gives "3." and then "3".
    QString s = QString::asprintf("%12.2f", value).trimmed();
    while (s.contains(QLatin1Char('.')) && s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
  }
  QString s = QString::asprintf("%*.*f", width, decimals, value);
  if (width == 100) {
    qsizetype first = 0;
    while (first < s.size() && s[first] == u' ') ++first;
    s.remove(0, first);
  }
  return s;
}

QString FixQuotedLetters(const QString& text) {
  static const std::pair<const char*, char16_t> codes[] = {
      {"F8", u'ø'}, {"D8", u'Ø'}, {"E5", u'å'}, {"C5", u'Å'}, {"E6", u'æ'}, {"C6", u'Æ'}};
  QString out = text;
  bool replaced = true;
  // Passes repeat until one changes nothing, because each pass replaces only the first "=" code,
  // or else the first "%" code, of each letter.
  while (replaced) {
    replaced = false;
    for (const auto& [hex, letter] : codes) {
      qsizetype at = out.indexOf(QLatin1Char('=') + QLatin1StringView(hex));
      if (at < 0) at = out.indexOf(QLatin1Char('%') + QLatin1StringView(hex));
      if (at < 0) continue;
      out.replace(at, 3, QChar(letter));
      replaced = true;
    }
  }
  return out;
}

QString FixDosLetters(const QString& text) {
  return mapLetters(text, {{0x008F, u'Å'},
                           {0x009D, u'Ø'},
                           {u'ø', u'°'},
                           {0x2018, u'æ'},
                           {0x2019, u'Æ'},
                           {0x2020, u'å'},
                           {0x203A, u'ø'}});
}

QString FixAppleLetters(const QString& text) {
  return mapLetters(text, {{0x0081, u'Å'}, {0x00AE, u'Æ'}, {0x00AF, u'Ø'}, {0x00BE, u'æ'}, {0x00BF, u'ø'}, {0x0152, u'å'}});
}

QString conversionErrorMessage(const QString& value) {
  return QStringLiteral("'%1' is not a valid integer value").arg(value);
}
