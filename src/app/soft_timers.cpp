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
// A timer that is put off puts off the thread's wake-up too, rather than waking it for nothing: the
// paint puts off the redraw and refresh timers at every frame.
MovableWait timer_wait;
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

std::int64_t NextDue() {
  std::int64_t next = kNoDeadline;
  for (const SoftTimer& timer : SoftTimerTable) {
    if (timer.IsArmed()) next = std::min(next, timer.due);
  }
  return next;
}

// Under the table's lock.
void PlanNextPass() {
  const std::int64_t next = NextDue();
  if (next == next_pass) return;
  next_pass = next;
  timer_wait.MoveDeadline(next);
}

void FireDueTimers() {
  const std::lock_guard lock(table_mutex);
  const std::int64_t now = Ticks();
  for (SoftTimer& timer : SoftTimerTable) {
    if (timer.IsArmed() && timer.due <= now) {
      timer.Disarm(SoftTimer::State::kIdle);
      timer.window.PostTimer(timer.id);
    }
  }
  PlanNextPass();
}

void TimerThreadProc() {
  while (!timer_thread.IsStopping()) {
    FireDueTimers();
    timer_wait.Wait();
  }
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
  }
  PlanNextPass();
  return true;
}

void KillSoftTimer(Window window, TimerId id) {
  const std::lock_guard lock(table_mutex);
  SoftTimer* slot = FindSlot(window, id);
  if (!slot || !slot->IsArmed()) return;
  slot->Disarm(SoftTimer::State::kCancelled);
  PlanNextPass();
}

void KillWindowTimer(Window window) {
  const std::lock_guard lock(table_mutex);
  for (SoftTimer& timer : SoftTimerTable) {
    if (timer.window == window && timer.IsArmed()) timer.Disarm(SoftTimer::State::kCancelled);
  }
  PlanNextPass();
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
  PlanNextPass();
}

void StartTimerThread() { timer_thread.Start(TimerThreadProc); }

void StopTimerThread() {
  timer_thread.Stop([] { timer_wait.Raise(); });
}

}  // namespace wexa
