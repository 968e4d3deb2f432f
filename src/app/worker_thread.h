#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

#include "core/flags.h"
#include "platform/system/waiting.h"

namespace wexa {

// A thread that shows in a state word whether it runs and whether it is to stop. Its routine loops
// until `IsStopping` and sleeps in `RestUntil`. One thread starts and stops it.
template <typename Flag>
class WorkerThread {
 public:
  WorkerThread(AtomicFlags<Flag>& state, Flag running, Flag stop)
      : state_(state), running_(running), stop_(stop) {}
  ~WorkerThread() { Stop(); }

  void Start(void (*routine)()) {
    Stop();
    state_.Set(running_);
    thread_ = std::thread(routine);
  }

  // Returns once the routine has ended. `interrupt` ends any other wait that it may be in.
  void Stop(void (*interrupt)() = nullptr) {
    if (!thread_.joinable()) return;
    state_.Set(stop_);
    Wake();
    if (interrupt) interrupt();
    thread_.join();
    state_.Clear(running_);
    state_.Clear(stop_);
  }

  bool IsRunning() const { return state_.Has(running_); }
  bool IsStopping() const { return state_.Has(stop_); }

  // Ends at the tick `deadline`, or at `Wake`.
  void RestUntil(std::int64_t deadline) { wakeup_.WaitUntil(deadline); }
  // The same, or at `at_the_latest` by the host's clock.
  void RestUntil(std::int64_t deadline, std::chrono::steady_clock::time_point at_the_latest) {
    wakeup_.WaitUntil(deadline, at_the_latest);
  }
  void Wake() { wakeup_.Raise(); }

 private:
  AtomicFlags<Flag>& state_;
  const Flag running_;
  const Flag stop_;
  Wakeup wakeup_;
  std::thread thread_;
};

}  // namespace wexa
