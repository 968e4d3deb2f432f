#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace wexa {

// The claim to be the only instance on this device folder. It dies with the process.
class InstanceLock {
 public:
  // When another instance holds the lock, that one's `on_second_start` is called, on a thread of
  // its own, and `IsHeld` is false here.
  explicit InstanceLock(std::function<void()> on_second_start);
  ~InstanceLock();

  bool IsHeld() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// While it lives, SIGTERM, SIGINT and SIGHUP call `on_request`, on a thread of its own, instead of
// ending the process. One at a time.
class TerminationWatcher {
 public:
  explicit TerminationWatcher(std::function<void()> on_request);
  ~TerminationWatcher();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A thread that the program's own shutdown joins. Should the process end without that shutdown, as
// it does when the display goes away under the toolkit, the process ends at once, as a kill would,
// rather than abort: what was recorded is safe in the journal.
class ProgramThread {
 public:
  ProgramThread() = default;
  ProgramThread(const ProgramThread&) = delete;
  ProgramThread& operator=(const ProgramThread&) = delete;
  ~ProgramThread();

  template <typename... Args>
  void Start(Args&&... args) {
    thread_ = std::thread(std::forward<Args>(args)...);
  }
  bool IsRunning() const { return thread_.joinable(); }
  void Join() { thread_.join(); }

 private:
  std::thread thread_;
};

// While it lives, an exit() on this thread ends the process at once, as a kill would. The toolkit
// calls exit() when the display goes away under it: the exit handlers would then destroy what the
// program's other threads are still working with, and what was recorded is safe in the journal.
// A write to a display that has gone raises no SIGPIPE meanwhile, so that the toolkit learns of
// the loss and ends the process the same way.
class ExitEndsAtOnce {
 public:
  ExitEndsAtOnce();
  ExitEndsAtOnce(const ExitEndsAtOnce&) = delete;
  ExitEndsAtOnce& operator=(const ExitEndsAtOnce&) = delete;
  ~ExitEndsAtOnce();

 private:
  void (*broken_pipe_handler_)(int);
};

// A hint that all of this fresh memory is about to be written, which the host can then supply in
// far fewer, larger pages.
void ExpectToFill(void* memory, std::size_t size);

// For background work: the calling thread yields to the others from now on.
void LowerThreadPriority();

}  // namespace wexa
