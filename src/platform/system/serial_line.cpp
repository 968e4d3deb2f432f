// The kernel's own line settings, since the C library's cannot express 14400 baud.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>

#include <cerrno>

#include "platform/system/stream_port.h"

namespace wexa {
namespace {

constexpr std::pair<int, tcflag_t> kStandardRates[] = {
    {4800, B4800},   {9600, B9600},   {19200, B19200},
    {38400, B38400}, {57600, B57600}, {115200, B115200},
};

tcflag_t RateCode(int baud) {
  for (const auto& [rate, code] : kStandardRates) {
    if (rate == baud) return code;
  }
  // The rate then comes from the numeric speed fields that Configure fills, as for 14400.
  return BOTHER;
}

Descriptor OpenDevice(const std::string& device, int access) {
  // O_NOCTTY keeps the line from becoming the controlling terminal. O_NONBLOCK keeps the open from
  // waiting for a carrier, and lets reads and writes return for the poll loops.
  return Descriptor(open(device.c_str(), access | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
}

bool Configure(int line, int baud) {
  termios2 settings{};
  if (ioctl(line, TCGETS2, &settings) != 0) return false;
  // With all these flags off, the kernel neither echoes, translates, edits, nor turns input bytes
  // into signals or flow control.
  settings.c_iflag = settings.c_oflag = settings.c_lflag = 0;
  settings.c_cflag = CS8 | CREAD | CLOCAL | RateCode(baud);
  settings.c_ispeed = settings.c_ospeed = static_cast<speed_t>(baud);
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  if (ioctl(line, TCSETS2, &settings) != 0) return false;

  // Some receivers draw their power from these lines. A pseudo-terminal has none, and refuses.
  const int modem_lines = TIOCM_DTR | TIOCM_RTS;
  ioctl(line, TIOCMBIS, &modem_lines);
  // Flushed after the new settings apply, so that bytes received at the earlier rate are not read
  // as data.
  ioctl(line, TCFLSH, TCIFLUSH);
  return true;
}

class SerialLine : public StreamPort {
 public:
  explicit SerialLine(Descriptor line) : StreamPort(std::move(line)) {}

  // Closing would wait for output that a dead link never takes.
  ~SerialLine() override {
    int unsent = 0;
    if (ioctl(Stream(), TIOCOUTQ, &unsent) == 0 && unsent > 0) ioctl(Stream(), TCFLSH, TCOFLUSH);
  }

  bool Write(std::span<const std::uint8_t> bytes, int timeout_ms) override {
    const HostDeadline deadline(timeout_ms);
    // Each pass sends what the driver accepts and keeps the rest for the next. On false, a first
    // part may already have gone out; empty input succeeds at once.
    while (!bytes.empty() && deadline.WaitForWriting(Stream())) {
      const ssize_t count = write(Stream(), bytes.data(), bytes.size());
      if (count > 0) {
        bytes = bytes.subspan(count);
      } else if (errno != EAGAIN || deadline.MillisecondsLeft() == 0) {
        break;
      }
    }
    return bytes.empty();
  }
};

}  // namespace

std::unique_ptr<SerialPort> OpenSerialLine(const std::string& device, int baud) {
  Descriptor line = OpenDevice(device, O_RDWR);
  // A line that may only be read still serves for input; `Write` on it then gives false.
  if (!line && errno == EACCES) line = OpenDevice(device, O_RDONLY);
  // Locked before it is configured, so that a line locked by another program keeps its settings.
  if (!line || flock(line.Get(), LOCK_EX | LOCK_NB) != 0) return nullptr;
  if (baud <= 0 || !Configure(line.Get(), baud)) return nullptr;
  return std::make_unique<SerialLine>(std::move(line));
}

std::optional<int> ReadSerialLineRate(const std::string& device) {
  // Takes no lock and changes no setting, so the rate can be read while the line is in use.
  const Descriptor line = OpenDevice(device, O_RDONLY);
  termios2 settings{};
  if (!line || ioctl(line.Get(), TCGETS2, &settings) != 0) return std::nullopt;
  return static_cast<int>(settings.c_ospeed);
}

}  // namespace wexa
