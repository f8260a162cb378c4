// The two tools of rennograf-render that look at a diagram instead of
// drawing it: --check (findings, one a line or as JSON) and --list (the
// component list, as CSV or as a table).
#pragma once

#include <QStringList>

// What runRenderTool returns when the command line asks for neither tool.
constexpr int kNotARenderTool = -1;

// Runs --check or --list when the arguments (program name first) ask for
// one and returns the exit status: 0 done (for --check: no errors found),
// 1 errors found or a file that cannot be read or written, 2 bad arguments.
int runRenderTool(const QStringList& arguments);

// The usage lines of the two tools, each starting with blanks.
extern const char* const kRenderToolUsage;
