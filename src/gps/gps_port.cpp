#include "gps/gps_port.h"

#include <algorithm>

#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "gps/nmea_sentence.h"
#include "gps/port_command.h"
#include "platform/system/clock.h"
#include "platform/system/device_settings.h"
#include "platform/system/serial_port.h"

namespace wexa {
namespace {

constexpr int kRetryWindowMs = 1000;
constexpr int kBluetoothRetryWindowMs = 15'000;
constexpr int kRetryPauseMs = 1000;
constexpr int kRadioPauseMs = 1000;
constexpr int kClosePauseMs = 100;
constexpr std::size_t kLargestChunk = 4000;
constexpr std::uint32_t kRetiredFlag = 0x4;

int WithinRates(int index) { return std::clamp(index, 0, static_cast<int>(BaudRates.size()) - 1); }

bool IsGpsdPort(int number) { return number >= kPortsPerKind; }

// The prefix and the digit of a port, put into `format`.
std::wstring WithPortName(std::wstring_view format, int number) {
  return Sprintf(format, IsGpsdPort(number) ? L"GPD" : L"COM", number % kPortsPerKind);
}

}  // namespace

std::optional<int> FindBaudRateIndex(int baud) {
  const auto* found = std::ranges::find(BaudRates, baud);
  if (found == BaudRates.end()) return std::nullopt;
  return static_cast<int>(found - BaudRates.begin());
}

GpsPort::GpsPort(BluetoothRadio& radio) : radio_(radio) {}

GpsPort::~GpsPort() { Close(); }

int GpsPort::ReadRate() const { return BaudRates[WithinRates(ReadRateIndex)]; }

int GpsPort::CommandRate() const { return BaudRates[WithinRates(CommandRateIndex)]; }

// The reading thread takes the lock again as soon as it lets go. The turnstile lets a waiter in.
std::unique_lock<std::mutex> GpsPort::Lock() {
  const std::lock_guard turn(turnstile_);
  return std::unique_lock(PortBusy);
}

bool GpsPort::OpenGps() {
  if (GpsPortFlags.Has(GpsDeactivated)) return true;
  const Command command(*this);
  const bool over_bluetooth = GpsPortFlags.Has(ActivateBluetooth);
  if (over_bluetooth && WasRadioFoundOff()) SwitchRadioOn();

  ShowBusyBanner(WithPortName(L"Openning %s%d...", PortNumber));
  const std::int64_t deadline =
      Ticks() + (over_bluetooth ? kBluetoothRetryWindowMs : kRetryWindowMs);
  while (!OpenPort(ReadRate())) {
    if (Ticks() >= deadline) return false;
    SleepFor(kRetryPauseMs);
  }
  return true;
}

bool GpsPort::IsConnected() const {
  const std::lock_guard lock(handle_mutex_);
  return PortHandle && !PortHandle->HasHungUp();
}

bool GpsPort::OpenQuietly() {
  const auto lock = Lock();
  if (GpsPortFlags.Has(ActivateBluetooth) && !radio_switched_on_ && WasRadioFoundOff()) {
    radio_.Switch(true);
    radio_switched_on_ = true;
  }
  return (PortHandle && !PortHandle->HasHungUp()) || OpenPort(ReadRate());
}

// A radio that was found on is the user's to switch.
bool GpsPort::WasRadioFoundOff() {
  if (!BluetoothModeFound) BluetoothModeFound = radio_.IsOn();
  return !*BluetoothModeFound;
}

void GpsPort::SwitchRadioOn() {
  ShowBusyBanner(L"Openning Bluetooth...");
  SleepFor(kRadioPauseMs);
  radio_.Switch(true);
  radio_switched_on_ = true;
  SleepFor(kRadioPauseMs);
}

void GpsPort::RestoreRadio() {
  if (radio_switched_on_) radio_.Switch(false);
  radio_switched_on_ = false;
}

bool GpsPort::OpenPort(int baud) {
  ClosePort();
  if (GpsPortFlags.Has(GpsDeactivated)) return true;
  std::unique_ptr<SerialPort> opened = SerialPort::Open(WithPortName(L"%s%d:", PortNumber), baud);
  if (!opened) return false;
  const std::lock_guard lock(handle_mutex_);
  PortHandle = std::move(opened);
  is_open_ = true;
  return true;
}

void GpsPort::ClosePort() {
  if (!PortHandle) return;
  {
    const std::lock_guard lock(handle_mutex_);
    PortHandle.reset();
    is_open_ = false;
  }
  SleepFor(kClosePauseMs);
}

void GpsPort::Close() {
  const auto lock = Lock();
  ClosePort();
  RestoreRadio();
}

std::size_t GpsPort::Receive(char* destination, std::size_t count, int timeout_ms) {
  return PortHandle->Read({reinterpret_cast<std::uint8_t*>(destination), count}, timeout_ms);
}

std::string_view GpsPort::ReadChunk(int timeout_ms) {
  const auto lock = Lock();
  if (!PortHandle) return kPortClosedMarker;
  // A line at the rate never holds much. A receiver on USB or Bluetooth, or gpsd, may send far
  // more than its rate says, and would fall ever further behind if read at that rate.
  ReadBuffer.resize(kLargestChunk);
  return {ReadBuffer.data(), Receive(ReadBuffer.data(), ReadBuffer.size(), timeout_ms)};
}

void GpsPort::InterruptRead() {
  const std::lock_guard lock(handle_mutex_);
  if (PortHandle) PortHandle->Interrupt();
}

void GpsPort::ResetBuffers() {
  const auto lock = Lock();
  ReadBuffer.clear();
}

void GpsPort::WriteRecord(BufferedFile& file) const {
  file.WriteText(Sprintf("Serial6|%d|%d|%d|%d|\n", PortNumber.load(), ReadRateIndex.load(),
                         CommandRateIndex.load(), GpsPortFlags.Stored()));
}

LineRead GpsPort::ReadRecord(std::string_view line) {
  const auto fields = FieldsAfterTag(line, "Serial6|");
  if (!fields) return LineRead::kNotMine;
  int number = 0;
  int read_rate = 0;
  int command_rate = 0;
  Flags<GpsPortFlag> flags;
  const FieldsRead read =
      ReadRecordFields(*fields, kRecordSeparator, number, read_rate, command_rate, flags);
  PortNumber = number;
  ReadRateIndex = WithinRates(read_rate);
  CommandRateIndex = WithinRates(command_rate);
  GpsPortFlags.Assign(flags.Value() & ~kRetiredFlag);
  return read.verdict;
}

}  // namespace wexa
