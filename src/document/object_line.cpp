#include "document/object_line.h"

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

// Inside a token CR and LF count as blanks.
QString withoutLineBreaks(QStringView text) {
  QString s = text.toString();
  if (s.contains(u'\r') || s.contains(u'\n')) {
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
  }
  return s;
}

const QLatin1StringView kObjectBegin("OBJECT BEGIN");

}  // namespace

QStringView trimTokenText(QStringView text) {
  qsizetype a = 0, b = text.size();
  while (a < b && isBlank(text[a])) ++a;
  while (b > a && isBlank(text[b - 1])) --b;
  return text.mid(a, b - a);
}

bool isObjectLine(QStringView line) {
  const qsizetype semi = line.indexOf(u';');
  return semi == kObjectBegin.size() && line.startsWith(kObjectBegin);
}

std::optional<QString> objectTypeKeyword(QStringView line) {
  if (!isObjectLine(line)) return std::nullopt;
  const qsizetype start = kObjectBegin.size() + 1;
  const qsizetype end = line.indexOf(u';', start);
  if (end < 0) return std::nullopt;
  QStringView token = trimTokenText(line.mid(start, end - start));
  if (!token.startsWith(QLatin1StringView("TYPE:"))) return std::nullopt;
  QStringView keyword = token.mid(5);
  if (keyword.startsWith(u' ')) keyword = keyword.mid(1);
  return withoutLineBreaks(keyword);
}

KeyTokenReader::KeyTokenReader(QStringView line) : line_(line) {
  if (!isObjectLine(line)) return;
  const qsizetype typeEnd = line.indexOf(u';', kObjectBegin.size() + 1);
  if (typeEnd >= 0) pos_ = typeEnd + 1;
}

bool KeyTokenReader::next(QString& key, QString& value) {
  while (pos_ >= 0) {
    const qsizetype end = line_.indexOf(u';', pos_);
    if (end < 0) {
      pos_ = -1;
      return false;
    }
    const QStringView token = line_.mid(pos_, end - pos_);
    pos_ = end + 1;
    if (token.contains(QLatin1StringView("OBJECT END"))) {
      pos_ = -1;
      return false;
    }
    const qsizetype colon = token.indexOf(u':');
    if (colon < 2) continue;  // no colon, or a key of at most one character
    key = withoutLineBreaks(trimTokenText(token.left(colon))).toUpper();
    if (key == QLatin1StringView("OBJECT")) {
      pos_ = -1;
      return false;
    }
    value = withoutLineBreaks(trimTokenText(token.mid(colon + 1)));
    token_ = token;
    return true;
  }
  return false;
}
