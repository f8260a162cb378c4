// What the command-line programs need before their Qt application object.
#pragma once

// Qt wants a private runtime folder even without a display; give it one so
// that nothing but our own messages reaches standard error, and draw
// offscreen unless a platform was asked for.
void prepareHeadlessEnvironment();
