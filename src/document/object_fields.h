// An object line read once into its type and key tokens, for the tools that
// look at whole documents (check, component list, revision diff) rather than
// draw them. Keys are read exactly as the drawing pass reads them.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "document/keys.h"

struct ObjectFields {
  std::optional<QString> keyword;  // TYPE keyword; none when the line has no TYPE token
  int type = -1;                   // catalogue type number, -1 when the keyword is unknown
  // Key tokens in written order, keys upper case; a key may occur twice.
  std::vector<std::pair<QString, QString>> keys;

  // The value the pass applies last for the key, or none when it is absent.
  std::optional<QString> value(QStringView key) const;
};

// The fields of an object line; a line that is no object line gives an
// empty record with no keyword.
ObjectFields readObjectFields(QStringView line);

// The component tag: the TEXT of an object whose type has a two-letter
// component code, or "" for any other object.
QString componentTag(const ObjectFields& fields);

// The carried keys (LEN, DIR, COLOR, DIA, SYSTEM, ...) as a drawing pass
// holds them at each object: an object that does not give a key keeps the
// value of the object before, an empty value drops it. Give it the object
// lines of known types in document order, as the pass applies them.
class CarriedKeys {
 public:
  void apply(const ObjectFields& fields);
  // The value in force, "" when no object has given it yet.
  const QString& value(ObjectKey key) const { return values_[std::size_t(key)]; }

 private:
  std::array<QString, std::size_t(ObjectKey::Unknown) + 1> values_;
};
