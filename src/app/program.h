#pragma once

namespace wexa {

// The whole program, on the calling thread, once in a process. When another instance runs, that one
// is brought to the front instead. Returns the exit code.
int RunProgram();

}  // namespace wexa
