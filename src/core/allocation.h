#pragma once

#include <new>

namespace wexa {

// Shows the ".Memory Error #0703#" box. Two digits of `code` name the module and two the place;
// write it without its leading zero (703). Any thread may call it, and none waits for the answer.
// While one such box is up, others are not shown. It never throws.
void ReportMemoryError(int code);

// Runs `allocate`. When memory runs out, reports `code` and returns false.
template <typename Allocate>
bool TryAllocate(int code, Allocate&& allocate) {
  try {
    allocate();
    return true;
  } catch (const std::bad_alloc&) {
    ReportMemoryError(code);
    return false;
  }
}

}  // namespace wexa
