/*
 * Supplies the placeholder object line and the index where a new object is inserted.
 */
#include "editing/new_object.h"

#include "document/object_line.h"

const char* const kNewObjectLine = "OBJECT BEGIN;OBJECT END;";

int newObjectIndex(const QStringList& lines, int selected) {
  if (selected >= 0 && selected < lines.size() && isObjectLine(lines[selected])) return selected + 1;
  return int(lines.size());
}
