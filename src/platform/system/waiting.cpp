/*
 * Implements waits whose deadlines are ticks, for condition variables and for a thread sleeping on
 * descriptors. Each loop asks again how long it may block after every wake-up, so a moved clock or
 * a spurious wake-up only costs another turn. Wakeup keeps its flag under a mutex; MovableWait
 * uses an eventfd for raises and a timerfd for the deadline, which other threads can reset while
 * the sleeper stays in poll.
 */
#include "platform/system/waiting.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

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
  // True says only that a wait took place; the caller must test its own condition again.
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
  // Returns the flag rather than the wait's result, and clears it under the same lock, so no raise
  // is lost in between.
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

MovableWait::MovableWait()
    : timer_(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)),
      wakeup_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

MovableWait::~MovableWait() {
  close(timer_);
  close(wakeup_);
}

// The system's timer runs on the host's clock, which `Ticks()` follows unless it is replaced.
void MovableWait::MoveDeadline(std::int64_t deadline) {
  const std::lock_guard lock(mutex_);
  deadline_ = deadline;
  itimerspec due{};
  if (deadline != kNoDeadline) {
    const std::int64_t pause = std::max<std::int64_t>(deadline - Ticks(), 0);
    // A time of zero would disarm the timer, hence the extra nanosecond: a deadline already past
    // fires at once, and 1500 ms becomes 1 s and 500,000,001 ns. kNoDeadline leaves the zeros and
    // does disarm it.
    due.it_value = {.tv_sec = pause / 1000, .tv_nsec = pause % 1000 * 1'000'000 + 1};
  }
  timerfd_settime(timer_, 0, &due, nullptr);
}

void MovableWait::Raise() { eventfd_write(wakeup_, 1); }

bool MovableWait::Wait() {
  for (;;) {
    eventfd_t raised = 0;
    // Reading resets the counter, so several raises end one wait. Tested before the deadline, so a
    // raise wins when both are due.
    if (eventfd_read(wakeup_, &raised) == 0) return true;
    const std::int64_t deadline = deadline_;
    if (deadline != kNoDeadline && Ticks() >= deadline) return false;
    pollfd waits[] = {{.fd = wakeup_, .events = POLLIN, .revents = 0},
                      {.fd = timer_, .events = POLLIN, .revents = 0}};
    // A replaced clock may jump at any moment.
    const int timeout = IsClockReplaced() ? static_cast<int>(BlockingTimeUntil(deadline)) : -1;
    if (timeout == 0) return false;
    if (poll(waits, 2, timeout) <= 0 || !(waits[1].revents & POLLIN)) continue;
    std::uint64_t expirations = 0;
    // Clears the expiry, which would otherwise make every later poll return at once. The read
    // fails when MoveDeadline has set the timer again since the poll, and the new deadline is then
    // looked at.
    if (read(timer_, &expirations, sizeof expirations) < 0) continue;
    // The system's timer, a moment early by the ticks' rounding, is set again.
    if (Ticks() < deadline && deadline_ == deadline) MoveDeadline(deadline);
  }
}

}  // namespace wexa
