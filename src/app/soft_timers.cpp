#include "app/soft_timers.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "app/worker_thread.h"
#include "core/globals/state_flags.h"
#include "platform/system/clock.h"

namespace wexa {
namespace {

struct SoftTimer {
  enum class State { kIdle, kArmed, kCancelled };

  bool IsArmed() const { return state == State::kArmed; }
  void Disarm(State new_state) {
    state = new_state;
    last = Ticks();
  }

  Window window;
  TimerId id{};
  State state = State::kIdle;
  std::int64_t due = 0;
  std::int64_t last = 0;  // when it fired or was cancelled
};

std::mutex table_mutex;
std::array<SoftTimer, 32> SoftTimerTable;
std::int64_t next_pass = kNoDeadline;  // when the thread wakes by itself
WorkerThread<StateFlag> timer_thread(StateFlags, TimerThreadRunning, TimerThreadStop);

SoftTimer* FindSlot(Window window, TimerId id) {
  const auto slot = std::ranges::find_if(SoftTimerTable, [&](const SoftTimer& timer) {
    return timer.window == window && timer.id == id;
  });
  return slot == SoftTimerTable.end() ? nullptr : &*slot;
}

SoftTimer* LongestIdleSlot() {
  SoftTimer* oldest = nullptr;
  for (SoftTimer& timer : SoftTimerTable) {
    if (!timer.IsArmed() && (!oldest || timer.last < oldest->last)) oldest = &timer;
  }
  return oldest;
}

// Returns when the next one is due.
std::int64_t FireDueTimers() {
  const std::lock_guard lock(table_mutex);
  const std::int64_t now = Ticks();
  next_pass = kNoDeadline;
  for (SoftTimer& timer : SoftTimerTable) {
    if (!timer.IsArmed()) continue;
    if (timer.due <= now) {
      timer.Disarm(SoftTimer::State::kIdle);
      timer.window.PostTimer(timer.id);
    } else {
      next_pass = std::min(next_pass, timer.due);
    }
  }
  return next_pass;
}

void TimerThreadProc() {
  while (!timer_thread.IsStopping()) timer_thread.RestUntil(FireDueTimers());
}

}  // namespace

bool SetSoftTimer(Window window, TimerId id, int delay_ms) {
  const std::lock_guard lock(table_mutex);
  SoftTimer* slot = FindSlot(window, id);
  if (!slot) slot = LongestIdleSlot();
  if (!slot) return false;
  *slot = {window, id, SoftTimer::State::kArmed, Ticks() + delay_ms};
  if (delay_ms <= 0) {
    // Due at once: posted here, as the thread would do at once if it were woken for it.
    slot->Disarm(SoftTimer::State::kIdle);
    window.PostTimer(id);
  } else if (slot->due < next_pass) {
    timer_thread.Wake();
  }
  return true;
}

void KillSoftTimer(Window window, TimerId id) {
  const std::lock_guard lock(table_mutex);
  SoftTimer* slot = FindSlot(window, id);
  if (slot && slot->IsArmed()) slot->Disarm(SoftTimer::State::kCancelled);
}

void KillWindowTimer(Window window) {
  const std::lock_guard lock(table_mutex);
  for (SoftTimer& timer : SoftTimerTable) {
    if (timer.window == window && timer.IsArmed()) timer.Disarm(SoftTimer::State::kCancelled);
  }
}

bool IsSoftTimerArmed(Window window, TimerId id) {
  const std::lock_guard lock(table_mutex);
  const SoftTimer* slot = FindSlot(window, id);
  return slot && slot->IsArmed();
}

bool IsSoftTimerCancelled(Window window, TimerId id) {
  const std::lock_guard lock(table_mutex);
  const SoftTimer* slot = FindSlot(window, id);
  return slot && slot->state == SoftTimer::State::kCancelled;
}

void ForgetSoftTimers() {
  const std::lock_guard lock(table_mutex);
  SoftTimerTable.fill({});
  next_pass = kNoDeadline;
}

void StartTimerThread() { timer_thread.Start(TimerThreadProc); }

void StopTimerThread() { timer_thread.Stop(); }

}  // namespace wexa
