#pragma once

#include <functional>
#include <memory>

// The host's power management. Each part is quietly absent without its service.
namespace wexa {

// Tells the host that the device is in use, so that it neither dims nor suspends for now. Does
// not block; any thread.
void ResetIdleTimer();

// While held, the host's screen saver leaves the display lit. Holding twice is holding once.
void HoldBacklight(bool hold);
bool IsBacklightHeld();

// While it lives, `on_resume` is called, on a thread of its own, when the host wakes from sleep.
class ResumeWatcher {
 public:
  explicit ResumeWatcher(std::function<void()> on_resume);
  ~ResumeWatcher();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace wexa
