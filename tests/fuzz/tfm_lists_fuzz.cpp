// The TFM code lists and the tag list (a CSV of tag and text) as files, and
// the tag grammar on what they hold: a fuzzed file read and written back,
// its entries taken apart, composed, sorted, searched and counted up.
#include "editing/tfm_list_files.h"
#include "editing/tfm_tag.h"
#include "framework/message_seam.h"
#include "fuzz/fuzz_entries.h"
#include "fuzz/fuzz_input.h"

namespace {

QString sandboxFile(const QString& name) { return fuzzScratchFolder() + u'/' + name; }

bool isBlankOrLineEnd(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

// The tag a list entry gives back to the tag builder, composed again, is a
// fixed point: taking it apart and composing gives the same tag.
void requireTagRoundTrip(const QString& entry) {
  const TagListEntry split = splitTagListEntry(entry);
  require(!split.tag.contains(u','));
  if (entry.contains(u',')) require(tagListEntry(split.tag, split.text) == entry);
  const QString tag = composeTag(parseTag(split.tag));
  require(composeTag(parseTag(tag)) == tag);
}

void requireCountedUp(const QString& text) {
  const IncrementResult next = incrementRunningNumber(text);
  const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (text.isEmpty()) {
    require(next.text.isEmpty() && next.error.isEmpty());
  } else if (!digits) {
    require(next.text == text && !next.error.isEmpty());
  } else {
    require(next.error.isEmpty() && next.text.size() >= text.size());
    // The last digit went up by one, or carried into the digits before it.
    const QChar last = text.back();
    require(last == u'9' ? next.text.back() == u'0' : next.text.back() == QChar(last.unicode() + 1));
  }
}

void requireSortedAndSearchable(const QStringList& entries, const QString& search) {
  const QStringList sorted = sortedTagList(entries);
  require(sorted.size() == entries.size());
  for (qsizetype i = 1; i < sorted.size(); ++i)
    require(QString::compare(sorted[i - 1], sorted[i], Qt::CaseInsensitive) <= 0);
  if (!entries.isEmpty()) {
    QStringList grown = sorted;
    grown.insert(tagListInsertPosition(sorted, entries.front()), entries.front());
    require(sortedTagList(grown) == grown);
  }

  const QString key = searchKey(search);
  int found = findEntry(sorted, key, 0);
  for (int steps = 0; found >= 0; ++steps) {
    require(steps <= sorted.size() && searchKey(sorted[found]).contains(key));
    const int next = findNextEntry(sorted, key, found);
    require(next < 0 || next > found);
    found = next;
  }
  const QStringList matching = entriesWithPrefix(sorted, search);
  const int first = firstEntryWithPrefix(sorted, search);
  require(search.isEmpty() || (first < 0) == matching.isEmpty());
}

}  // namespace

void fuzzTfmLists(const std::uint8_t* data, std::size_t size) {
  ScriptedMessageHandler quiet;
  ScopedMessageHandler scope(&quiet);
  FuzzInput in(data, size);
  const QString search = in.text(8);
  TfmFields fields;
  for (QString* field : {&fields.location, &fields.system, &fields.number1, &fields.component, &fields.number2,
                         &fields.uniqueId})
    *field = in.text(12);
  fields.typeUnique = in.flag();

  const QString file = sandboxFile(QStringLiteral("tfm-liste.csv"));
  {
    QFile out(file);
    require(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray bytes = in.rest();
    require(out.write(bytes) == bytes.size());
  }
  const std::optional<QStringList> entries = readListFile(file);
  require(entries.has_value());
  for (const QString& entry : *entries)
    require(!entry.isEmpty() && !isBlankOrLineEnd(entry.front()) && !isBlankOrLineEnd(entry.back()));

  // Written back and read again: the same entries, no letter lost. A UTF-16
  // file may hold half of a surrogate pair, which is no letter and has no
  // UTF-8 form; it comes back as "?".
  const QString copy = sandboxFile(QStringLiteral("tfm-kopi.csv"));
  require(writeListFile(copy, *entries));
  const std::optional<QStringList> back = readListFile(copy);
  require(back && back->size() == entries->size());
  if (std::all_of(entries->begin(), entries->end(), [](const QString& e) { return e.isValidUtf16(); }))
    require(back == entries);

  for (qsizetype i = 0; i < entries->size() && i < 200; ++i) requireTagRoundTrip(entries->at(i));
  requireTagRoundTrip(composeTag(fields));
  for (const QString& number : {fields.number1, fields.number2, search}) requireCountedUp(number);
  requireSortedAndSearchable(entries->mid(0, 200), search);
}
