#pragma once

#include <QEventLoop>
#include <QSocketNotifier>

namespace wexa {

// One level of the message loop: the program's, or a dialog's.
class ModalLoop {
 public:
  // Returns at once when End came first.
  void Run();
  void End();
  bool HasEnded() const { return ended_; }

 private:
  QEventLoop loop_;
  bool ended_ = false;
};

// While it lives, its thread is the UI thread, and runs what is posted: one task for each turn of
// the innermost loop, so that neither a flood of tasks nor a dialog opened by one holds up the
// rest.
class TaskPump {
 public:
  TaskPump();
  ~TaskPump();

  static bool HasPendingTasks();

 private:
  void Turn();

  QSocketNotifier notifier_;
};

}  // namespace wexa
