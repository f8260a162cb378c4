// The grammar of TFM tags and the rules the tag builder applies to its code
// lists: which part of a list entry is the code, how a tag is put together
// from the fields and taken apart again, how a running number counts up and
// how a list is searched. All are pure functions over texts.
//
// A tag reads "+" location "=" system "." number "-" component number suffix,
// for example "+B1=320.01-JP03": the suffix is "T" for a type-unique tag,
// otherwise the unique ID (often empty), with no separator before it.
#pragma once

#include <QString>
#include <QStringList>

// The texts of the tag builder's fields. Location, system and component hold
// whole list entries ("B1 BYGG 1", "320 Varmesystem", "JP Pumpe ..."); the
// codes are taken from them when the tag is composed.
struct TfmFields {
  QString location;
  QString system;
  QString number1 = QStringLiteral("01");
  QString component;
  QString number2 = QStringLiteral("01");
  QString uniqueId;
  bool typeUnique = false;
  QString text;

  bool operator==(const TfmFields&) const = default;
};

// The text before the first blank; the whole text when there is none.
QString locationCode(const QString& entry);
// First character: "3. VVS" gives "3".
QString mainSystemCode(const QString& entry);
// First two characters: "32. VARMESYSTEM" gives "32".
QString systemGroupCode(const QString& entry);
// First three characters: "320 Varmesystem" gives "320".
QString systemCode(const QString& entry);
// First character: "J. FORSTERKENDE" gives "J".
QString componentGroupCode(const QString& entry);
// First two characters, a blank in second place dropped: "JP Pumpe" gives
// "JP", "X NAMN" gives "X".
QString componentCode(const QString& entry);

QString composeTag(const TfmFields& fields);

// The fields a stored tag came from. Location, system and component get the
// codes; a missing "=", "." or "-" leaves the field it ends empty; the
// component is the one or two letters after "-" (never a blank as the
// second, which no component code has), digits after it are the
// second running number, and a final "T" alone marks a type-unique tag while
// any other rest is the unique ID. A tag composed from fields parses back to
// fields that compose the same tag.
TfmFields parseTag(const QString& tag);

// A tag-list entry: the tag, a comma and the descriptive text.
QString tagListEntry(const QString& tag, const QString& text);
struct TagListEntry {
  QString tag;
  QString text;
};
// Split at the first comma; an entry without a comma is all tag.
TagListEntry splitTagListEntry(const QString& entry);
// Where an entry goes in the sorted tag list: after every entry that does not
// sort after it, comparing without regard to case.
qsizetype tagListInsertPosition(const QStringList& sortedEntries, const QString& entry);
// The entries sorted as the tag list keeps them; equal entries keep their order.
QStringList sortedTagList(QStringList entries);

struct IncrementResult {
  QString text;   // the new field text
  QString error;  // the conversion message when the text is not a whole number
};
// One up, with leading zeros so the number keeps at least its width: "09"
// gives "10", "099" gives "100". An empty field stays empty. Any count of
// digits works; anything but digits gives the conversion message.
IncrementResult incrementRunningNumber(const QString& text);

// The entries that begin with the prefix (the cascade from a group list to
// the list below it); nothing for an empty prefix.
QStringList entriesWithPrefix(const QStringList& entries, const QString& prefix);
// The first entry whose first prefix.size() characters equal the prefix, or -1.
int firstEntryWithPrefix(const QStringList& entries, const QString& prefix);

// The search text as it is compared and remembered: upper case by the
// rules of the user's language.
QString searchKey(const QString& text);
// The first entry from `start` on whose upper-case text contains the search
// key, or -1.
int findEntry(const QStringList& entries, const QString& key, int start);
// The search's "next" step: from the entry after `position`, or from the top
// when the position lies beyond the end of the list; -1 past the last match.
int findNextEntry(const QStringList& entries, const QString& key, int position);
