/*
 * Keeps the screen awake through the session bus and reports waking from sleep through the system
 * bus. HoldBacklight pairs Inhibit with UnInhibit by means of a stored cookie. ResumeWatcher gives
 * its listener a thread of its own, so delivery does not depend on the caller's event loop.
 */
#include "platform/system/power.h"

#include <QCoreApplication>
#include <QThread>
#include <mutex>

#include "platform/system/bus.h"
#include "platform/system/sleep_listener.h"

namespace wexa {
namespace {

BusObject ScreenSaver() {
  return {QDBusConnection::SessionBus, "org.freedesktop.ScreenSaver",
          "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"};
}

std::mutex backlight_mutex;
bool backlight_held = false;
// Has a value only while an inhibition is in force; UnInhibit needs it back.
std::optional<uint> inhibition_cookie;

}  // namespace

// Sent every second: made once.
void ResetIdleTimer() {
  static std::mutex mutex;
  // Kept to the end: a connection must not outlive the bus's own library.
  static RepeatedNotice& reset = *new RepeatedNotice(ScreenSaver(), "SimulateUserActivity");
  const std::lock_guard lock(mutex);
  reset.Send();
}

void HoldBacklight(bool hold) {
  // Held during the bus calls too, so that two threads cannot take two inhibitions and lose a
  // cookie.
  const std::lock_guard lock(backlight_mutex);
  backlight_held = hold;
  if (hold && !inhibition_cookie) {
    const auto reply = CallBus(ScreenSaver(), "Inhibit", {"WexaVelmora", "Showing the map"});
    // Without a reply the cookie stays empty, and the next HoldBacklight(true) tries again.
    if (reply) inhibition_cookie = reply->value(0).toUInt();
  } else if (!hold && inhibition_cookie) {
    NotifyBus(ScreenSaver(), "UnInhibit", {*inhibition_cookie});
    inhibition_cookie.reset();
  }
}

bool IsBacklightHeld() {
  const std::lock_guard lock(backlight_mutex);
  return backlight_held;
}

struct ResumeWatcher::State {
  explicit State(std::function<void()> on_resume) : listener(std::move(on_resume)) {
    listener.moveToThread(&thread);
    thread.start();
  }

  ~State() {
    // The thread must have stopped before the listener living in it is destroyed.
    thread.quit();
    thread.wait();
  }

  QThread thread;
  SleepListener listener;
};

ResumeWatcher::ResumeWatcher(std::function<void()> on_resume) {
  // Qt's threads deliver nothing until there is a screen.
  if (!QCoreApplication::instance()) return;
  std::optional<QDBusConnection> bus = FindBus(QDBusConnection::SystemBus);
  if (!bus) return;
  state_ = std::make_unique<State>(std::move(on_resume));
  bus->connect("org.freedesktop.login1", "/org/freedesktop/login1",
               "org.freedesktop.login1.Manager", "PrepareForSleep", &state_->listener,
               SLOT(OnPrepareForSleep(bool)));
}

ResumeWatcher::~ResumeWatcher() = default;

}  // namespace wexa
