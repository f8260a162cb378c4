/*
 * Sets the date separators between two start-up trace marks.
 */
#include "framework/basic_helpers.h"

void initBasicHelpers() {
  appendStartupMark(QStringLiteral(" zq_basic_START: "));
  initDateSeparators();
  appendStartupMark(QStringLiteral(" zq_basic_STOP: "));
}
