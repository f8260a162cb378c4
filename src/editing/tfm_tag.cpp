/*
 * Holds the pure text rules of the TFM tag builder: taking codes from list entries, composing a
 * tag and parsing it back, building tag-list entries and ordering them without regard to case,
 * counting a running number up, and searching lists by prefix or substring. parseTag walks the tag
 * with one position cursor that each delimiter moves forward.
 */
#include "editing/tfm_tag.h"

#include <QLocale>
#include <algorithm>

#include "framework/text_helpers.h"

QString locationCode(const QString& entry) {
  const qsizetype blank = entry.indexOf(u' ');
  // "B1 BYGG 1" gives "B1"; an entry without a blank is all code.
  return blank < 0 ? entry : entry.left(blank);
}

QString mainSystemCode(const QString& entry) { return entry.left(1); }
QString systemGroupCode(const QString& entry) { return entry.left(2); }
QString systemCode(const QString& entry) { return entry.left(3); }
QString componentGroupCode(const QString& entry) { return entry.left(1); }

QString componentCode(const QString& entry) {
  const QString code = entry.left(2);
  // "X NAMN" first gives "X ", and the blank is dropped to leave "X"; a one-character entry is
  // returned as it is.
  return code.size() == 2 && code[1] == u' ' ? code.left(1) : code;
}

QString composeTag(const TfmFields& f) {
  // A type-unique tag ends in "T", and any unique ID is then left out.
  const QString suffix = f.typeUnique ? QStringLiteral("T") : f.uniqueId;
  // "B1 BYGG 1", "320 Varmesystem", "01", "JP Pumpe", "03" and no suffix give "+B1=320.01-JP03".
  return u'+' + locationCode(f.location) + u'=' + systemCode(f.system) + u'.' + f.number1 + u'-' +
         componentCode(f.component) + f.number2 + suffix;
}

namespace {

// The text from `pos` up to the delimiter, moving `pos` past it; empty and
// `pos` unchanged when the delimiter does not follow.
QString takeUntil(const QString& text, qsizetype& pos, QChar delimiter) {
  const qsizetype end = text.indexOf(delimiter, pos);
  if (end < 0) return {};
  const QString part = text.mid(pos, end - pos);
  pos = end + 1;
  return part;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

TfmFields parseTag(const QString& tag) {
  TfmFields f;
  const QString body = tag.startsWith(u'+') ? tag.mid(1) : tag;
  qsizetype pos = 0;
  // Without "=", location stays empty and pos stays 0, so the system is read from the start of the
  // body.
  f.location = takeUntil(body, pos, u'=');
  f.system = takeUntil(body, pos, u'.');
  const qsizetype dash = body.indexOf(u'-', pos);
  f.number1 = dash < 0 ? QString() : body.mid(pos, dash - pos);
  f.number2.clear();
  // Without "-", number1, the component, number2 and the unique ID all stay empty.
  if (dash < 0) return f;

  pos = dash + 1;
  const qsizetype componentStart = pos;
  // A component code never has a blank in second place (componentCode drops
  // it), so a blank there already belongs to the unique ID.
  while (pos < body.size() && pos - componentStart < 2 && !isDigit(body[pos]) &&
         !(pos - componentStart == 1 && body[pos] == u' '))
    ++pos;
  // For "B1=320.01-JP03" the scan stops after two letters and gives "JP", then number2 "03" and an
  // empty rest.
  f.component = body.mid(componentStart, pos - componentStart);
  const qsizetype numberStart = pos;
  while (pos < body.size() && isDigit(body[pos])) ++pos;
  f.number2 = body.mid(numberStart, pos - numberStart);
  const QString rest = body.mid(pos);
  // Only a rest of exactly "T" is type-unique; "T1" becomes the unique ID.
  if (rest == u"T")
    f.typeUnique = true;
  else
    f.uniqueId = rest;
  return f;
}

QString tagListEntry(const QString& tag, const QString& text) { return tag + u',' + text; }

TagListEntry splitTagListEntry(const QString& entry) {
  const qsizetype comma = entry.indexOf(u',');
  if (comma < 0) return {entry, {}};
  return {entry.left(comma), entry.mid(comma + 1)};
}

namespace {

bool sortsBefore(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

}  // namespace

qsizetype tagListInsertPosition(const QStringList& sortedEntries, const QString& entry) {
  // upper_bound places the new entry after all its equals, so entries that differ only in case
  // keep the order they were added in.
  return std::upper_bound(sortedEntries.begin(), sortedEntries.end(), entry, sortsBefore) - sortedEntries.begin();
}

QStringList sortedTagList(QStringList entries) {
  std::stable_sort(entries.begin(), entries.end(), sortsBefore);
  return entries;
}

IncrementResult incrementRunningNumber(const QString& text) {
  if (text.isEmpty()) return {};
  // A text with any non-digit comes back unchanged, together with the conversion message.
  if (!std::all_of(text.begin(), text.end(), isDigit)) return {text, conversionErrorMessage(text)};
  // Counting up in the text itself keeps the width and has no upper limit.
  QString next = text;
  qsizetype i = next.size() - 1;
  while (i >= 0 && next[i] == u'9') next[i--] = u'0';
  if (i < 0)
    next.prepend(u'1');
  else
    next[i] = QChar(next[i].unicode() + 1);
  return {next, {}};
}

QStringList entriesWithPrefix(const QStringList& entries, const QString& prefix) {
  QStringList matching;
  // firstEntryWithPrefix, unlike this, matches the first entry when the prefix is empty.
  if (prefix.isEmpty()) return matching;
  for (const QString& entry : entries)
    if (entry.startsWith(prefix)) matching.append(entry);
  return matching;
}

int firstEntryWithPrefix(const QStringList& entries, const QString& prefix) {
  for (int i = 0; i < entries.size(); ++i)
    if (entries[i].startsWith(prefix)) return i;
  return -1;
}

// QLocale() is the default locale, so the upper-casing follows the user's language.
QString searchKey(const QString& text) { return QLocale().toUpper(text); }

int findEntry(const QStringList& entries, const QString& key, int start) {
  // A negative start counts from 0. Only the entry is upper-cased here, so the key must already be
  // in searchKey form.
  for (int i = std::max(start, 0); i < entries.size(); ++i)
    if (searchKey(entries[i]).contains(key)) return i;
  return -1;
}

int findNextEntry(const QStringList& entries, const QString& key, int position) {
  // The search wraps to the top once the position is at or past the end of the list.
  return findEntry(entries, key, position >= entries.size() ? 0 : position + 1);
}
