#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>

#include "platform/system/clock.h"

// Waits measured in `Ticks()`: they also end when a replaced clock is moved past their deadline.
namespace wexa {

inline constexpr std::int64_t kNoDeadline = std::numeric_limits<std::int64_t>::max();

// One wait on `condition`: until it is notified, the tick `deadline`, or a spurious wake-up.
// False, without waiting, once the deadline is reached.
bool WaitOnce(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
              std::int64_t deadline);

// Waits until `ready()` holds or the tick `deadline` is reached; gives the last `ready()`.
template <typename Predicate>
bool WaitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
               std::int64_t deadline, Predicate ready) {
  while (!ready()) {
    if (!WaitOnce(condition, lock, deadline)) return false;
  }
  return true;
}

// Lets one thread wake another that sleeps between its turns. A wake-up is kept until it is taken.
class Wakeup {
 public:
  void Raise();
  void Clear();

  // True when it was raised, which this takes back; false when the time ran out.
  bool WaitFor(std::int64_t milliseconds);
  bool WaitUntil(std::int64_t deadline);
  // The same, ending also at `at_the_latest` by the host's clock, whatever a replaced clock does.
  bool WaitUntil(std::int64_t deadline, std::chrono::steady_clock::time_point at_the_latest);

 private:
  std::mutex mutex_;
  std::condition_variable condition_;
  bool raised_ = false;
};

// Lets one thread sleep until a deadline that any thread may move, sooner or later, without waking
// it: for a thread that sleeps until the earliest of deadlines that are put off again and again.
class MovableWait {
 public:
  MovableWait();
  ~MovableWait();
  MovableWait(const MovableWait&) = delete;
  MovableWait& operator=(const MovableWait&) = delete;

  // A tick, or kNoDeadline.
  void MoveDeadline(std::int64_t deadline);
  // Ends the wait at once; kept until it is taken.
  void Raise();

  // Until the deadline as it then stands, or a `Raise`: true for a `Raise`, which this takes back.
  bool Wait();

 private:
  std::mutex mutex_;  // keeps the deadline and the system's timer in step
  std::atomic<std::int64_t> deadline_ = kNoDeadline;
  int timer_ = -1;
  int wakeup_ = -1;
};

}  // namespace wexa
