// The import of other diagrams as the file commands use it: brought in at
// every load, taken out before every save, references kept working when a
// save moves the document to another folder.
#pragma once

#include "editing/file_commands.h"

ImportHooks diagramImportHooks();
