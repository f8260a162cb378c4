/*
 * Moves one object line between the editing panel's state and its text. LoadObject reads the
 * line's keys into PanelState fields and derives the position item from the position keys. It
 * records as kept tokens what the panel cannot show. Apply fills default fields, writes the
 * panel's keys in a fixed order, checks that each value can be read back, appends the kept tokens
 * and closes the line. applyToLine turns a written line into a change that replaces it and
 * renumbers the lines after it.
 */
#include "editing/apply_object.h"

#include <array>

#include "document/catalogue.h"
#include "document/colors.h"
#include "document/number.h"
#include "document/object_line.h"
#include "framework/text_helpers.h"

// Returned as the message of a refused Apply.
const char* const kApplyErrorMessage = "Feil i inndata. Sjekk verdiane i felta.";

namespace {

// One slot per key plus one for Unknown, so unknown keys also have an index in last_.
constexpr int kKeyCount = int(ObjectKey::Unknown) + 1;
const QLatin1StringView kPoint("POINT");

struct WrittenKey {
  ObjectKey key;
  QString value;
};

template <typename Items>
bool isItem(int item, const Items& items) {
  return item >= 0 && item < int(items.size());
}

// Item 0 of the direction and line lists writes no key.
template <typename Items>
int itemOfKeyword(const Items& items, const QString& keyword) {
  // A keyword matching no item from 1 up also gives 0, so the panel shows item 0.
  for (int i = 1; i < int(items.size()); ++i)
    if (keyword == QLatin1StringView(items[i].keyword)) return i;
  return 0;
}

// Comparison ignores case; a "$" hex colour or an unknown name gives -1, so Apply writes no COLOR
// and the token as written is kept.
int colorItemOf(const QString& name) {
  for (int i = 0; i < int(kNamedColors.size()); ++i)
    if (name.compare(QLatin1StringView(kNamedColors[i].name), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The fields Apply fills before it writes: a pipe's empty length and every
// empty position field.
PanelState filledForApply(const PanelState& state) {
  PanelState s = state;
  // Example: a pipe with an empty length and an empty X gets LEN "5" and X "0"; this filled state
  // is what the panel shows after Apply.
  if (s.typeItem == ObjectType::Pipe && s.len.isEmpty()) s.len = QStringLiteral("5");
  for (QString* field : {&s.x, &s.y, &s.pos})
    if (field->isEmpty()) *field = QStringLiteral("0");
  return s;
}

int positionItemOf(const PanelState& s) {
  // An item outside the list from None up falls back to Unchosen, which is then written as
  // POS-TYPE like any other item.
  return s.positionItem >= PositionItem::None && s.positionItem < int(kPositionItems.size())
             ? s.positionItem
             : PositionItem::Unchosen;
}

// The keys after TYPE that Apply writes for a filled panel, in their order.
std::vector<WrittenKey> panelKeys(const PanelState& s) {
  std::vector<WrittenKey> keys;
  // Every value passes through ValueSafe, so no typed ";" or line break can end the token.
  const auto add = [&keys](ObjectKey key, const QString& value) { keys.push_back({key, ValueSafe(value)}); };
  const auto addText = [&add](ObjectKey key, const QString& value) {
    if (!value.isEmpty()) add(key, value);
  };
  const bool pipe = s.typeItem == ObjectType::Pipe;
  if (pipe) add(ObjectKey::Len, s.len);
  if (pipe && s.whiteSpace) add(ObjectKey::WhiteSpace, QStringLiteral("3"));
  // A PEN or SCALE of "0" means none and writes no key.
  if (s.pen != QLatin1StringView("0")) addText(ObjectKey::Pen, s.pen);
  if (isItem(s.directionItem, kDirectionItems) && s.directionItem > 0)
    add(ObjectKey::Dir, QLatin1StringView(kDirectionItems[s.directionItem].keyword));
  addText(ObjectKey::Text, s.text);
  addText(ObjectKey::TextFontSize, s.textFontSize);
  if (isItem(s.colorItem, kNamedColors)) add(ObjectKey::Color, QLatin1StringView(kNamedColors[s.colorItem].name));
  if (isItem(s.backgroundItem, kNamedColors))
    add(ObjectKey::Background, QLatin1StringView(kNamedColors[s.backgroundItem].name));
  const int position = positionItemOf(s);
  // POS-TYPE is always written, before the position keys it describes.
  add(ObjectKey::PosType, QString::number(position));
  if (position == PositionItem::Point) {
    // Example: POS 2, X 10 and Y 20 write POS:2,10,20.
    add(ObjectKey::Pos, s.pos + u',' + s.x + u',' + s.y);
  } else if (position == PositionItem::XY) {
    add(ObjectKey::XPos, s.x);
    add(ObjectKey::YPos, s.y);
  } else if (position == PositionItem::SetPoint) {
    add(ObjectKey::XPos, kPoint);
    add(ObjectKey::YPos, kPoint);
  }
  if (isItem(s.lineItem, kLineItems) && s.lineItem > 0)
    add(ObjectKey::Line, QLatin1StringView(kLineItems[s.lineItem].keyword));
  addText(ObjectKey::Unit, s.unit);
  if (s.scale != QLatin1StringView("0")) addText(ObjectKey::Scale, s.scale);
  if (s.mirrored) add(ObjectKey::Mirrored, QStringLiteral("1"));
  if (s.imported) add(ObjectKey::Imported, QStringLiteral("1"));
  addText(ObjectKey::Xref, s.xref);
  addText(ObjectKey::Remark, s.remark);
  addText(ObjectKey::Dia, s.dia);
  addText(ObjectKey::Sdr, s.sdr);
  addText(ObjectKey::Dn, s.dn);
  addText(ObjectKey::Length, s.length);
  addText(ObjectKey::PipeNo, s.pipeNo);
  addText(ObjectKey::PipeLine, s.pipeLine);
  addText(ObjectKey::Flow, s.flow);
  addText(ObjectKey::Dept, s.dept);
  addText(ObjectKey::System, s.system);
  addText(ObjectKey::PosNo, s.posNo);
  addText(ObjectKey::PCode, s.productCode);
  addText(ObjectKey::PText, s.productDescription);
  // 4 is the default text position and is not written.
  if (s.textPosL != 4) add(ObjectKey::TextPosL, QString::number(s.textPosL));
  return keys;
}

// Trimming first lets " 12 " count, since the reader trims values too.
bool isWholeNumber(QStringView text) { return parseWholeNumber(trimTokenText(text)).has_value(); }

// Whether the renderer can read the value of a key Apply writes.
bool isWritable(const WrittenKey& k) {
  // The reader stops at a token containing "OBJECT END", so such a value would cut the line short.
  if (k.value.contains(QLatin1StringView("OBJECT END"))) return false;
  switch (k.key) {
    case ObjectKey::XPos:
    case ObjectKey::YPos: return k.value == kPoint || isWholeNumber(k.value);
    case ObjectKey::Pos: {
      // Every comma part must be whole: "2,10,20" passes, "2,ten,20" is refused.
      for (QStringView part : QStringView(k.value).split(u','))
        if (!isWholeNumber(part)) return false;
      return true;
    }
    // Other keys need a whole number only when their record says so: PEN "abc" is refused, TEXT
    // "abc" is not.
    default: return !objectKeyInfo(k.key).number || isWholeNumber(k.value);
  }
}

bool writesKey(const std::vector<WrittenKey>& keys, ObjectKey key) {
  for (const WrittenKey& k : keys)
    if (k.key == key) return true;
  return false;
}

// The position keys act together in the order written, so they are read
// and written as one field group and never kept on their own.
bool isKeepable(ObjectKey key) {
  return key != ObjectKey::PosType && key != ObjectKey::Pos && key != ObjectKey::XPos &&
         key != ObjectKey::YPos;
}

struct ReadToken {
  ObjectKey key;
  QString value;
  QString text;
};

// Every key token of the line in order, and where each key occurs last.
class LineKeys {
 public:
  explicit LineKeys(const QString& line) {
    last_.fill(-1);
    KeyTokenReader reader(line);
    QString key, value;
    while (reader.next(key, value)) {
      const ObjectKey k = objectKeyByName(key);
      // A repeated key overwrites its index, so lastIndex gives the occurrence the pass applies
      // last; -1 means the key is absent.
      last_[std::size_t(k)] = int(tokens_.size());
      tokens_.push_back({k, value, reader.token().toString()});
    }
  }
  const std::vector<ReadToken>& tokens() const { return tokens_; }
  int lastIndex(ObjectKey k) const { return last_[std::size_t(k)]; }
  bool has(ObjectKey k) const { return lastIndex(k) >= 0; }
  QString value(ObjectKey k) const { return has(k) ? tokens_[std::size_t(lastIndex(k))].value : QString(); }

 private:
  std::vector<ReadToken> tokens_;
  std::array<int, kKeyCount> last_;
};

// The position item from the last position key written, with its fields.
void loadPosition(const LineKeys& keys, PanelState& s) {
  const int posAt = keys.lastIndex(ObjectKey::Pos);
  const int xAt = keys.lastIndex(ObjectKey::XPos);
  const int yAt = keys.lastIndex(ObjectKey::YPos);
  // POS decides only when it comes after every XPOS and YPOS: "XPOS:3;POS:1,2,3" gives Point,
  // "POS:1,2,3;XPOS:3" does not.
  if (posAt >= 0 && posAt > xAt && posAt > yAt) {
    const QStringList parts = keys.value(ObjectKey::Pos).split(u',');
    s.positionItem = PositionItem::Point;
    s.pos = trimTokenText(parts[0]).toString();
    // A POS with one part sets only the point number; with two parts Y is cleared.
    if (parts.size() > 1) {
      s.x = trimTokenText(parts[1]).toString();
      s.y = parts.size() > 2 ? trimTokenText(parts[2]).toString() : QString();
    }
  } else if (xAt >= 0 ? keys.value(ObjectKey::XPos) == kPoint : keys.value(ObjectKey::YPos) == kPoint) {
    s.positionItem = PositionItem::SetPoint;
  } else if (xAt >= 0 || yAt >= 0) {
    s.positionItem = PositionItem::XY;
    s.x = keys.value(ObjectKey::XPos);
    s.y = keys.value(ObjectKey::YPos);
  }
  const auto posType = parseWholeNumber(keys.value(ObjectKey::PosType));
  // A readable, in-range POS-TYPE overrides the item derived from the keys; any other value leaves
  // that item.
  if (posType && *posType >= PositionItem::Unchosen && *posType < int(kPositionItems.size()))
    s.positionItem = *posType;
}

void loadFields(const LineKeys& keys, PanelState& s) {
  // A missing colour gives -1, so Apply writes none.
  s.colorItem = keys.has(ObjectKey::Color) ? colorItemOf(keys.value(ObjectKey::Color)) : -1;
  s.backgroundItem = keys.has(ObjectKey::Background) ? colorItemOf(keys.value(ObjectKey::Background)) : -1;
  s.directionItem = itemOfKeyword(kDirectionItems, keys.value(ObjectKey::Dir));
  loadPosition(keys, s);
  s.pen = keys.value(ObjectKey::Pen);
  // A missing SCALE shows as "0", which Apply treats as none.
  s.scale = keys.has(ObjectKey::Scale) ? keys.value(ObjectKey::Scale) : QStringLiteral("0");
  // Only what the renderer reads as set ticks a box, so that Apply writes
  // back the same meaning.
  s.mirrored = keys.value(ObjectKey::Mirrored) == QLatin1StringView("1");
  s.imported = keys.value(ObjectKey::Imported) == QLatin1StringView("1");
  s.whiteSpace = keys.value(ObjectKey::WhiteSpace) == QLatin1StringView("3");
  const auto textPos = parseWholeNumber(keys.value(ObjectKey::TextPosL));
  // A TEXTPOS-L that is missing, unreadable or outside 1..7 shows as the default 4.
  s.textPosL = textPos && *textPos >= 1 && *textPos <= 7 ? *textPos : 4;
  s.xref = keys.value(ObjectKey::Xref);
  s.len = keys.value(ObjectKey::Len);
  s.text = keys.value(ObjectKey::Text);
  s.textFontSize = keys.value(ObjectKey::TextFontSize);
  s.unit = keys.value(ObjectKey::Unit);
  s.remark = keys.value(ObjectKey::Remark);
  s.dia = keys.value(ObjectKey::Dia);
  s.sdr = keys.value(ObjectKey::Sdr);
  s.dn = keys.value(ObjectKey::Dn);
  s.length = keys.value(ObjectKey::Length);
  s.pipeNo = keys.value(ObjectKey::PipeNo);
  s.pipeLine = keys.value(ObjectKey::PipeLine);
  s.flow = keys.value(ObjectKey::Flow);
  s.dept = keys.value(ObjectKey::Dept);
  s.system = keys.value(ObjectKey::System);
  s.posNo = keys.value(ObjectKey::PosNo);
  s.productCode = keys.value(ObjectKey::PCode);
  s.productDescription = keys.value(ObjectKey::PText);
  s.lineItem = itemOfKeyword(kLineItems, keys.value(ObjectKey::Line));
}

// Keys the panel does not hold stay, every occurrence; a held key stays as
// written when Apply would write no value for it from the panel (its value
// is one the panel cannot show, such as a "$" colour or an empty UNIT).
void keepTokens(const LineKeys& keys, PanelState& s) {
  // The keys Apply would write from the freshly loaded panel decide which held keys must stay as
  // tokens.
  const std::vector<WrittenKey> written = panelKeys(filledForApply(s));
  const std::vector<ReadToken>& tokens = keys.tokens();
  for (int i = 0; i < int(tokens.size()); ++i) {
    const ReadToken& t = tokens[std::size_t(i)];
    // A held key is kept only from its last occurrence, and a position key never is, so earlier
    // duplicates of held keys are dropped. A "$" colour loads as item -1, Apply writes no COLOR,
    // and the token stays as written.
    const bool keep = !panelHolds(t.key) || (isKeepable(t.key) && keys.lastIndex(t.key) == i &&
                                              !writesKey(written, t.key));
    if (keep) s.kept.push_back({t.key, t.text});
  }
}

// The old line stays, and the filled state is returned so the panel shows what was checked.
ApplyResult refused(const PanelState& shown, const QString& oldLine) {
  return {ApplyResult::Outcome::Refused, oldLine, shown, QString::fromUtf8(kApplyErrorMessage)};
}

}  // namespace

PanelState LoadObject(const QString& line) {
  PanelState s;
  // A line that is not an object line gives a default panel with nothing kept.
  if (!isObjectLine(line)) return s;
  if (const auto keyword = objectTypeKeyword(line)) s.typeItem = typeNumberOf(*keyword);
  const LineKeys keys(line);
  loadFields(keys, s);
  keepTokens(keys, s);
  return s;
}

ApplyResult Apply(const PanelState& state, const QString& oldLine) {
  // Without a catalogue type nothing is written, and the state comes back unfilled.
  if (!isItem(state.typeItem, kCatalogue)) return {ApplyResult::Outcome::NoType, oldLine, state, {}};
  const PanelState shown = filledForApply(state);
  const std::vector<WrittenKey> keys = panelKeys(shown);
  QString line = QStringLiteral("OBJECT BEGIN;TYPE:") + keywordOf(shown.typeItem) + u';';
  for (const WrittenKey& k : keys) {
    // One unreadable value refuses the whole line, and the old line is returned.
    if (!isWritable(k)) return refused(shown, oldLine);
    line += QLatin1StringView(objectKeyInfo(k.key).name);
    line += u':';
    line += k.value;
    line += u';';
  }
  for (const KeptToken& t : shown.kept) {
    // A kept token of a held key gives way when the panel now writes that key, for example a named
    // colour chosen after a "$" colour was loaded.
    if (panelHolds(t.key) && writesKey(keys, t.key)) continue;
    // The renderer reads a line break inside a token as a blank; written as
    // one, the token keeps its meaning and the object stays on one line.
    const QString text = ValueSafe(t.text);
    // The check runs after ValueSafe, on the text as it will be written.
    if (text.contains(QLatin1StringView("OBJECT END"))) return refused(shown, oldLine);
    line += text;
    line += u';';
  }
  line += QLatin1StringView("OBJECT END;");
  return {ApplyResult::Outcome::Written, line, shown, {}};
}

ObjectEdit applyToLine(const PanelState& state, const QStringList& lines, int index, LinePoints before,
                       int countAfter) {
  // lines.value gives "" for an index outside the list; a result that was not written returns with
  // an empty change.
  ObjectEdit edit{Apply(state, lines.value(index)), {}};
  if (!edit.result.written()) return edit;
  // Replaces the single line at index with the new line.
  edit.change.add({index, 1, {edit.result.line}});
  // The splices renumberLinesFrom makes for the lines after index follow the object's own splice
  // in the change.
  for (LineSplice& s : renumberLinesFrom(lines, index + 1, before.first, before.count, countAfter).splices)
    edit.change.add(std::move(s));
  return edit;
}
