#pragma once

#include <QObject>
#include <functional>
#include <utility>

// Private to the platform layer.
namespace wexa {

// Qt delivers a bus signal only to a named slot.
class SleepListener : public QObject {
  Q_OBJECT

 public:
  explicit SleepListener(std::function<void()> on_resume) : on_resume_(std::move(on_resume)) {}

  Q_SLOT void OnPrepareForSleep(bool falling_asleep) {
    if (!falling_asleep) on_resume_();
  }

 private:
  std::function<void()> on_resume_;
};

}  // namespace wexa
