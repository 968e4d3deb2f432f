/*
 * Plays a receiver on a pseudo-terminal that a link makes reachable by name. A background thread
 * runs State::Run, which reads commands, passes them to the chip, sends its answers and takes the
 * walk's steps when due. The public methods work on the same State under its mutex, and raise
 * `changed` where the thread must look again at once. What is sent depends on the chip: sentences
 * while it speaks NMEA, otherwise a binary report in their place.
 */
#include "receiver/simulated_receiver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <tuple>

#include "platform/system/clock.h"
#include "platform/system/poll_signal.h"

namespace wexa {
namespace {

using HostClock = std::chrono::steady_clock;

// A pseudo-terminal. Holding its near end too keeps it up, and raw, between two openings.
struct Line {
  // Non-blocking, so that Listen's loop ends once nothing is left to read, and a full line cannot
  // hold up a writer that has the mutex.
  Descriptor far_end{posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
  Descriptor near_end;

  bool LinkAs(const std::string& path) {
    char name[64];
    if (unlockpt(far_end.Get()) != 0 || ptsname_r(far_end.Get(), name, sizeof name) != 0)
      return false;
    near_end = Descriptor(open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    termios settings{};
    tcgetattr(near_end.Get(), &settings);
    cfmakeraw(&settings);
    cfsetspeed(&settings, B4800);
    tcsetattr(near_end.Get(), TCSANOW, &settings);
    // In packet mode the far end is told when the input is dropped, as it is at each opening.
    const int on = 1;
    return ioctl(far_end.Get(), TIOCPKT, &on) == 0 && symlink(name, path.c_str()) == 0;
  }
};

void RemoveLink(const std::string& path) {
  // Looks at the link itself, not its target. An ordinary file under this name stays, and symlink
  // then fails, so PlugIn gives false.
  struct stat status;
  if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) unlink(path.c_str());
}

std::string Epoch(const SimulatedFix& fix) {
  // Read once, so that all sentences of an epoch agree on the time.
  const CalendarTime utc = UtcTime();
  return GgaSentence(fix, utc) + SkySentences(utc) + RmcSentence(fix, utc) + VtgSentence(fix);
}

}  // namespace

// Its functions expect the caller to hold the mutex, except Run, which takes it itself.
struct SimulatedReceiver::State {
  std::string path;
  PollSignal changed;
  std::thread thread;

  std::mutex mutex;  // guards the rest
  std::shared_ptr<Line> line;
  SirfChip chip;
  int open_count = 0;
  bool quitting = false;
  Walk walk;
  int seconds_walked = 0;
  std::chrono::milliseconds period{};
  HostClock::time_point next_step;

  // As on a real line, what nobody takes is lost.
  void Transmit(std::string_view bytes) const {
    if (line) std::ignore = write(line->far_end.Get(), bytes.data(), bytes.size());
  }

  void Say(std::string_view sentences) const {
    Transmit(chip.speaks_nmea ? sentences : std::string_view(SirfChip::BinaryReport()));
  }

  void Listen() {
    char packet[512];
    for (ssize_t size = 0; line && (size = read(line->far_end.Get(), packet, sizeof packet)) > 0;) {
      // In packet mode each read starts with a status byte, and commands begin after it. A notice
      // alone has size 1, so the chip hears nothing.
      if ((packet[0] & TIOCPKT_FLUSHREAD) != 0) ++open_count;
      Transmit(chip.Hear({packet + 1, packet + size}));
    }
  }

