#include "platform/system/waiting.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace wexa {

bool WaitOnce(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
              std::int64_t deadline) {
  const std::int64_t pause = BlockingTimeUntil(deadline);
  if (pause == 0) return false;
  if (deadline == kNoDeadline) {
    condition.wait(lock);
  } else {
    condition.wait_for(lock, std::chrono::milliseconds(pause));
  }
  return true;
}

void Wakeup::Raise() {
  const std::lock_guard lock(mutex_);
  raised_ = true;
  condition_.notify_all();
}

void Wakeup::Clear() {
  const std::lock_guard lock(mutex_);
  raised_ = false;
}

bool Wakeup::WaitFor(std::int64_t milliseconds) { return WaitUntil(Ticks() + milliseconds); }

bool Wakeup::WaitUntil(std::int64_t deadline) {
  std::unique_lock lock(mutex_);
  wexa::WaitUntil(condition_, lock, deadline, [this] { return raised_; });
  return std::exchange(raised_, false);
}

bool Wakeup::WaitUntil(std::int64_t deadline, std::chrono::steady_clock::time_point at_the_latest) {
  std::unique_lock lock(mutex_);
  while (!raised_ && std::chrono::steady_clock::now() < at_the_latest) {
    const std::int64_t pause = BlockingTimeUntil(deadline);
    if (pause == 0) break;
    condition_.wait_until(lock, std::min(at_the_latest, std::chrono::steady_clock::now() +
                                                            std::chrono::milliseconds(pause)));
  }
  return std::exchange(raised_, false);
}

}  // namespace wexa
