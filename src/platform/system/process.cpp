/*
 * Ties the process to its host: one instance per device folder, shutdown on a signal, an end that
 * skips the exit handlers, and hints on memory and priority. Both watchers rest on a Listener,
 * whose thread sleeps in poll until a descriptor has input and then runs a callback. A second
 * start writes a byte into a named pipe that the first instance's Listener reads. A termination
 * signal raises a static PollSignal that another Listener reads, so the callback runs on an
 * ordinary thread and not inside the signal handler.
 */
#include "platform/system/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>
#include <tuple>

#include "platform/system/device_folder.h"
#include "platform/system/file_system.h"
#include "platform/system/poll_signal.h"

namespace wexa {
namespace {

constexpr std::wstring_view kLockPath = L"\\.instance-lock";
constexpr std::wstring_view kDoorbellPath = L"\\.instance-bell";
constexpr std::array kTerminationSignals = {SIGTERM, SIGINT, SIGHUP};
constexpr int kBackgroundNiceness = 5;

// Calls back, on its own thread, each time something can be read from a descriptor.
class Listener {
 public:
  Listener(int descriptor, std::function<void()> callback)
      : thread_([this, descriptor, callback = std::move(callback)] {
          while (WaitForInput(descriptor)) {
            if (callback) callback();
          }
        }) {}

  ~Listener() {
    // The thread polls without a time-out, so only this signal ends its wait; a callback already
    // running is waited for.
    quit_.Raise();
    thread_.join();
  }

 private:
  bool WaitForInput(int descriptor) const {
    for (;;) {
      pollfd watched[] = {{quit_.Get(), POLLIN, 0}, {descriptor, POLLIN, 0}};
      if (poll(watched, std::size(watched), -1) < 0 && errno != EINTR) return false;
      if (watched[0].revents != 0) return false;
      // Takes up to 64 waiting bytes at once, so rings close together give one callback. Left
      // unread, they would make the next poll return at once.
      char input[64];
      if (watched[1].revents != 0 && read(descriptor, input, sizeof input) > 0) return true;
    }
  }

  PollSignal quit_;
  std::thread thread_;
};

// A named pipe. Opened for both directions, it neither blocks nor ever reports an end.
Descriptor OpenDoorbell() {
  const std::string path = ToHostPath(kDoorbellPath);
  mkfifo(path.c_str(), S_IRUSR | S_IWUSR);
  return Descriptor(open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
}

const PollSignal& TerminationRequest() {
  static const PollSignal request;
  return request;
}

void OnTerminationSignal(int) {
  // The handler may interrupt code that is about to look at errno.
  const int saved_errno = errno;
  TerminationRequest().Raise();
  errno = saved_errno;
}

// exit() runs the calling thread's thread_local destructors before any other exit handler, in
// whatever order those were registered.
struct ExitTrap {
  ~ExitTrap() {
    if (armed) std::_Exit(EXIT_FAILURE);
  }
  bool armed = false;
};

thread_local ExitTrap exit_trap;

}  // namespace

struct InstanceLock::State {
  Descriptor lock;
  Descriptor doorbell;
  // Declared last and so destroyed first: its thread has ended before the pipe closes and the lock
  // is released.
  std::optional<Listener> listener;
};

InstanceLock::InstanceLock(std::function<void()> on_second_start) {
  CreateFolders(L"\\");
  Descriptor lock(
      open(ToHostPath(kLockPath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
  // Opened before the lock is tried: the loser needs it to ring, and the winner's open end keeps a
  // ring that comes before its listener runs.
  Descriptor doorbell = OpenDoorbell();
  // A folder that cannot hold a lock at all is no reason not to start.
  if (lock && flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    std::ignore = write(doorbell.Get(), "!", 1);
    return;
  }
  state_ = std::make_unique<State>();
  state_->lock = std::move(lock);
  state_->doorbell = std::move(doorbell);
  state_->listener.emplace(state_->doorbell.Get(), std::move(on_second_start));
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::IsHeld() const { return state_ != nullptr; }

struct TerminationWatcher::State {
  // Creates the static signal before any handler is installed, so the handler never has to
  // initialise it.
  explicit State(std::function<void()> on_request)
      : listener(TerminationRequest().Get(), std::move(on_request)) {}

  Listener listener;
  std::array<struct sigaction, kTerminationSignals.size()> previous{};
};

TerminationWatcher::TerminationWatcher(std::function<void()> on_request)
    : state_(std::make_unique<State>(std::move(on_request))) {
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
    sigaction(kTerminationSignals[i], &action, &state_->previous[i]);
  }
}

TerminationWatcher::~TerminationWatcher() {
  // The old handlers return first; only then is `state_` destroyed, which joins the listener.
  for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
    sigaction(kTerminationSignals[i], &state_->previous[i], nullptr);
  }
}

ProgramThread::~ProgramThread() {
  if (thread_.joinable()) std::_Exit(EXIT_FAILURE);
}

ExitEndsAtOnce::ExitEndsAtOnce() : broken_pipe_handler_(std::signal(SIGPIPE, SIG_IGN)) {
  exit_trap.armed = true;
}

ExitEndsAtOnce::~ExitEndsAtOnce() {
  exit_trap.armed = false;
  std::signal(SIGPIPE, broken_pipe_handler_);
}

void ExpectToFill(void* memory, std::size_t size) {
  constexpr std::size_t kLargePage = std::size_t{2} << 20;
  // Moves `memory` up to a 2 MiB boundary and shrinks `size` to match, or gives null when no whole
  // large page fits. With 6 MiB starting 1 MiB past a boundary, 5 MiB remain, of which 4 MiB are
  // advised.
  if (memory != nullptr && std::align(kLargePage, kLargePage, memory, size) != nullptr) {
    madvise(memory, size / kLargePage * kLargePage, MADV_HUGEPAGE);
  }
}

void LowerThreadPriority() {
  const auto thread = static_cast<id_t>(gettid());
  // Linux keeps niceness per thread. Counting from the main thread's value, a background thread
  // that calls this twice gets the same result: 0 gives 5 both times.
  setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, getpid()) + kBackgroundNiceness);
}

}  // namespace wexa
