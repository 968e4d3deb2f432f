/*
 * Tests the condition before the clock, so it runs at least once, even with a time-out of 0, and
 * then about every two milliseconds.
 */
#include "support/eventually.h"

#include <chrono>
#include <thread>

namespace wexa {

bool Eventually(const std::function<bool()>& condition, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace wexa
