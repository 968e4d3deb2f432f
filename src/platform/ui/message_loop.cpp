#include "platform/ui/message_loop.h"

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

void Wake() { eventfd_write(wakeup, 1); }

std::function<void()> TakeTask() {
  const std::lock_guard lock(tasks_mutex);
  if (tasks.empty()) return {};
  std::function<void()> task = std::move(tasks.front());
  tasks.pop_front();
  if (!tasks.empty()) Wake();
  return task;
}

}  // namespace

void ModalLoop::Run() {
  if (ended_) return;
  ModalLoop* const outer = std::exchange(innermost_loop, this);
  loop_.exec();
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
  if (!innermost_loop || innermost_loop->HasEnded()) return;
  eventfd_t count = 0;
  eventfd_read(wakeup, &count);
  if (close_requested.exchange(false)) PostToUi([] { ScreenWidget::Current()->Unwind(); });
  if (const auto task = TakeTask()) task();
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
  tasks.push_back(std::move(task));
  Wake();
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
