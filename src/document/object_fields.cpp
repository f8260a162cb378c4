/*
 * Reads an object line once into its TYPE keyword, catalogue type and key tokens, and replays the
 * carried keys of successive objects as a drawing pass holds them.
 */
#include "document/object_fields.h"

#include "document/catalogue.h"
#include "document/object_line.h"

std::optional<QString> ObjectFields::value(QStringView key) const {
  // Searching from the back makes the last occurrence win.
  for (auto it = keys.rbegin(); it != keys.rend(); ++it)
    if (it->first == key) return it->second;
  return std::nullopt;
}

ObjectFields readObjectFields(QStringView line) {
  ObjectFields fields;
  if (!isObjectLine(line)) return fields;
  fields.keyword = objectTypeKeyword(line);
  if (fields.keyword) fields.type = typeNumberOf(*fields.keyword);
  KeyTokenReader reader(line);
  QString key, value;
  while (reader.next(key, value)) fields.keys.emplace_back(key, value);
  return fields;
}

QString componentTag(const ObjectFields& fields) {
  if (!hasComponentCode(fields.type)) return {};
  return fields.value(u"TEXT").value_or(QString());
}

void CarriedKeys::apply(const ObjectFields& fields) {
  for (const auto& [key, value] : fields.keys) {
    const ObjectKey k = objectKeyByName(key);
    // Unknown keys map to a record that is not carried, so they are ignored.
    if (objectKeyInfo(k).carried) values_[std::size_t(k)] = value;
  }
}
