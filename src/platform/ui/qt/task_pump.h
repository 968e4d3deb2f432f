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

// While it lives, its thread is the UI thread, and runs what is posted, in order, in turns of the
// innermost loop: a turn takes the tasks that wait as it begins and those that they post, so that
// a flood of tasks cannot hold up the input; the tasks after one that opens a dialog go on inside
// the dialog's loop.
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
