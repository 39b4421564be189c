// Ctrl-C while quill-list talks to the meter: the first asks the operation
// to stop, the second ends the program.
#pragma once

namespace quill::cli {

// From now on the first Ctrl-C only sets interruptRequested().
void catchInterrupt();
// Puts back what Ctrl-C did before catchInterrupt().
void releaseInterrupt();
bool interruptRequested();

}  // namespace quill::cli
