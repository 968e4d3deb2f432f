#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

#include "platform/system/poll_signal.h"
#include "platform/system/serial_port.h"

// The two kinds of port. Private to the platform layer.
namespace wexa {

// What they share: interruptible reading from a non-blocking descriptor that may die.
class StreamPort : public SerialPort {
 public:
  std::size_t Read(std::span<std::uint8_t> destination, int timeout_ms) final;
  void Interrupt() final { interrupt_.Raise(); }
  bool HasHungUp() const final { return gone_; }

 protected:
  explicit StreamPort(Descriptor stream) : stream_(std::move(stream)) {}

  int Stream() const { return stream_.Get(); }

  // Moves the bytes that are meant for the reader to the front, and counts them.
  virtual std::size_t Filter(std::span<std::uint8_t> received) { return received.size(); }

 private:
  Descriptor stream_;
  PollSignal interrupt_;
  std::atomic<bool> gone_ = false;
};

class HostDeadline {
 public:
  explicit HostDeadline(int timeout_ms);
  int MillisecondsLeft() const;

  // False when the descriptor does not become writable in time.
  bool WaitForWriting(int descriptor) const;

 private:
  std::chrono::steady_clock::time_point end_;
};

std::unique_ptr<SerialPort> OpenSerialLine(const std::string& device, int baud);
std::optional<int> ReadSerialLineRate(const std::string& device);

// `address` is "host" or "host:port".
std::unique_ptr<SerialPort> OpenGpsd(const std::string& address);
bool IsGpsdListening(const std::string& address);

}  // namespace wexa
