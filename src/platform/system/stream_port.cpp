/*
 * Holds the waiting that the ports share, measured on the steady clock so that setting the host's
 * time does not disturb it.
 */
#include "platform/system/stream_port.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

namespace wexa {

HostDeadline::HostDeadline(int timeout_ms)
    : end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms)) {}

int HostDeadline::MillisecondsLeft() const {
  const auto left = end_ - std::chrono::steady_clock::now();
  // Rounded up, so that 0.4 ms left gives 1 and poll does not spin through the last moment. Never
  // negative, which poll would take as no limit.
  return std::max(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()), 0);
}

bool HostDeadline::WaitForWriting(int descriptor) const {
  pollfd output{descriptor, POLLOUT, 0};
  int ready = 0;
  do {
    ready = poll(&output, 1, MillisecondsLeft());
  } while (ready < 0 && errno == EINTR);
  // An error or hang-up reported beside POLLOUT counts as not writable.
  return ready > 0 && output.revents == POLLOUT;
}

std::size_t StreamPort::Read(std::span<std::uint8_t> destination, int timeout_ms) {
  // Reading into no space would give 0, which below means that the other end is gone.
  if (destination.empty()) return 0;
  const HostDeadline deadline(timeout_ms);
  do {
    // A dead descriptor is always ready, so it is left out.
    pollfd watched[] = {{interrupt_.Get(), POLLIN, 0}, {gone_ ? -1 : Stream(), POLLIN, 0}};
    if (poll(watched, std::size(watched), deadline.MillisecondsLeft()) <= 0) continue;
    if (watched[0].revents != 0 && interrupt_.Take()) break;

    const ssize_t count = read(Stream(), destination.data(), destination.size());
    if (count > 0) {
      // When the filter keeps nothing, the wait goes on for the time that is left.
      if (const std::size_t kept = Filter(destination.first(count))) return kept;
    } else if (count == 0 || (errno != EAGAIN && errno != EINTR) || watched[1].revents != POLLIN) {
      gone_ = true;
    }
  } while (deadline.MillisecondsLeft() > 0);
  return 0;
}

}  // namespace wexa
