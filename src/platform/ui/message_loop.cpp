#include "platform/ui/message_loop.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/ui/qt/screen_widget.h"
#include "platform/ui/qt/task_pump.h"

namespace wexa {
namespace {

std::mutex tasks_mutex;
std::deque<std::function<void()>> tasks;
bool accepting_tasks = false;

// Writing to a descriptor is the one way to wake the loop that a signal handler may use too.
const int wakeup = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
std::atomic<bool> close_requested = false;
std::atomic<bool> closing_for_system = false;

thread_local bool is_ui_thread = false;
ModalLoop* innermost_loop = nullptr;
ModalLoop* program_loop = nullptr;
bool quit_requested = false;

// The turn of the innermost loop that is running tasks, if any. What the UI thread posts meanwhile
// needs no wake-up: the turn takes it, or wakes the loop for it as it ends.
struct TurnState {
  bool counting = true;       // posts are still counted into `offspring`
  std::size_t offspring = 0;  // tasks that the turn's first tasks have posted
};
TurnState* running_turn = nullptr;

void Wake() { eventfd_write(wakeup, 1); }

bool IsAwake() {
  pollfd descriptor{.fd = wakeup, .events = POLLIN, .revents = 0};
  return poll(&descriptor, 1, 0) > 0;
}

std::size_t WaitingTasks() {
  const std::lock_guard lock(tasks_mutex);
  return tasks.size();
}

std::function<void()> TakeTask() {
  const std::lock_guard lock(tasks_mutex);
  if (tasks.empty()) return {};
  std::function<void()> task = std::move(tasks.front());
  tasks.pop_front();
  return task;
}

}  // namespace

void ModalLoop::Run() {
  if (ended_) return;
  ModalLoop* const outer = std::exchange(innermost_loop, this);
  TurnState* const outer_turn = std::exchange(running_turn, nullptr);
  // The tasks that the outer loop's turn has not come to go on in here.
  if (TaskPump::HasPendingTasks()) Wake();
  loop_.exec();
  running_turn = outer_turn;
  innermost_loop = outer;
}

void ModalLoop::End() {
  ended_ = true;
  loop_.exit();
}

TaskPump::TaskPump() : notifier_(wakeup, QSocketNotifier::Read) {
  QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Turn(); });
  is_ui_thread = true;
  const std::lock_guard lock(tasks_mutex);
  accepting_tasks = true;
}

TaskPump::~TaskPump() {
  is_ui_thread = false;
  quit_requested = false;
  close_requested = false;
  closing_for_system = false;
  std::deque<std::function<void()>> dropped;
  const std::lock_guard lock(tasks_mutex);
  accepting_tasks = false;
  dropped.swap(tasks);
}

bool TaskPump::HasPendingTasks() {
  const std::lock_guard lock(tasks_mutex);
  return !tasks.empty();
}

void TaskPump::Turn() {
  // What follows the end of a dialog comes before the next task.
  ModalLoop* const loop = innermost_loop;
  if (!loop || loop->HasEnded()) return;
  eventfd_t count = 0;
  eventfd_read(wakeup, &count);
  if (close_requested.exchange(false)) PostToUi([] { ScreenWidget::Current()->Unwind(); });

  // A turn runs the tasks that wait as it begins and those that they post, such as a fix's update
  // asking for its paint; what others post meanwhile, a flood as well, waits for the next turn.
  TurnState turn;
  TurnState* const outer_turn = std::exchange(running_turn, &turn);
  std::size_t first = WaitingTasks();
  while ((first > 0 || turn.offspring > 0) && innermost_loop == loop && !loop->HasEnded()) {
    turn.counting = first > 0;
    (turn.counting ? first : turn.offspring) -= 1;
    const std::function<void()> task = TakeTask();
    if (!task) break;
    task();
  }
  running_turn = outer_turn;
  if (HasPendingTasks() && !IsAwake()) Wake();
}

void RunMessageLoop() {
  if (!IsUiThread() || std::exchange(quit_requested, false)) return;
  ModalLoop loop;
  program_loop = &loop;
  loop.Run();
  program_loop = nullptr;
}

void QuitMessageLoop() {
  if (!IsUiThread()) return;
  if (program_loop) return program_loop->End();
  quit_requested = true;
}

bool PostToUi(std::function<void()> task) {
  const std::lock_guard lock(tasks_mutex);
  if (!accepting_tasks) return false;
  // A task that waits already has woken the loop, which will come to this one too.
  const bool first_waiting = tasks.empty();
  tasks.push_back(std::move(task));
  if (is_ui_thread && running_turn) {
    if (running_turn->counting) ++running_turn->offspring;
  } else if (first_waiting) {
    Wake();
  }
  return true;
}

void RunOnUi(std::function<void()> task) {
  if (IsUiThread()) return task();
  PostToUi(std::move(task));
}

bool IsUiThread() { return is_ui_thread; }

void RequestClose(CloseRequest request) {
  if (request == CloseRequest::kBySystem) closing_for_system = true;
  close_requested = true;
  Wake();
}

bool IsClosingForSystem() { return closing_for_system; }

}  // namespace wexa
