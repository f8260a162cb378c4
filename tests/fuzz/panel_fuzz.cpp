// The property panel's two directions, LoadObject and Apply, on fuzzed
// lines and fuzzed panel edits.
#include <map>

#include "document/catalogue.h"
#include "document/colors.h"
#include "document/number.h"
#include "document/object_line.h"
#include "editing/apply_object.h"
#include "fuzz/fuzz_entries.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr int kKeyCount = int(ObjectKey::Unknown) + 1;

// The value of every key as the renderer reads it (the last occurrence),
// unknown keys by name.
std::map<QString, QString> readings(const QString& line) {
  std::map<QString, QString> values;
  KeyTokenReader reader(line);
  QString key, value;
  while (reader.next(key, value)) values[key] = value;
  return values;
}

// One object line as Apply promises it: "OBJECT BEGIN;TYPE:" keyword, key
// tokens that all read as keys, one "OBJECT END;" at the very end, and no
// line break anywhere.
void requireWellFormed(const QString& line, int typeItem) {
  require(!line.contains(u'\r') && !line.contains(u'\n'));
  require(line.startsWith(QStringLiteral("OBJECT BEGIN;TYPE:") + keywordOf(typeItem) + u';'));
  require(line.endsWith(QLatin1StringView(";OBJECT END;")));
  require(line.count(QLatin1StringView("OBJECT END")) == 1);
  require(objectTypeKeyword(line) == keywordOf(typeItem));
  const QStringList tokens = line.split(u';');
  int read = 0;
  KeyTokenReader reader(line);
  QString key, value;
  while (reader.next(key, value)) ++read;
  require(read == tokens.size() - 4);  // all but OBJECT BEGIN, TYPE, OBJECT END and the empty end
}

// Where the renderer starts the object, as text per coordinate, for lines
// that name their start one way only: POS alone, or numeric XPOS and YPOS.
// (POS-TYPE is the panel's note of the kind; the renderer does not read it.)
std::optional<std::pair<QString, QString>> plainStart(const QString& line) {
  const auto keys = readings(line);
  const bool pos = keys.count(QStringLiteral("POS")), x = keys.count(QStringLiteral("XPOS")),
             y = keys.count(QStringLiteral("YPOS"));
  if (pos && !x && !y) {
    const QStringList parts = keys.at(QStringLiteral("POS")).split(u',');
    std::optional<int> n[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i) n[i] = parseWholeNumber(trimTokenText(parts[i]));
    if (!n[0] || !n[1] || !n[2]) return std::nullopt;
    return std::pair{QStringLiteral("%1+%2").arg(*n[0]).arg(*n[1]), QStringLiteral("%1+%2").arg(*n[0]).arg(*n[2])};
  }
  if (!pos && x && y) {
    const auto nx = parseWholeNumber(keys.at(QStringLiteral("XPOS")));
    const auto ny = parseWholeNumber(keys.at(QStringLiteral("YPOS")));
    if (!nx || !ny) return std::nullopt;
    return std::pair{QString::number(*nx), QString::number(*ny)};
  }
  return std::nullopt;
}

// Applying the panel loaded from a line to that line changes nothing the
// renderer reads, apart from what Apply fills in by rule: POS-TYPE always,
// a pipe's missing length, and the position group, which is compared where
// the line names one start only.
void requireSameReading(const QString& before, const QString& after, int typeItem) {
  std::map<QString, QString> a = readings(before), b = readings(after);
  const QString len = QStringLiteral("LEN");
  if (typeItem == ObjectType::Pipe && a[len].isEmpty()) a.erase(len), b.erase(len);
  for (const char* position : {"POS-TYPE", "POS", "XPOS", "YPOS"}) {
    a.erase(QLatin1StringView(position));
    b.erase(QLatin1StringView(position));
  }
  require(a == b);
  // A POS-TYPE in the line chooses the kind over the keys, by design.
  if (readings(before).count(QStringLiteral("POS-TYPE"))) return;
  if (const auto start = plainStart(before)) require(plainStart(after) == start);
}

// The user's edits of the panel, each one field, as the widget makes them.
void editPanel(FuzzInput& in, PanelState& s) {
  const int edits = in.number(8);
  for (int e = 0; e < edits; ++e) {
    QString* texts[] = {&s.len,    &s.text,  &s.textFontSize, &s.remark, &s.pen,     &s.pos,         &s.x,
                        &s.y,      &s.xref,  &s.unit,         &s.scale,  &s.system,  &s.dept,        &s.dia,
                        &s.sdr,    &s.length, &s.flow,        &s.productCode, &s.dn, &s.pipeNo, &s.pipeLine,
                        &s.posNo,  &s.productDescription};
    constexpr int kTexts = int(std::size(texts));
    const int field = in.number(kTexts + 12);
    if (field < kTexts) {
      *texts[field] = in.text();
      if (field == 5) positionFieldEdited(s);
      if (field == 6 || field == 7) xyFieldEdited(s);
    } else {
      switch (field - kTexts) {
        case 0: chooseType(s, in.index(kTypeCount)); break;
        case 1: s.whiteSpace = in.flag(); break;
        case 2: s.directionItem = in.index(int(kDirectionItems.size())); break;
        case 3: s.mirrored = in.flag(); break;
        case 4: s.colorItem = in.index(int(kNamedColors.size())); break;
        case 5: s.backgroundItem = in.index(int(kNamedColors.size())); break;
        case 6: chooseLine(s, in.index(int(kLineItems.size()))); break;
        case 7: s.positionItem = in.index(int(kPositionItems.size()) + 1) - 1; break;
        case 8: s.textPosL = in.index(8); break;
        case 9: s.imported = in.flag(); break;
        case 10: s.typeItem = in.index(kTypeCount); break;
        case 11: break;
      }
    }
    if (in.flag()) forgetKept(s, ObjectKey(in.number(kKeyCount)));
  }
}

}  // namespace

void fuzzPanelRoundTrip(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const bool fromOtherLine = in.flag();
  FuzzInput edits = in.take(in.byte());
  const auto [first, second] = splitAtRule(in.rest());
  const QString line = decodeText(first);
  const QString other = decodeText(second);

  // The line's own panel applied to it.
  const PanelState loaded = LoadObject(line);
  const ApplyResult own = Apply(loaded, line);
  if (loaded.typeItem < 0) {
    require(own.outcome == ApplyResult::Outcome::NoType && own.line == line);
  } else if (own.written()) {
    requireWellFormed(own.line, loaded.typeItem);
    requireSameReading(line, own.line, loaded.typeItem);
    require(Apply(LoadObject(own.line), own.line).line == own.line);
  } else {
    require(own.line == line && own.message == QString::fromUtf8(kApplyErrorMessage));
  }

  // A panel loaded from a line (this one or another) and edited, applied.
  PanelState edited = LoadObject(fromOtherLine ? other : line);
  editPanel(edits, edited);
  const ApplyResult result = Apply(edited, line);
  switch (result.outcome) {
    case ApplyResult::Outcome::NoType:
      require(result.line == line && (edited.typeItem < 0 || edited.typeItem >= kTypeCount));
      break;
    case ApplyResult::Outcome::Refused:
      require(result.line == line && result.message == QString::fromUtf8(kApplyErrorMessage));
      break;
    case ApplyResult::Outcome::Written: {
      requireWellFormed(result.line, edited.typeItem);
      const PanelState again = LoadObject(result.line);
      require(again.typeItem == edited.typeItem);
      const ApplyResult twice = Apply(again, result.line);
      require(twice.written());
      require(Apply(LoadObject(twice.line), twice.line).line == twice.line);
      break;
    }
  }
}
