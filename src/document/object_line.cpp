#include "document/object_line.h"

#include <algorithm>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

// Inside a token CR and LF count as blanks. The text goes into `out`, whose
// buffer is used again when nobody else holds it (the reader is called for
// every token of every line of every pass).
void assignWithoutLineBreaks(QString& out, QStringView text) {
  out.resize(text.size());
  QChar* d = out.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    d[i] = (c == u'\r' || c == u'\n') ? QChar(u' ') : c;
  }
}

QString withoutLineBreaks(QStringView text) {
  QString s;
  assignWithoutLineBreaks(s, text);
  return s;
}

// A character that toUpper could change: a small ASCII letter or anything
// beyond ASCII.
bool mayChangeCase(QChar c) { return (c >= u'a' && c <= u'z') || c.unicode() > 0x7F; }

// Whether "OBJECT END" stands anywhere in the token.
bool containsObjectEnd(QStringView token) {
  static constexpr QStringView kEnd = u"OBJECT END";
  for (qsizetype i = 0; i + kEnd.size() <= token.size(); ++i)
    if (token[i] == u'O' && token.mid(i, kEnd.size()) == kEnd) return true;
  return false;
}

const QLatin1StringView kObjectBegin("OBJECT BEGIN");

// The first `c` at or after `from`, or -1. A plain scan: the separators are
// near, and the library's general search costs more to set up than this.
qsizetype indexOfChar(QStringView text, char16_t c, qsizetype from = 0) {
  const char16_t* begin = text.utf16();
  const char16_t* end = begin + text.size();
  const char16_t* found = std::find(begin + std::min(from, text.size()), end, c);
  return found == end ? -1 : found - begin;
}

}  // namespace

QStringView trimTokenText(QStringView text) {
  qsizetype a = 0, b = text.size();
  while (a < b && isBlank(text[a])) ++a;
  while (b > a && isBlank(text[b - 1])) --b;
  return text.mid(a, b - a);
}

bool isObjectLine(QStringView line) {
  const qsizetype semi = indexOfChar(line, u';');
  return semi == kObjectBegin.size() && line.startsWith(kObjectBegin);
}

std::optional<QString> objectTypeKeyword(QStringView line) {
  if (!isObjectLine(line)) return std::nullopt;
  const qsizetype start = kObjectBegin.size() + 1;
  const qsizetype end = indexOfChar(line, u';', start);
  if (end < 0) return std::nullopt;
  QStringView token = trimTokenText(line.mid(start, end - start));
  if (!token.startsWith(QLatin1StringView("TYPE:"))) return std::nullopt;
  QStringView keyword = token.mid(5);
  if (keyword.startsWith(u' ')) keyword = keyword.mid(1);
  return withoutLineBreaks(keyword);
}

KeyTokenReader::KeyTokenReader(QStringView line) : line_(line) {
  if (!isObjectLine(line)) return;
  const qsizetype typeEnd = indexOfChar(line, u';', kObjectBegin.size() + 1);
  if (typeEnd >= 0) pos_ = typeEnd + 1;
}

namespace {

// The text as it is, or changed in `store`: line breaks made blanks and,
// for keys, upper case.
QStringView cleanedToken(QStringView text, QString& store, bool upper) {
  const bool breaks = std::any_of(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
  const bool lower = upper && std::any_of(text.begin(), text.end(), mayChangeCase);
  if (!breaks && !lower) return text;
  assignWithoutLineBreaks(store, text);
  if (lower) store = std::move(store).toUpper();
  return store;
}

}  // namespace

bool KeyTokenReader::next(QStringView& key, QStringView& value) {
  while (pos_ >= 0) {
    const qsizetype end = indexOfChar(line_, u';', pos_);
    if (end < 0) {
      pos_ = -1;
      return false;
    }
    const QStringView token = line_.mid(pos_, end - pos_);
    pos_ = end + 1;
    if (containsObjectEnd(token)) {
      pos_ = -1;
      return false;
    }
    const qsizetype colon = indexOfChar(token, u':');
    if (colon < 2) continue;  // no colon, or a key of at most one character
    key = cleanedToken(trimTokenText(token.left(colon)), keyText_, true);
    if (key == QStringView(u"OBJECT")) {
      pos_ = -1;
      return false;
    }
    value = cleanedToken(trimTokenText(token.mid(colon + 1)), valueText_, false);
    token_ = token;
    return true;
  }
  return false;
}

bool KeyTokenReader::next(QString& key, QString& value) {
  QStringView k, v;
  if (!next(k, v)) return false;
  assignWithoutLineBreaks(key, k);
  assignWithoutLineBreaks(value, v);
  return true;
}
