/*
 * Cuts or pads a tick column to the line count, and any new entries are ticked.
 */
#include "editing/edit_result.h"

#include <algorithm>

std::vector<bool> ticksFor(const std::vector<bool>& ticks, int lineCount) {
  std::vector<bool> out = ticks;
  out.resize(std::size_t(std::max(0, lineCount)), true);
  return out;
}
