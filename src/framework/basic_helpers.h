// The basic helpers of the framework in one include, and the initialisation
// that runs before every other framework unit: the date and time separators
// and the first marks of the start-up trace.
#pragma once

#include "framework/date_text.h"
#include "framework/keyboard_state.h"
#include "framework/shell_open.h"
#include "framework/startup_trace.h"
#include "framework/text_helpers.h"

void initBasicHelpers();
