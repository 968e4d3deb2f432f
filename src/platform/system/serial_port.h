#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace wexa {

// An open port: a serial line (8 data bits, no parity, one stop bit, raw, no flow control), or
// gpsd's NMEA stream. Time-outs are the host's milliseconds. Closed by its destructor.
class SerialPort {
 public:
  // `name` is L"COM0:" to L"COM9:" or L"GPD0:" to L"GPD9:". Null when the port is not configured,
  // missing, in use, or refuses the rate. Input that was waiting is dropped.
  static std::unique_ptr<SerialPort> Open(std::wstring_view name, int baud);

  virtual ~SerialPort() = default;

  // What has arrived, waiting up to the time-out for a first byte. A port whose other end is gone
  // gives 0 after the whole time-out, so a reading loop does not spin.
  virtual std::size_t Read(std::span<std::uint8_t> destination, int timeout_ms) = 0;

  // All of it within the time-out, or false. gpsd takes no commands for the receiver.
  virtual bool Write(std::span<const std::uint8_t> bytes, int timeout_ms) = 0;

  // From any thread: ends the wait of the current `Read`, or else of the next one.
  virtual void Interrupt() = 0;

  // Any thread. Once the other end is gone for good (the device unplugged, gpsd ended), nothing
  // more comes: the port must be opened anew. Known from the `Read` that met it.
  virtual bool HasHungUp() const = 0;
};

}  // namespace wexa
