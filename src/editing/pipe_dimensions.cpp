/*
 * Loads each later object line into a PanelState, overwrites its three dimension fields with the
 * selected object's, and rebuilds the line with Apply. Each line that changes becomes one splice.
 */
#include "editing/pipe_dimensions.h"

#include "document/object_line.h"
#include "editing/apply_object.h"

LineChange pipeDimensionsForward(const QStringList& lines, int selected) {
  LineChange change;
  if (selected < 0 || selected >= lines.size()) return change;
  const PanelState source = LoadObject(lines[selected]);
  // Empty values would erase the dimensions of every later object.
  if (source.dia.isEmpty() && source.sdr.isEmpty() && source.dn.isEmpty()) return change;
  for (int i = selected + 1; i < lines.size(); ++i) {
    if (!isObjectLine(lines[i])) continue;
    PanelState state = LoadObject(lines[i]);
    state.dia = source.dia;
    state.sdr = source.sdr;
    state.dn = source.dn;
    // Dropping the kept tokens of these keys makes Apply write the new values instead of the old
    // text.
    for (ObjectKey key : {ObjectKey::Dia, ObjectKey::Sdr, ObjectKey::Dn}) forgetKept(state, key);
    const ApplyResult result = Apply(state, lines[i]);
    // Lines that Apply does not write are skipped, as are lines it returns unchanged.
    if (result.written() && result.line != lines[i]) change.add({i, 1, {result.line}});
  }
  return change;
}