  // Gives the milliseconds until the next step; -1 when there is none.
  int StepWhenDue() {
    if (!walk) return -1;
    const HostClock::time_point now = HostClock::now();
    if (now >= next_step) {
      Say(Epoch(walk(seconds_walked++)));
      // A small delay doesn't shift the beat: a step due at 5000 ms but taken at 5020 is followed
      // by one at 6000. After a long delay the missed steps are not sent in a burst.
      next_step = std::max(next_step + period, now);
    }
    // Rounded up, since a fraction cut to 0 would make Run spin until the step is due.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(next_step - now).count());
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (!quitting) {
      Listen();
      const int pause = StepWhenDue();
      // This copy keeps the descriptor open during poll, even if Unplug drops the line meanwhile.
      // The mutex is free for that time, so other threads needn't wait out the pause.
      const std::shared_ptr<Line> watched_line = line;
      lock.unlock();
      pollfd watched[] = {{changed.Get(), POLLIN, 0},
                          {watched_line ? watched_line->far_end.Get() : -1, POLLIN, 0}};
      poll(watched, std::size(watched), pause);
      changed.Take();
      lock.lock();
    }
  }
};

SimulatedReceiver::SimulatedReceiver(std::string link_path) : state_(std::make_unique<State>()) {
  state_->path = std::move(link_path);
  // A failure here is not reported; the caller finds out through IsPluggedIn.
  PlugIn();
  state_->thread = std::thread([state = state_.get()] { state->Run(); });
}

SimulatedReceiver::~SimulatedReceiver() {
  {
    // Unlocked again before Unplug, which takes the same mutex. Unplug's signal then wakes the
    // thread, so that it sees `quitting` and join returns.
    const std::lock_guard lock(state_->mutex);
    state_->quitting = true;
  }
  Unplug();
  state_->thread.join();
}

const std::string& SimulatedReceiver::Path() const { return state_->path; }

void SimulatedReceiver::Unplug() {
  const std::lock_guard lock(state_->mutex);
  RemoveLink(state_->path);
  state_->line.reset();
  state_->changed.Raise();
}

bool SimulatedReceiver::PlugIn() {
  const std::lock_guard lock(state_->mutex);
  if (state_->line) return true;
  RemoveLink(state_->path);
  auto line = std::make_shared<Line>();
  if (!line->LinkAs(state_->path)) return false;
  state_->line = std::move(line);
  state_->changed.Raise();
  return true;
}

bool SimulatedReceiver::IsPluggedIn() const {
  const std::lock_guard lock(state_->mutex);
  return state_->line != nullptr;
}

int SimulatedReceiver::OpenCount() const {
  const std::lock_guard lock(state_->mutex);
  // Takes in openings that the thread hasn't read yet, so the count is up to date.
  state_->Listen();
  return state_->open_count;
}

void SimulatedReceiver::SendFix(const SimulatedFix& fix) {
  const std::lock_guard lock(state_->mutex);
  state_->Say(VtgSentence(fix) + GgaSentence(fix, UtcTime()));
}

void SimulatedReceiver::SendSky() {
  const std::lock_guard lock(state_->mutex);
  state_->Say(SkySentences(UtcTime()));
}

void SimulatedReceiver::SendEpoch(const SimulatedFix& fix) {
  const std::lock_guard lock(state_->mutex);
  state_->Say(Epoch(fix));
}

void SimulatedReceiver::SendRaw(std::string_view bytes) {
  const std::lock_guard lock(state_->mutex);
  state_->Transmit(bytes);
}

void SimulatedReceiver::StartWalking(Walk walk, int period_ms) {
  const std::lock_guard lock(state_->mutex);
  state_->walk = std::move(walk);
  state_->seconds_walked = 0;
  state_->period = std::chrono::milliseconds(period_ms);
  state_->next_step = HostClock::now();
  state_->changed.Raise();
}

void SimulatedReceiver::StopWalking() { StartWalking(nullptr); }

SirfChip SimulatedReceiver::Chip() const {
  const std::lock_guard lock(state_->mutex);
  state_->Listen();
  return state_->chip;
}

// `change` runs under the mutex and must not call the receiver's own methods, or it would
// deadlock.
void SimulatedReceiver::ChangeChip(const std::function<void(SirfChip&)>& change) {
  const std::lock_guard lock(state_->mutex);
  change(state_->chip);
}

}  // namespace wexa
