#pragma once

#include <csetjmp>

namespace wexa {

// Runs calls into a C library whose error handler jumps to `recovery`; false when it did. The jump
// unwinds nothing, so `calls` must hold no object with a destructor.
template <typename Calls>
bool RunRecoverably(std::jmp_buf& recovery, const Calls& calls) {
  if (setjmp(recovery) != 0) return false;
  calls();
  return true;
}

}  // namespace wexa
