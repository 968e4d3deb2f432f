#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/system/http_client.h"
#include "platform/system/utf8.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/qt/task_pump.h"

namespace wexa {
namespace {

using namespace std::chrono_literals;

constexpr auto kDeadline = 40s;
constexpr auto kHangDeadline = 100s;
// A program that animates always has something to do; it counts as idle after this many turns.
constexpr int kMostIdleTurns = 100;

// Qt stays tied to the thread of its first application, so all drivers share one.
class UiThread {
 public:
  void Run(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    job_ = std::move(job);
    has_job_.notify_one();
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (has_job_.wait(lock, stop, [this] { return job_ != nullptr; })) {
      const std::function<void()> job = std::exchange(job_, nullptr);
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any has_job_;
  std::function<void()> job_;
  std::jthread thread_{[this](const std::stop_token& stop) { Serve(stop); }};
};

void PrintQtMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
  for (const char* harmless :
       {"propagateSizeHints", "main() thread", "XDG_RUNTIME_DIR", "raise()"}) {
    if (text.contains(harmless)) return;
  }
  std::fprintf(stderr, "Qt: %s\n", qPrintable(text));
}

UiThread& TheUiThread() {
  [[maybe_unused]] static const bool prepared = [] {
    // The libraries behind HTTP are set up before any thread of the tests can reach them.
    const HttpClient first_client;
    qInstallMessageHandler(PrintQtMessage);
    return setenv("QT_QPA_PLATFORM", "offscreen", 1) == 0 && setenv("QT_NO_GLIB", "1", 1) == 0;
  }();
  // Qt takes this thread for its main thread, and its own teardown, the last thing the process
  // does, still reaches that thread's data: so the thread lives as long as the process.
  static UiThread& thread = *new UiThread;
  return thread;
}

void RunBlankScreen(const ScreenOptions& options) {
  const Screen screen(options);
  CreateMainWindow(L"Test", [](Window, const WindowEvent& event) {
    if (event.kind == WindowEvent::kClose) QuitMessageLoop();
    return false;
  });
  RunMessageLoop();
}

}  // namespace

struct UiDriver::Run {
  void Raise(bool& flag) {
    const std::lock_guard lock(mutex);
    flag = true;
    changed.notify_all();
  }

  // False when the program ended instead. The task may hold references, so a hang is fatal.
  bool Await(const bool& flag) {
    std::unique_lock lock(mutex);
    if (changed.wait_for(lock, kHangDeadline, [&] { return flag || ended; })) return flag;
    std::fputs("The UI thread does not answer. Did Call open a dialog? Use Start.\n", stderr);
    std::abort();
  }

  void RaiseWhenIdle(bool& flag, int turns_left) {
    PostToUi([this, &flag, turns_left] {
      QCoreApplication::sendPostedEvents();
      if (turns_left > 0 && TaskPump::HasPendingTasks()) return RaiseWhenIdle(flag, turns_left - 1);
      Raise(flag);
    });
  }

  std::mutex mutex;
  std::condition_variable changed;
  bool ended = false;
};

UiDriver::UiDriver(const ScreenOptions& options)
    : UiDriver(std::function<void()>([options] { RunBlankScreen(options); })) {}

UiDriver::UiDriver(std::function<void()> program) : run_(std::make_shared<Run>()) {
  TheUiThread().Run([run = run_, program = std::move(program)] {
    program();
    run->Raise(run->ended);
  });
  WaitUntil([this] { return !IsRunning() || PostToUi([] {}); });
  WaitForIdle();
}

UiDriver::~UiDriver() {
  // Asking again dismisses the boxes that the shutdown itself brings up.
  const auto deadline = std::chrono::steady_clock::now() + kDeadline;
  std::unique_lock lock(run_->mutex);
  while (!run_->ended && std::chrono::steady_clock::now() < deadline) {
    PostToUi([] { RequestClose(); });
    run_->changed.wait_for(lock, 500ms, [this] { return run_->ended; });
  }
  if (run_->ended) return;
  std::fputs("The program does not end when it is asked to close.\n", stderr);
  std::abort();
}

bool UiDriver::IsRunning() const {
  const std::lock_guard lock(run_->mutex);
  return !run_->ended;
}

void UiDriver::Start(std::function<void()> task) {
  PostToUi(std::move(task));
  WaitForIdle();
}

void UiDriver::CallOnUi(const std::function<void()>& function) {
  if (IsUiThread()) return function();
  bool done = false;
  PostToUi([&] {
    function();
    run_->Raise(done);
  });
  // Once the program has ended, what it left behind can be read from here.
  if (!run_->Await(done)) function();
}

void UiDriver::WaitForIdle() {
  bool idle = false;
  run_->RaiseWhenIdle(idle, kMostIdleTurns);
  run_->Await(idle);
}

void UiDriver::Close() {
  PostToUi([] { RequestClose(); });
  WaitForExit();
}

bool UiDriver::WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kDeadline;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "waited in vain; " << Describe();
      return false;
    }
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

bool UiDriver::WaitForTitle(std::wstring_view title) {
  SCOPED_TRACE("waiting for \"" + ToUtf8(title) + '"');
  const bool arrived = WaitUntil([&] { return Title() == title; });
  WaitForIdle();
  return arrived;
}

std::wstring UiDriver::WaitForBox() {
  SCOPED_TRACE("waiting for a message box");
  std::wstring text;
  WaitUntil([&] { return !(text = BoxText()).empty(); });
  return text;
}

bool UiDriver::WaitForExit() {
  SCOPED_TRACE("waiting for the program to end");
  return WaitUntil([this] { return !IsRunning(); });
}

}  // namespace wexa
