/*
 * Keeps the one installed print hook in a function-local static, created on first use.
 */
#include "suite_ui/text_print_hook.h"

namespace {

TextPrintHook& installedHook() {
  static TextPrintHook hook;
  return hook;
}

}  // namespace

void setTextPrintHook(TextPrintHook hook) { installedHook() = std::move(hook); }

const TextPrintHook& textPrintHook() { return installedHook(); }
