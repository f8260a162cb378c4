/*
 * Maps the upper-case key names of object lines to ObjectKey values, and each key to its record:
 * name, whether it is carried and whether it must be a whole number. One static table in
 * enumeration order serves both directions. objectKeyInfo indexes it by the key's value, and
 * objectKeyByName looks names up in a hash built once from it.
 */
#include "document/keys.h"

#include <QHash>
#include <array>

namespace {

// Each record is name, key, carried, number: LEN is carried and must be whole, TEXTFONTSIZE must
// be whole but is not carried.
constexpr std::array<ObjectKeyInfo, 34> kKeys = {{
    {"XPOS", ObjectKey::XPos, false, false},  // a number or POINT
    {"YPOS", ObjectKey::YPos, false, false},
    {"POS", ObjectKey::Pos, false, false},
    {"LEN", ObjectKey::Len, true, true},
    {"DIR", ObjectKey::Dir, true, false},
    {"PEN", ObjectKey::Pen, true, true},
    {"LINE", ObjectKey::Line, true, false},
    {"COLOR", ObjectKey::Color, true, false},
    {"BACKGROUND", ObjectKey::Background, false, false},
    {"BRUSHCOLOR", ObjectKey::BrushColor, false, false},
    {"TEXT", ObjectKey::Text, false, false},
    {"REMARK", ObjectKey::Remark, false, false},
    {"TEXTFONTSIZE", ObjectKey::TextFontSize, false, true},
    {"TEXTPOS-L", ObjectKey::TextPosL, false, true},
    {"WHITESPACE", ObjectKey::WhiteSpace, false, true},
    {"SCALE", ObjectKey::Scale, false, true},
    {"MIRRORED", ObjectKey::Mirrored, false, false},
    {"IMPORTED", ObjectKey::Imported, false, false},
    {"XREF", ObjectKey::Xref, false, false},
    {"UNIT", ObjectKey::Unit, true, false},
    {"SYSTEM", ObjectKey::System, true, false},
    {"PIPENO", ObjectKey::PipeNo, false, false},
    {"DIA", ObjectKey::Dia, true, false},
    {"SDR", ObjectKey::Sdr, true, false},
    {"DN", ObjectKey::Dn, true, false},
    {"FLOW", ObjectKey::Flow, true, false},
    {"LENGTH", ObjectKey::Length, false, false},
    {"DEPT", ObjectKey::Dept, true, false},
    {"LAYER", ObjectKey::Layer, false, false},
    {"POS-TYPE", ObjectKey::PosType, false, false},
    {"PIPELINE", ObjectKey::PipeLine, false, false},
    {"POSNO", ObjectKey::PosNo, false, false},
    {"PCODE", ObjectKey::PCode, false, false},
    {"PTEXT", ObjectKey::PText, false, false},
}};

constexpr ObjectKeyInfo kUnknown = {"", ObjectKey::Unknown, false, false};

}  // namespace

ObjectKey objectKeyByName(QStringView upperName) {
  // Every key of every object line of every pass is looked up here, as it
  // stands in the line: the table looks into names kept once.
  static const QStringList names = [] {
    QStringList l;
    for (const ObjectKeyInfo& info : kKeys) l << QString::fromLatin1(info.name);
    return l;
  }();
  // The hash keys are views into `names`, which is built before the hash and, as an earlier
  // function-local static, destroyed after it, so the views never outlive their text; looking up a
  // view needs no new string.
  static const QHash<QStringView, ObjectKey> byName = [] {
    QHash<QStringView, ObjectKey> h;
    for (std::size_t i = 0; i < kKeys.size(); ++i) h.insert(names[qsizetype(i)], kKeys[i].key);
    return h;
  }();
  // Matching is exact, so "pen" gives Unknown; callers upper-case the name first.
  return byName.value(upperName, ObjectKey::Unknown);
}

ObjectKey objectKeyByName(const QString& upperName) { return objectKeyByName(QStringView(upperName)); }

// The table lists the keys in the order of the enumeration, so a key's
// record is found by its value.
constexpr bool tableFollowsEnumeration() {
  for (std::size_t i = 0; i < kKeys.size(); ++i)
    if (kKeys[i].key != ObjectKey(i)) return false;
  // This also requires Unknown to come right after the last listed key, making it the first value
  // past the table.
  return kKeys.size() == std::size_t(ObjectKey::Unknown);
}
static_assert(tableFollowsEnumeration());

const ObjectKeyInfo& objectKeyInfo(ObjectKey key) {
  const auto i = std::size_t(key);
  // Unknown, or any value past the table, gets the empty record that is neither carried nor a
  // number.
  return i < kKeys.size() ? kKeys[i] : kUnknown;
}
